#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace glimwork {

// The model's answers kept by key, asked for at every branch of the search:
// open addressing in one flat table, as the same few keys come back far
// more often than new ones. Keys are below 2^63.
class AnswerCache {
 public:
  // The place of the key's answer, and whether it is new (to be filled in).
  std::pair<double*, bool> Find(std::uint64_t key) {
    if (2 * (used_ + 1) > keys_.size()) Grow();
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t i = Slot(key, mask);; i = (i + 1) & mask) {
      if (keys_[i] == key) return {&answers_[i], false};
      if (keys_[i] == kEmpty) {
        keys_[i] = key;
        ++used_;
        return {&answers_[i], true};
      }
    }
  }

 private:
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};

  static std::size_t Slot(std::uint64_t key, std::size_t mask) {
    return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15u) >> 32) & mask;
  }

  void Grow() {
    std::vector<std::uint64_t> keys(keys_.empty() ? 1024 : 2 * keys_.size(), kEmpty);
    std::vector<double> answers(keys.size());
    const std::size_t mask = keys.size() - 1;
    for (std::size_t j = 0; j < keys_.size(); ++j) {
      if (keys_[j] == kEmpty) continue;
      std::size_t i = Slot(keys_[j], mask);
      while (keys[i] != kEmpty) i = (i + 1) & mask;
      keys[i] = keys_[j];
      answers[i] = answers_[j];
    }
    keys_ = std::move(keys);
    answers_ = std::move(answers);
  }

  std::vector<std::uint64_t> keys_;
  std::vector<double> answers_;
  std::size_t used_ = 0;
};

}  // namespace glimwork
