#pragma once

#include <string>

namespace glimwork {

// The book name from the words given for it, joined by single blanks:
// leading blanks dropped, a to z upper-cased. Both programs take a book name
// by this rule.
std::string BuildFileStem(const std::string& commandTail);
// Why a book name cannot be used, or an empty text when it can.
std::string FileStemError(const std::string& fileStem);

}  // namespace glimwork
