#pragma once

#include <cstdint>
#include <vector>

#include "solver/page_words.h"

namespace glimwork {

// The classic measures of a cryptogram and the solver's own work.
struct DifficultyMeasures {
  int letters = 0;          // letters to decipher
  int distinctLetters = 0;  // different letters among them
  int words = 0;
  // Words that give a solver a way in: up to three letters, or a repeated
  // letter (THAT, LITTLE), patterns that few words share.
  int entryWords = 0;
  std::int64_t branchPoints = 0;  // guesses the search had to make
};

DifficultyMeasures MeasuresOf(const std::vector<PageWord>& words, std::int64_t branchPoints);

// 1 (easy) to 5 (hard). Each measure scores points, summed and halved:
//  - length: 90 letters or more 0, 50 to 89 1, fewer 2;
//  - repetition, letters per distinct letter: 4 or more 0, 2.5 to 4 1,
//    less 2;
//  - entry words: 35 % of the words or more 0, 20 % to 35 % 1, less 2;
//  - guesses: none 0, 1 to 3 1, 4 to 20 2, more 3.
// Level = 1 + points / 2, at most 5.
int DifficultyLevel(const DifficultyMeasures& measures);

}  // namespace glimwork
