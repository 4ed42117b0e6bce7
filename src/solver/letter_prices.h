#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "solver/chain_bound.h"
#include "solver/cipher_puzzle.h"
#include "solver/reading_search.h"

namespace glimwork {

// Prices on plain letters that bring the bound along the page closer to the
// readings. The path along the page holds letters one to one only between
// neighbouring words, so its best often reads E or T for several cipher
// letters. A reading reads each plain letter for one cipher letter at most
// (for exactly one where the page holds every letter). So charging each
// plain letter a price wherever a path reads it, and adding the prices back
// once, leaves every reading's score as it is, or lowers it by the prices
// of the letters it leaves unread; a path that reads a letter twice pays
// twice. Any prices (at least zero where letters may go unread) keep the
// bound a bound, and a step from the best path's letters (dearer where read
// twice, cheaper where unread) lowers it, as in a Lagrangian relaxation.
class LetterPrices {
 public:
  // `order[i]` is the puzzle word at place i. A cipher letter is charged
  // where it is first met along the page.
  LetterPrices(const CipherPuzzle& puzzle, const std::vector<std::size_t>& order);

  // The price of each open candidate at each place: minus the prices of
  // the plain letters it reads for the cipher letters first met there; and
  // what they add back to every path, the sum of them all.
  const ChainBound::Prices& PriceOpen(const OpenCandidates& open) const;
  // One step from the best path (a candidate per place) of a bound that
  // came to `bound`, toward `target`. False where the path reads every
  // letter as a reading may, and no step would lower the bound.
  bool Step(const std::vector<std::uint32_t>& path, double bound, double target);

 private:
  // The plain letters (0 to 25) that candidate k at a place reads for the
  // letters first met there.
  std::span<const std::uint8_t> Charged(std::size_t place, std::uint32_t k) const {
    const std::size_t width = widths_[place];
    return {charged_[place].data() + k * width, width};
  }

  std::vector<std::size_t> order_;
  // Per place, how many letters are first met there, and per candidate
  // the plain letters it reads for them.
  std::vector<std::size_t> widths_;
  std::vector<std::vector<std::uint8_t>> charged_;
  // The prices of each candidate at each place, and the prices they were
  // worked out from (a count of the steps): most bounds follow no step.
  mutable ChainBound::Prices priced_;
  mutable std::vector<std::vector<std::uint32_t>> pricedAt_;
  std::uint32_t steps_ = 1;
  // Every plain letter stands for some cipher letter in a reading, so
  // prices may go below zero.
  bool everyLetter_ = false;
  std::array<double, 26> price_{};
};

}  // namespace glimwork
