#pragma once

#include <string>

#include "solver/word_list.h"

namespace glimwork::glimbook {

// The word list that check and the puzzle sheets use when none is named.
inline constexpr const char* kDefaultWordList = "/usr/share/dict/american-english";

// The word list of the file, one word a line. Throws CommandFailure when it
// cannot be read (naming the package that brings the default one) or holds
// no words.
WordList ReadWordList(const std::string& path);

}  // namespace glimwork::glimbook
