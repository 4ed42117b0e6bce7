/*
 * Counts what makes a page's cipher easy or hard to enter, then turns the measures into a level
 * from 1 to 5. MeasuresOf does not set runnerUpLog10 or candidatesPerWord, though DifficultyLevel
 * grades by both.
 */
#include "solver/difficulty.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "solver/word_list.h"

namespace glimwork {

namespace {

// The shares of the letters A to Z in English text, in percent.
constexpr std::array<double, 26> kEnglishShares = {
    8.17, 1.29, 2.78, 4.25, 12.70, 2.23, 2.02, 6.09, 6.97, 0.15, 0.77, 4.03, 2.41,
    6.75, 7.51, 1.93, 0.10, 5.99,  6.33, 9.06, 2.76, 0.98, 2.36, 0.15, 1.97, 0.07};

int LetterCount(const std::string& word) {
  return static_cast<int>(
      std::count_if(word.begin(), word.end(), [](char c) { return c != '\''; }));
}

bool RepeatsALetter(const std::string& word) {
  const std::string pattern = LetterPattern(word);
  const char highest = *std::max_element(pattern.begin(), pattern.end());
  // The highest pattern letter gives the number of distinct letters: abbc has 3 for 4 letters, so
  // one repeats. The word must not be empty; MeasuresOf asks only about words of more than three
  // letters.
  return highest - 'a' + 1 < LetterCount(word);
}

}  // namespace

DifficultyMeasures MeasuresOf(const std::vector<PageWord>& words, std::int64_t branchPoints) {
  DifficultyMeasures measures;
  std::uint32_t seen = 0;
  std::array<int, 26> counts{};
  for (const PageWord& word : words) {
    const int letters = LetterCount(word.cipher);
    measures.letters += letters;
    ++measures.words;
    if (letters <= 3 || RepeatsALetter(word.cipher)) ++measures.entryWords;
    if (letters == 1) ++measures.oneLetterWords;
    for (char c : word.cipher) {
      if (c != '\'') seen |= 1u << (c - 'A');
    }
    for (char c : word.plain) {
      if (c >= 'A' && c <= 'Z') ++counts[c - 'A'];
    }
  }
  measures.distinctLetters = std::popcount(seen);
  measures.branchPoints = branchPoints;
  int plainLetters = 0;
  for (int n : counts) plainLetters += n;
  if (plainLetters > 0) {
    double chiSquare = 0;
    for (int c = 0; c < 26; ++c) {
      const double expected = plainLetters * kEnglishShares[c] / 100;
      chiSquare += (counts[c] - expected) * (counts[c] - expected) / expected;
    }
    // Chi-square grows with the length of a text of the same letter mix, so dividing by the
    // letters makes short and long pages comparable.
    measures.letterDistance = chiSquare / plainLetters;
  }
  return measures;
}

int DifficultyLevel(const DifficultyMeasures& m) {
  int points = 0;
  points += m.runnerUpLog10 >= 4 ? 0 : m.runnerUpLog10 >= 2 ? 1 : 2;
  points += m.candidatesPerWord < 30 ? 0 : m.candidatesPerWord < 300 ? 1 : 2;
  const int entryPercent = m.words == 0 ? 100 : m.entryWords * 100 / m.words;
  const int entry = entryPercent >= 35 ? 0 : entryPercent >= 20 ? 1 : 2;
  // A one-letter word takes one point off, but never below zero.
  points += std::max(0, entry - (m.oneLetterWords > 0 ? 1 : 0));
  // Compared as letters * 2 against distinct * 5 and so on, to stay in whole numbers.
  const int repetition = m.distinctLetters == 0 ? 8 : m.letters * 2 / m.distinctLetters;
  // The value is twice the average uses of a letter: 60 letters over 20 distinct ones give 6,
  // hence 1 point.
  points += repetition >= 8 ? 0 : repetition >= 5 ? 1 : 2;
  points += m.letterDistance < 1 ? 0 : m.letterDistance < 2 ? 1 : 2;
  points += m.letters >= 90 ? 0 : m.letters >= 50 ? 1 : 2;
  // Six measures of at most 2 points could reach 7, hence the cap: 5 points make level 3, and 8 or
  // more make 5.
  return std::min(5, 1 + points / 2);
}

}  // namespace glimwork
