#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "solver/chain_bound.h"
#include "solver/cipher_puzzle.h"
#include "solver/reading_search.h"

namespace glimwork {

// Prices on plain letters that bring the bound along the page closer to the
// readings, as in a Lagrangian relaxation. The path along the page holds
// letters one to one only between neighbouring words, so its best often
// reads E or T for several cipher letters, or reads a cipher letter one way
// in one word and another way further on. Two kinds of price, added to the
// scores of the candidates, tell it off, and neither lowers a reading's
// score:
//
// - A reading reads each plain letter for one cipher letter at most (for
//   exactly one where the page holds every letter). So each plain letter's
//   price is taken off wherever a path reads it for a cipher letter first
//   met there, and all the prices are added back once: a reading gets back
//   what it gave, or more where it leaves letters unread (these prices are
//   at least zero, but where the page holds every letter).
// - A reading reads a cipher letter met again as it read it where first
//   met. So the word where it is met again has a price added for reading it
//   as a letter, and the word where it was first met the same price taken
//   off for reading it as that letter: a reading's score is as it was.
//
// Any such prices keep the bound a bound; a step from the best path's
// letters lowers it.
class LetterPrices {
 public:
  // `order[i]` is the puzzle word at place i.
  LetterPrices(const CipherPuzzle& puzzle, const std::vector<std::size_t>& order);

  // The price of each open candidate at each place, and what the prices add
  // back to every path.
  const ChainBound::Prices& PriceOpen(const OpenCandidates& open) const;
  // One step from the best path (a candidate per place) of a bound that
  // came to `bound`, toward `target`. False where the path reads the letters
  // as a reading may, and no step would lower the bound.
  bool Step(const std::vector<std::uint32_t>& path, double bound, double target);

 private:
  // A price added to a candidate at a place (`sign` 1) or taken off (-1):
  // that of the plain letter it reads at a place in its word, among 26
  // prices from `first` on.
  struct Term {
    std::size_t first;
    double sign;
  };
  // The plain letters (0 to 25) that candidate k at a place reads for its
  // terms, in their order.
  std::span<const std::uint8_t> Letters(std::size_t place, std::uint32_t k) const {
    const std::size_t width = terms_[place].size();
    return {letters_[place].data() + k * width, width};
  }

  std::vector<std::size_t> order_;
  // Per place, its terms, and per candidate the plain letters it reads
  // for them.
  std::vector<std::vector<Term>> terms_;
  std::vector<std::vector<std::uint8_t>> letters_;
  // The prices: 26 for the plain letters, then 26 for each cipher letter
  // met again.
  std::vector<double> prices_;
  // Every plain letter stands for some cipher letter in a reading, so the
  // first 26 prices may go below zero.
  bool everyLetter_ = false;
  // The prices of each candidate at each place, and the prices they were
  // worked out from (a count of the steps): most bounds follow no step.
  mutable ChainBound::Prices priced_;
  mutable std::vector<std::vector<std::uint32_t>> pricedAt_;
  std::uint32_t steps_ = 1;
  std::vector<double> gradient_;
};

}  // namespace glimwork
