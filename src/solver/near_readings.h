#pragma once

#include <optional>

#include "solver/cipher_puzzle.h"
#include "solver/ranked_readings.h"

namespace glimwork {

// A reading close to the text, and its score.
struct NearReading {
  LetterMap map{};
  double score = kNoScore;
};

// The most likely of the readings a solver tries first beside the text:
// two of its plain letters swapped, or the letters of two of its words of
// one length exchanged (LAZY GOD for LAZY DOG, the FOX and the DOG
// changing places). Cipher letters that `givens` fixes keep their letter.
// None where no such change reads every word.
std::optional<NearReading> BestNearReading(const CipherPuzzle& puzzle, const ReadingScorer& scorer,
                                           const LetterMap& text, const LetterMap& givens);

}  // namespace glimwork
