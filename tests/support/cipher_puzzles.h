#pragma once

#include <string>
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

}  // namespace glimwork::testing
