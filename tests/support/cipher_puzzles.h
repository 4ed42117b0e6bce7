#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solver/cipher_puzzle.h"
#include "solver/word_list.h"

namespace glimwork::testing {

// A puzzle of the given distinct cipher words, each with its readings from
// the list, as the check of a page builds one from the page's words.
inline CipherPuzzle PuzzleOf(const std::vector<std::string>& cipherWords, const WordList& list) {
  CipherPuzzle puzzle;
  for (const std::string& cipher : cipherWords) {
    puzzle.words.push_back({cipher, CandidatesFor(cipher, list)});
  }
  return puzzle;
}

// Whether candidate k[w] of each word w reads the letters one to one: no
// cipher letter read two ways, no two read as one.
inline bool ReadsOneToOne(const std::vector<const CipherPuzzle::Word*>& words,
                          const std::vector<std::size_t>& k) {
  LetterMap plainOf{}, cipherOf{};
  for (std::size_t w = 0; w < words.size(); ++w) {
    const std::string& cipher = words[w]->cipher;
    const std::string_view plain = words[w]->candidate(k[w]);
    for (std::size_t i = 0; i < cipher.size(); ++i) {
      if (cipher[i] == '\'') continue;
      char& p = plainOf[cipher[i] - 'A'];
      char& c = cipherOf[plain[i] - 'A'];
      if ((p && p != plain[i]) || (c && c != cipher[i])) return false;
      p = plain[i];
      c = cipher[i];
    }
  }
  return true;
}

}  // namespace glimwork::testing
