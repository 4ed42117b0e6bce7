#include "solver/difficulty.h"

#include <algorithm>
#include <bit>

#include "solver/word_list.h"

namespace glimwork {

namespace {

int LetterCount(const std::string& word) {
  return static_cast<int>(
      std::count_if(word.begin(), word.end(), [](char c) { return c != '\''; }));
}

bool RepeatsALetter(const std::string& word) {
  const std::string pattern = LetterPattern(word);
  const char highest = *std::max_element(pattern.begin(), pattern.end());
  return highest - 'a' + 1 < LetterCount(word);
}

}  // namespace

DifficultyMeasures MeasuresOf(const std::vector<PageWord>& words, std::int64_t branchPoints) {
  DifficultyMeasures measures;
  std::uint32_t seen = 0;
  for (const PageWord& word : words) {
    const int letters = LetterCount(word.cipher);
    measures.letters += letters;
    ++measures.words;
    if (letters <= 3 || RepeatsALetter(word.cipher)) ++measures.entryWords;
    for (char c : word.cipher) {
      if (c != '\'') seen |= 1u << (c - 'A');
    }
  }
  measures.distinctLetters = std::popcount(seen);
  measures.branchPoints = branchPoints;
  return measures;
}

int DifficultyLevel(const DifficultyMeasures& m) {
  int points = 0;
  points += m.letters >= 90 ? 0 : m.letters >= 50 ? 1 : 2;
  // Compared as letters * 2 against distinct * 5 and so on, to stay in whole numbers.
  const int repetition = m.distinctLetters == 0 ? 8 : m.letters * 2 / m.distinctLetters;
  points += repetition >= 8 ? 0 : repetition >= 5 ? 1 : 2;
  const int entryPercent = m.words == 0 ? 100 : m.entryWords * 100 / m.words;
  points += entryPercent >= 35 ? 0 : entryPercent >= 20 ? 1 : 2;
  points += m.branchPoints == 0 ? 0 : m.branchPoints <= 3 ? 1 : m.branchPoints <= 20 ? 2 : 3;
  return std::min(5, 1 + points / 2);
}

}  // namespace glimwork
