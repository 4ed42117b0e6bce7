#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace glimwork::testing {

// A table case's description as a test name: each word capitalised, anything
// but letters and digits dropped ("Shift-F5 from 8" is "ShiftF5From8"), and
// "Empty" for nothing at all.
inline std::string CaseName(std::string_view description) {
  std::string name;
  bool wordStart = true;
  for (const char c : description) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u)) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(u)) : c;
    wordStart = false;
  }
  return name.empty() ? "Empty" : name;
}

}  // namespace glimwork::testing
