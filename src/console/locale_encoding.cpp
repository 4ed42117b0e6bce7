#include "console/locale_encoding.h"

#include <cctype>
#include <cstring>
#include <string>

namespace glimwork {

bool LocaleIsUtf8(const char* lcAll, const char* lcCtype, const char* lang) {
  const char* name = "";
  for (const char* setting : {lcAll, lcCtype, lang}) {
    if (setting != nullptr && *setting != '\0') {
      name = setting;
      break;
    }
  }
  // The codeset follows a full stop and ends at a modifier: "de_DE.utf8@euro".
  std::string codeset;
  if (const char* dot = std::strchr(name, '.')) {
    for (const char* c = dot + 1; *c != '\0' && *c != '@'; ++c) {
      if (*c != '-' && *c != '_')
        codeset += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
  }
  return codeset == "utf8";
}

}  // namespace glimwork
