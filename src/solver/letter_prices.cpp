#include "solver/letter_prices.h"

#include <algorithm>
#include <numeric>

namespace glimwork {

LetterPrices::LetterPrices(const CipherPuzzle& puzzle, const std::vector<std::size_t>& order)
    : order_(order), widths_(order.size(), 0), charged_(order.size()) {
  std::uint32_t met = 0;
  for (std::size_t place = 0; place < order_.size(); ++place) {
    const CipherPuzzle::Word& word = puzzle.words[order_[place]];
    std::vector<std::size_t> firstMet;
    for (std::size_t i = 0; i < word.cipher.size(); ++i) {
      const char c = word.cipher[i];
      if (c == '\'' || (met >> (c - 'A') & 1u)) continue;
      met |= 1u << (c - 'A');
      firstMet.push_back(i);
    }
    widths_[place] = firstMet.size();
    for (std::size_t k = 0; k < word.count(); ++k) {
      const std::string_view plain = word.candidate(k);
      for (std::size_t i : firstMet) charged_[place].push_back(static_cast<std::uint8_t>(plain[i] - 'A'));
    }
  }
  everyLetter_ = UsesEveryLetter(puzzle);
  priced_.atPlace.resize(order_.size());
  pricedAt_.resize(order_.size());
  for (std::size_t place = 0; place < order_.size(); ++place) {
    if (widths_[place] == 0) continue;
    const std::size_t count = puzzle.words[order_[place]].count();
    priced_.atPlace[place].assign(count, 0);
    pricedAt_[place].assign(count, 0);
  }
}

const ChainBound::Prices& LetterPrices::PriceOpen(const OpenCandidates& open) const {
  priced_.added = std::accumulate(price_.begin(), price_.end(), 0.0);
  for (std::size_t place = 0; place < order_.size(); ++place) {
    if (widths_[place] == 0) continue;
    std::vector<double>& prices = priced_.atPlace[place];
    std::vector<std::uint32_t>& pricedAt = pricedAt_[place];
    for (std::uint32_t k : open.of(order_[place])) {
      if (pricedAt[k] == steps_) continue;
      double price = 0;
      for (std::uint8_t p : Charged(place, k)) price -= price_[p];
      prices[k] = price;
      pricedAt[k] = steps_;
    }
  }
  return priced_;
}

bool LetterPrices::Step(const std::vector<std::uint32_t>& path, double bound, double target) {
  std::array<int, 26> reads{};
  for (std::size_t place = 0; place < path.size(); ++place) {
    for (std::uint8_t p : Charged(place, path[place])) ++reads[p];
  }
  // The way down: a letter read twice gets dearer, one unread cheaper
  // (not below zero where letters may go unread).
  std::array<double, 26> gradient{};
  double norm = 0;
  for (std::size_t p = 0; p < 26; ++p) {
    gradient[p] = reads[p] - 1;
    if (!everyLetter_ && price_[p] <= 0 && gradient[p] < 0) gradient[p] = 0;
    norm += gradient[p] * gradient[p];
  }
  if (norm == 0) return false;
  // As far as would bring the bound to the target, were it straight.
  const double step = (bound - target) / norm;
  for (std::size_t p = 0; p < 26; ++p) {
    price_[p] += step * gradient[p];
    if (!everyLetter_) price_[p] = std::max(0.0, price_[p]);
  }
  // Stamps start again before they would wrap round to one in use.
  if (++steps_ == 0) {
    for (std::vector<std::uint32_t>& pricedAt : pricedAt_) std::fill(pricedAt.begin(), pricedAt.end(), 0);
    steps_ = 1;
  }
  return true;
}

}  // namespace glimwork
