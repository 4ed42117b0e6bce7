#pragma once

#include <string>

#include "book/book_name.h"

namespace glimwork {

// The command tail as one line: the arguments joined by single blanks.
std::string CommandTail(int argc, const char* const* argv);

}  // namespace glimwork
