/*
 * Gathers the readings of a cipher word and packs them into one string without separators, which
 * works because each has the cipher's length.
 */
#include "solver/cipher_puzzle.h"

#include <algorithm>

namespace glimwork {

namespace {

bool NoLetterStandsForItself(std::string_view cipher, std::string_view plain) {
  for (std::size_t i = 0; i < cipher.size(); ++i) {
    if (cipher[i] != '\'' && cipher[i] == plain[i]) return false;
  }
  return true;
}

bool EndsInApostropheLetter(std::string_view word) {
  return word.size() >= 3 && word[word.size() - 2] == '\'';
}

}  // namespace

std::string CandidatesFor(std::string_view cipher, const WordList& list) {
  std::vector<std::string> readings;
  for (std::string_view word : list.WordsLike(cipher)) {
    if (NoLetterStandsForItself(cipher, word)) readings.emplace_back(word);
  }
  if (EndsInApostropheLetter(cipher)) {
    const std::string pattern = LetterPattern(cipher);
    for (std::string_view stem : list.WordsLike(cipher.substr(0, cipher.size() - 2))) {
      std::string word = std::string(stem) + "'S";
      // The stem was matched without its ending, so the whole is compared again: for ABC'D the
      // stem GAS gives GAS'S, whose last S repeats a letter where D does not.
      if (LetterPattern(word) == pattern && NoLetterStandsForItself(cipher, word)) {
        readings.push_back(std::move(word));
      }
    }
    // A possessive that the list itself holds was already added above; sorting puts the two side
    // by side for unique to drop one.
    std::sort(readings.begin(), readings.end());
    readings.erase(std::unique(readings.begin(), readings.end()), readings.end());
  }
  std::string candidates;
  candidates.reserve(readings.size() * cipher.size());
  for (const std::string& word : readings) candidates += word;
  return candidates;
}

}  // namespace glimwork
