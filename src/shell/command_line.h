#pragma once

#include <string>

namespace glimwork {

// The command tail as one line: the arguments joined by single blanks.
std::string CommandTail(int argc, const char* const* argv);
// The book name from a command tail: leading blanks dropped, a to z upper-cased.
std::string BuildFileStem(const std::string& commandTail);
// Why a book name cannot be used, or an empty text when it can.
std::string FileStemError(const std::string& fileStem);

}  // namespace glimwork
