#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "solver/word_list.h"

namespace glimwork {

// Cipher letter -> plain letter ('A' + n), 0 for a letter not settled.
using LetterMap = std::array<char, 26>;

// What the search works on: the distinct cipher words of a page, each with
// the listed words that could stand behind it.
struct CipherPuzzle {
  struct Word {
    std::string cipher;
    // The readings, all of the cipher's length, end to end.
    std::string candidates;
    std::size_t count() const { return cipher.empty() ? 0 : candidates.size() / cipher.size(); }
    std::string_view candidate(std::size_t k) const {
      return std::string_view(candidates).substr(k * cipher.size(), cipher.size());
    }
  };
  std::vector<Word> words;
};

// The readings of one cipher word: listed words of its pattern in which no
// letter stands for itself, and for a word ending in an apostrophe and a
// letter also a listed word followed by 'S.
std::string CandidatesFor(std::string_view cipher, const WordList& list);

}  // namespace glimwork
