#pragma once

#include <string>
#include <vector>

#include "glimbook/page_text.h"

namespace glimwork::glimbook {

// The cipher of a puzzle as a patristocrat: its letters only, in groups of
// `group` letters, as many groups to a line as the page's 34 columns hold.
// No word breaks and no punctuation are left to give words away.
std::vector<std::string> LetterGroups(const PagePuzzle& puzzle, int group);

}  // namespace glimwork::glimbook
