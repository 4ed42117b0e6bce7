#pragma once

#include <string>

#include "solver/word_list.h"

namespace glimwork::glimbook {

// The word list that check, and the sheets' clues and difficulty, use
// unless --words names another.
inline constexpr const char* kDefaultWordList = "/usr/share/dict/american-english";

// The word list in the file, one word a line. Throws CommandFailure naming
// the file and the cause (with the package to install for the default
// list), or saying that it holds no words.
WordList ReadWordList(const std::string& path);

}  // namespace glimwork::glimbook
