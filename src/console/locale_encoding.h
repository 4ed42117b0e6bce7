#pragma once

namespace glimwork {

// Whether the user's locale, as the environment names it (LC_ALL, else
// LC_CTYPE, else LANG), writes characters in UTF-8. Read from the names
// alone: the program converts its own characters and needs nothing else of
// the C library's locale.
bool LocaleIsUtf8(const char* lcAll, const char* lcCtype, const char* lang);

}  // namespace glimwork
