#include "solver/letter_prices.h"

#include <algorithm>
#include <numeric>

namespace glimwork {

LetterPrices::LetterPrices(const CipherPuzzle& puzzle, const std::vector<std::size_t>& order)
    : puzzle_(puzzle), order_(order), charged_(order.size()) {
  std::uint32_t met = 0;
  for (std::size_t place = 0; place < order_.size(); ++place) {
    const std::string& cipher = puzzle_.words[order_[place]].cipher;
    for (std::size_t i = 0; i < cipher.size(); ++i) {
      if (cipher[i] == '\'' || (met >> (cipher[i] - 'A') & 1u)) continue;
      met |= 1u << (cipher[i] - 'A');
      charged_[place].push_back(i);
    }
  }
  everyLetter_ = UsesEveryLetter(puzzle);
}

void LetterPrices::PriceOpen(const OpenCandidates& open, ChainBound::Prices& prices) const {
  prices.added = std::accumulate(price_.begin(), price_.end(), 0.0);
  prices.atPlace.resize(order_.size());
  for (std::size_t place = 0; place < order_.size(); ++place) {
    std::vector<double>& here = prices.atPlace[place];
    if (charged_[place].empty()) {
      here.clear();
      continue;
    }
    here.resize(puzzle_.words[order_[place]].count());
    for (std::uint32_t k : open.of(order_[place])) {
      double price = 0;
      for (std::size_t i : charged_[place]) price -= price_[PlainAt(place, k, i)];
      here[k] = price;
    }
  }
}

bool LetterPrices::Step(const std::vector<std::uint32_t>& path, double bound, double target) {
  std::array<int, 26> reads{};
  for (std::size_t place = 0; place < path.size(); ++place) {
    for (std::size_t i : charged_[place]) ++reads[PlainAt(place, path[place], i)];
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
  return true;
}

}  // namespace glimwork
