#pragma once

#include "book/puzzle_book.h"
#include "cipher/random_source.h"

namespace glimwork {

// Draws a fresh substitution key in which no letter stands for itself into
// the book's CipherKey and enciphers the six solution lines of the current
// page with it into the page's cipher lines. The page counts as unedited
// after.
void EncipherCurrentPage(PuzzleBook& book, RandomGenerator& random, Clock& clock);

}  // namespace glimwork
