#include "solver/letter_prices.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace glimwork {

namespace {

constexpr std::size_t kLetters = 26;

}  // namespace

LetterPrices::LetterPrices(const CipherPuzzle& puzzle, const std::vector<std::size_t>& order)
    : order_(order), terms_(order.size()), letters_(order.size()), prices_(kLetters, 0) {
  // Per place, the place in its word of each term.
  std::vector<std::vector<std::size_t>> at(order_.size());
  // Where each cipher letter was first met: its place, and its place in
  // that word.
  std::array<long, kLetters> firstPlace;
  firstPlace.fill(-1);
  std::array<std::size_t, kLetters> firstAt{};
  for (std::size_t place = 0; place < order_.size(); ++place) {
    const std::string& cipher = puzzle.words[order_[place]].cipher;
    std::uint32_t here = 0;
    for (std::size_t i = 0; i < cipher.size(); ++i) {
      if (cipher[i] == '\'') continue;
      const auto c = static_cast<std::size_t>(cipher[i] - 'A');
      if (here >> c & 1u) continue;
      here |= 1u << c;
      if (firstPlace[c] < 0) {
        firstPlace[c] = static_cast<long>(place);
        firstAt[c] = i;
        terms_[place].push_back({0, -1});
        at[place].push_back(i);
        continue;
      }
      // Met again: a price added here, and taken off where first met.
      const std::size_t first = prices_.size();
      prices_.resize(first + kLetters, 0);
      terms_[place].push_back({first, 1});
      at[place].push_back(i);
      const auto owner = static_cast<std::size_t>(firstPlace[c]);
      terms_[owner].push_back({first, -1});
      at[owner].push_back(firstAt[c]);
    }
  }
  for (std::size_t place = 0; place < order_.size(); ++place) {
    const CipherPuzzle::Word& word = puzzle.words[order_[place]];
    for (std::size_t k = 0; k < word.count(); ++k) {
      const std::string_view plain = word.candidate(k);
      for (std::size_t i : at[place]) letters_[place].push_back(static_cast<std::uint8_t>(plain[i] - 'A'));
    }
  }
  everyLetter_ = UsesEveryLetter(puzzle);
  gradient_.assign(prices_.size(), 0);
  priced_.atPlace.resize(order_.size());
  pricedAt_.resize(order_.size());
  for (std::size_t place = 0; place < order_.size(); ++place) {
    if (terms_[place].empty()) continue;
    const std::size_t count = puzzle.words[order_[place]].count();
    priced_.atPlace[place].assign(count, 0);
    pricedAt_[place].assign(count, 0);
  }
}

const ChainBound::Prices& LetterPrices::PriceOpen(const OpenCandidates& open) const {
  priced_.added = std::accumulate(prices_.begin(), prices_.begin() + kLetters, 0.0);
  for (std::size_t place = 0; place < order_.size(); ++place) {
    const std::vector<Term>& terms = terms_[place];
    if (terms.empty()) continue;
    std::vector<double>& prices = priced_.atPlace[place];
    std::vector<std::uint32_t>& pricedAt = pricedAt_[place];
    for (std::uint32_t k : open.of(order_[place])) {
      if (pricedAt[k] == steps_) continue;
      const std::span<const std::uint8_t> letters = Letters(place, k);
      double price = 0;
      for (std::size_t j = 0; j < terms.size(); ++j) {
        price += terms[j].sign * prices_[terms[j].first + letters[j]];
      }
      prices[k] = price;
      pricedAt[k] = steps_;
    }
  }
  return priced_;
}

bool LetterPrices::Step(const std::vector<std::uint32_t>& path, double bound, double target) {
  // How the bound grows with each price: by one for each plain letter's,
  // as they are added back, and by each time the path adds or takes it.
  std::fill(gradient_.begin(), gradient_.end(), 0);
  std::fill(gradient_.begin(), gradient_.begin() + kLetters, 1);
  for (std::size_t place = 0; place < path.size(); ++place) {
    const std::vector<Term>& terms = terms_[place];
    const std::span<const std::uint8_t> letters = Letters(place, path[place]);
    for (std::size_t j = 0; j < terms.size(); ++j) {
      gradient_[terms[j].first + letters[j]] += terms[j].sign;
    }
  }
  // A letter's price at zero stays there where letters may go unread.
  for (std::size_t p = 0; p < kLetters && !everyLetter_; ++p) {
    if (prices_[p] <= 0 && gradient_[p] > 0) gradient_[p] = 0;
  }
  double norm = 0;
  for (double g : gradient_) norm += g * g;
  if (norm == 0) return false;
  // Down as far as would bring the bound to the target, were it straight.
  const double step = (bound - target) / norm;
  for (std::size_t x = 0; x < prices_.size(); ++x) prices_[x] -= step * gradient_[x];
  for (std::size_t p = 0; p < kLetters && !everyLetter_; ++p) prices_[p] = std::max(0.0, prices_[p]);
  // Stamps start again before they would wrap round to one in use.
  if (++steps_ == 0) {
    for (std::vector<std::uint32_t>& pricedAt : pricedAt_) {
      std::fill(pricedAt.begin(), pricedAt.end(), 0);
    }
    steps_ = 1;
  }
  return true;
}

}  // namespace glimwork
