#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glimwork::glimbook {

// A character of Unicode as the editor's printable ASCII: itself for ASCII,
// "'" and "\"" for typographic quotes, "-" for every dash, "..." for an
// ellipsis, a blank for a space of any width, an empty text for a soft
// hyphen, else the transliteration of glibc's iconv (e.g. "E" for "É").
// Nothing when it cannot be shown (a control character, a letter of another
// script). `encoded` is the character's UTF-8 bytes. Letters are not
// upper-cased here.
std::optional<std::string> EditorCharacters(char32_t character, std::string_view encoded);

}  // namespace glimwork::glimbook
