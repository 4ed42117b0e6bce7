#pragma once

#include <vector>

#include "book/puzzle_book.h"
#include "solver/minimal_hints.h"
#include "solver/word_list.h"

namespace glimwork::glimbook {

// What the puzzle sheets say about a puzzle besides its cipher: the clue
// letters that settle it and how hard it is.
struct PuzzleJudgement {
  std::vector<Hint> clues;  // none when the puzzle needs none
  bool settled = true;      // false when no clues of a few letters settle it
  int difficulty = 1;       // 1 (easy) to 5 (hard)
};

// The check's judgement of a soundly enciphered page, taken from the
// solver: the one place the sheets reach it, so that a new check changes
// only this.
PuzzleJudgement JudgePuzzle(const PuzzleBook& book, int page, const WordList& list);

}  // namespace glimwork::glimbook
