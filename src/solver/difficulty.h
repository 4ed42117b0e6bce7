#pragma once

#include <cstdint>
#include <vector>

#include "solver/page_words.h"

namespace glimwork {

// What makes a cryptogram hard for a person, measured on a page.
struct DifficultyMeasures {
  int letters = 0;          // letters to decipher
  int distinctLetters = 0;  // different letters among them
  int words = 0;
  // Words that give a solver a way in: up to three letters, or a repeated
  // letter (THAT, LITTLE), patterns that few words share.
  int entryWords = 0;
  std::int64_t branchPoints = 0;  // guesses the search had to make
  int oneLetterWords = 0;         // A, I: the surest way in
  // The geometric mean of the listed words each cipher word could be.
  double candidatesPerWord = 1;
  // How far the text's letter counts are from English's shares: their
  // chi-square per letter. Rare letters weigh most: a pangram is far.
  double letterDistance = 0;
  // log10 of how many times as likely the text is as the runner-up; none
  // (a large number) for a page with one reading.
  double runnerUpLog10 = 99;
};

// The measures of the page's words; `branchPoints`, `candidatesPerWord`
// and `runnerUpLog10` are the search's to fill.
DifficultyMeasures MeasuresOf(const std::vector<PageWord>& words, std::int64_t branchPoints);

// 1 (easy) to 5 (hard). Each measure scores 0 to 2 points:
//  - runner-up: 10,000 times less likely or none 0, 100 times 1, closer 2;
//  - candidates per word: under 30 0, under 300 1, more 2;
//  - entry words: 35 % of the words or more 0, 20 % to 35 % 1, less 2,
//    a point less where a one-letter word stands;
//  - repetition, letters per distinct letter: 4 or more 0, 2.5 to 4 1,
//    less 2;
//  - letter frequencies: distance under 1 0, under 2 1, more 2;
//  - length: 90 letters or more 0, 50 to 89 1, fewer 2.
// Level = 1 + points / 2, at most 5.
int DifficultyLevel(const DifficultyMeasures& measures);

}  // namespace glimwork
