#pragma once

#include <vector>

#include "book/puzzle_book.h"
#include "solver/check_resources.h"

namespace glimwork::glimbook {

// A letter given away on a sheet: `cipher` stands for `plain` (Q = V).
struct ClueLetter {
  char cipher = 0;
  char plain = 0;
};

// What a sheet may print beside a puzzle.
struct PuzzleNotes {
  // The fewest letters that settle the page; none when the words alone
  // settle it.
  std::vector<ClueLetter> clues;
  // True when the page has other readings and no clue of a few letters
  // settles it (or the search gave up): printed without one.
  bool unsettled = false;
  int level = 1;  // difficulty, 1 (easy) to 5 (hard)
};

// The clues and difficulty of a soundly enciphered page, as glimbook check
// finds them. The one place the sheets (pdf, html) ask the check.
PuzzleNotes NotesFor(const PuzzleBook& book, int page, const CheckResources& check);

}  // namespace glimwork::glimbook
