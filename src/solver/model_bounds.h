#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace glimwork {

// The most a trigram model in the speech library's binary trie form gives
// each word after a previous word and any word before it, read from the
// model's file: the library offers no way to walk its n-grams, and a search
// bounds a place whose neighbours are still open by it. The file is mapped,
// and a word's n-grams are looked at when it is asked for.
class WordBounds {
 public:
  // The bounds of the file, or none when it is not of that form (an ARPA
  // text, another order, a size that does not add up). `lnPerUnit` turns
  // the file's units into natural logarithms.
  static std::unique_ptr<WordBounds> Read(const std::string& path, double lnPerUnit);
  ~WordBounds();
  WordBounds(const WordBounds&) = delete;
  WordBounds& operator=(const WordBounds&) = delete;

  std::size_t words() const { return unigrams_; }
  // At least ln P(word | previous, h) for every word h before the previous
  // one, or none; `word` and `previous` are the model's numbers.
  double MostAfter(std::size_t word, std::size_t previous) const;

  // MostAfter in two parts, for a search that bounds many pairs at once:
  // where the model lists no bigram of the previous word and the word,
  // MostAfter is UnlistedPart(word) + UnlistedHistoryPart(previous);
  // where it does, ListedAfter gives it, for each previous word of
  // `histories` (in order, each once; `isHistory` tells them) that
  // `wanted` takes.
  double UnlistedPart(std::size_t word) const;
  double UnlistedHistoryPart(std::size_t previous) const;
  void ListedAfter(std::size_t word, std::span<const std::uint32_t> histories,
                   const std::vector<std::uint8_t>& isHistory,
                   const std::function<bool(std::uint32_t previous)>& wanted,
                   std::vector<std::pair<std::uint32_t, double>>& out) const;

 private:
  WordBounds() = default;
  // The n-grams stored under a word: [first, last) of the next level.
  std::pair<std::uint64_t, std::uint64_t> BigramsOf(std::size_t word) const;
  // The most the backoff weight of a two-word history ending in h can add
  // (0 or more: a history the model lacks adds nothing).
  double HistoryBackoff(std::size_t h) const;
  // The history word of bigram j, and MostAfter where it is word's bigram
  // (as a float rounded up, the form it is kept in).
  std::uint32_t HistoryOf(std::uint64_t j) const;
  double MostOfListed(std::uint64_t j, std::size_t previous) const;
  // The first of bigrams [first, last) whose history is `previous` or
  // after it.
  std::uint64_t FirstFrom(std::uint64_t first, std::uint64_t last, std::size_t previous) const;
  const std::uint8_t* map_ = nullptr;
  std::size_t mapSize_ = 0;
  int order_ = 0;
  std::size_t unigrams_ = 0;
  std::uint64_t middleCount_ = 0, longestCount_ = 0;
  const std::uint8_t* unigramTable_ = nullptr;
  // Value tables of the quantized probabilities and backoff weights.
  const float* middleProbs_ = nullptr;
  const float* middleBackoffs_ = nullptr;
  const float* longestProbs_ = nullptr;
  const std::uint8_t* middle_ = nullptr;
  const std::uint8_t* longest_ = nullptr;
  int wordBits_ = 0, middleBits_ = 0, nextBits_ = 0, longestBits_ = 0;
  // HistoryBackoff per word, read at the first ask; NaN until then.
  mutable std::vector<float> historyBackoff_;
  // Per word, the history words of its bigrams, once read, each with the
  // pair's MostAfter, NaN until asked for.
  struct KeptHistory {
    std::uint32_t history;
    float most;
  };
  mutable std::vector<std::vector<KeptHistory>> histories_;
  double lnPerUnit_ = 0;
};

}  // namespace glimwork
