#include "solver/model_bounds.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace glimwork {

namespace {

// The file's layout, as the speech library writes it: a header, the order
// and the n-gram counts; the value tables of the quantized probabilities
// and backoff weights (16 bits each); the unigrams (probability, backoff,
// first bigram); the bigrams and trigrams bit-packed, each n-gram stored
// under the word it predicts and keyed by the history word before it; the
// words' spellings last.
constexpr std::string_view kHeader = "Trie Language Model";
constexpr int kQuantBits = 16;
constexpr std::size_t kTable = std::size_t{1} << kQuantBits;
constexpr std::size_t kUnigramSize = 12;

template <typename T>
T Load(const std::uint8_t* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// Bits needed to hold numbers up to `most`.
int BitsFor(std::uint64_t most) {
  int bits = 0;
  while (most) {
    ++bits;
    most >>= 1;
  }
  return bits;
}

// Bytes of a bit-packed array of `entries` entries (and one more for the
// last range's end) of `bits` bits, with the reader's padding.
std::size_t PackedSize(std::uint64_t entries, int bits) {
  return static_cast<std::size_t>(((1 + entries) * static_cast<std::uint64_t>(bits) + 7) / 8 + 8);
}

double ReadProb(const float* table, std::uint32_t index) {
  return Load<float>(reinterpret_cast<const std::uint8_t*>(table + index));
}

std::uint32_t ReadBits(const std::uint8_t* base, std::uint64_t bit, int length) {
  const std::uint64_t word = Load<std::uint64_t>(base + (bit >> 3));
  return static_cast<std::uint32_t>((word >> (bit & 7)) & ((std::uint64_t{1} << length) - 1));
}

}  // namespace

std::unique_ptr<WordBounds> WordBounds::Read(const std::string& path, double lnPerUnit) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 64) {
    close(fd);
    return nullptr;
  }
  const auto size = static_cast<std::size_t>(status.st_size);
  void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (mapped == MAP_FAILED) return nullptr;
  std::unique_ptr<WordBounds> bounds(new WordBounds);
  bounds->map_ = static_cast<const std::uint8_t*>(mapped);
  bounds->mapSize_ = size;
  bounds->lnPerUnit_ = lnPerUnit;
  const std::uint8_t* file = bounds->map_;
  if (std::string_view(reinterpret_cast<const char*>(file), kHeader.size()) != kHeader) {
    return nullptr;
  }
  std::size_t at = kHeader.size();
  const int order = file[at++];
  if (order < 2 || order > 3) return nullptr;
  std::uint64_t counts[3] = {};
  for (int i = 0; i < order; ++i, at += 4) counts[i] = Load<std::uint32_t>(file + at);
  if (counts[0] == 0) return nullptr;
  bounds->order_ = order;
  bounds->unigrams_ = static_cast<std::size_t>(counts[0]);
  bounds->middleCount_ = order == 3 ? counts[1] : 0;
  bounds->longestCount_ = counts[order - 1];
  // Every size is checked against the file's before anything is read.
  const std::size_t tables = order == 3 ? 3 : 1;
  const std::size_t unigramsAt = at + 4 + tables * kTable * sizeof(float);
  const std::size_t ngramsAt = unigramsAt + (counts[0] + 1) * kUnigramSize;
  bounds->wordBits_ = BitsFor(counts[0]);
  std::size_t longestAt = ngramsAt;
  if (order == 3) {
    bounds->nextBits_ = BitsFor(counts[2]);
    bounds->middleBits_ = bounds->wordBits_ + 2 * kQuantBits + bounds->nextBits_;
    longestAt += PackedSize(counts[1], bounds->middleBits_);
  }
  bounds->longestBits_ = bounds->wordBits_ + kQuantBits;
  const std::size_t spellingsAt = longestAt + PackedSize(counts[order - 1], bounds->longestBits_);
  if (spellingsAt + 4 > size) return nullptr;
  const std::uint32_t spellings = Load<std::uint32_t>(file + spellingsAt);
  if (spellingsAt + 4 + spellings != size) return nullptr;

  const std::size_t tablesAt = at + 4;
  bounds->unigramTable_ = file + unigramsAt;
  bounds->longest_ = file + longestAt;
  if (order == 3) {
    bounds->middleProbs_ = reinterpret_cast<const float*>(file + tablesAt);
    bounds->middleBackoffs_ = reinterpret_cast<const float*>(file + tablesAt + kTable * 4);
    bounds->longestProbs_ = reinterpret_cast<const float*>(file + tablesAt + 2 * kTable * 4);
    bounds->middle_ = file + ngramsAt;
  } else {
    bounds->longestProbs_ = reinterpret_cast<const float*>(file + tablesAt);
  }
  bounds->historyBackoff_.assign(bounds->unigrams_, std::numeric_limits<float>::quiet_NaN());
  bounds->histories_.resize(bounds->unigrams_);
  return bounds;
}

WordBounds::~WordBounds() {
  if (map_) munmap(const_cast<std::uint8_t*>(map_), mapSize_);
}

double WordBounds::HistoryBackoff(std::size_t h) const {
  float& most = historyBackoff_[h];
  if (!std::isnan(most)) return most;
  most = 0;
  if (order_ != 3) return most;
  // The two-word histories ending in h are the bigrams stored under it.
  const auto [first, last] = BigramsOf(h);
  for (std::uint64_t j = first; j < last; ++j) {
    const std::uint64_t bit = j * static_cast<std::uint64_t>(middleBits_) + wordBits_;
    const float weight =
        static_cast<float>(ReadProb(middleBackoffs_, ReadBits(middle_, bit, kQuantBits)));
    if (std::isfinite(weight)) most = std::max(most, weight);
  }
  return most;
}

std::uint32_t WordBounds::HistoryOf(std::uint64_t j) const {
  return order_ == 3 ? ReadBits(middle_, j * static_cast<std::uint64_t>(middleBits_), wordBits_)
                     : ReadBits(longest_, j * static_cast<std::uint64_t>(longestBits_), wordBits_);
}

double WordBounds::MostOfListed(std::uint64_t j, std::size_t previous) const {
  double best = 0;
  if (order_ == 2) {
    const std::uint64_t bit = j * static_cast<std::uint64_t>(longestBits_) + wordBits_;
    best = ReadProb(longestProbs_, ReadBits(longest_, bit, kQuantBits));
  } else {
    const std::uint64_t at = j * static_cast<std::uint64_t>(middleBits_) + wordBits_;
    best = ReadProb(middleProbs_, ReadBits(middle_, at + kQuantBits, kQuantBits)) +
           HistoryBackoff(previous);
    const auto nextOf = [&](std::uint64_t n) {
      return ReadBits(middle_,
                      n * static_cast<std::uint64_t>(middleBits_) + wordBits_ + 2 * kQuantBits,
                      nextBits_);
    };
    const std::uint64_t end = std::min<std::uint64_t>(nextOf(j + 1), longestCount_);
    for (std::uint64_t t = nextOf(j); t < end; ++t) {
      const std::uint64_t bit = t * static_cast<std::uint64_t>(longestBits_) + wordBits_;
      best = std::max(best, ReadProb(longestProbs_, ReadBits(longest_, bit, kQuantBits)));
    }
  }
  // As a float rounded up, the form it is kept in.
  const double most = (best + 1) * lnPerUnit_ + 1e-4;
  float kept = static_cast<float>(most);
  if (kept < most) kept = std::nextafter(kept, std::numeric_limits<float>::infinity());
  return kept;
}

double WordBounds::MostAfter(std::size_t word, std::size_t previous) const {
  if (word >= unigrams_ || previous >= unigrams_) return 0;
  const auto [first, last] = BigramsOf(word);
  const std::uint64_t at = FirstFrom(first, last, previous);
  if (at < last && HistoryOf(at) == previous) return MostOfListed(at, previous);
  return UnlistedPart(word) + UnlistedHistoryPart(previous);
}

std::uint64_t WordBounds::FirstFrom(std::uint64_t first, std::uint64_t last,
                                    std::size_t previous) const {
  // A word's bigrams are sorted by their history word.
  while (first < last) {
    const std::uint64_t middle = first + (last - first) / 2;
    if (HistoryOf(middle) < previous) {
      first = middle + 1;
    } else {
      last = middle;
    }
  }
  return first;
}

double WordBounds::UnlistedPart(std::size_t word) const {
  if (word >= unigrams_) return 0;
  return Load<float>(unigramTable_ + word * kUnigramSize) * lnPerUnit_;
}

double WordBounds::UnlistedHistoryPart(std::size_t previous) const {
  if (previous >= unigrams_) return 0;
  // The word alone, backed off from the previous word and from any pair
  // ending in it.
  const double previousBackoff = Load<float>(unigramTable_ + previous * kUnigramSize + 4);
  return (previousBackoff + HistoryBackoff(previous) + 1) * lnPerUnit_ + 1e-4;
}

void WordBounds::ListedAfter(std::size_t word, std::span<const std::uint32_t> histories,
                             const std::vector<std::uint8_t>& isHistory,
                             const std::function<bool(std::uint32_t previous)>& wanted,
                             std::vector<std::pair<std::uint32_t, double>>& out) const {
  if (word >= unigrams_) return;
  const auto [first, last] = BigramsOf(word);
  const auto take = [&](std::uint64_t j, std::uint32_t previous) {
    if (wanted(previous)) out.emplace_back(previous, MostOfListed(j, previous));
  };
  // The word's bigrams are in the order of their history words: a common
  // word has thousands, and a few histories are each looked for among
  // them, where more are told by a look at each bigram.
  if (histories.size() * static_cast<std::size_t>(std::bit_width(last - first)) < last - first) {
    std::uint64_t from = first;
    for (std::uint32_t previous : histories) {
      from = FirstFrom(from, last, previous);
      if (from < last && HistoryOf(from) == previous) take(from, previous);
    }
    return;
  }
  // The history words of a word's bigrams are kept once read, and the most
  // of each pair beside its history once asked for: pages ask for much the
  // same words, and each pair's most looks at its trigrams.
  std::vector<KeptHistory>& listed = histories_[word];
  if (listed.empty()) {
    listed.reserve(last - first);
    for (std::uint64_t j = first; j < last; ++j) {
      listed.push_back({HistoryOf(j), std::numeric_limits<float>::quiet_NaN()});
    }
  }
  for (std::size_t i = 0; i < listed.size(); ++i) {
    KeptHistory& kept = listed[i];
    if (kept.history >= isHistory.size() || !isHistory[kept.history] || !wanted(kept.history)) {
      continue;
    }
    if (std::isnan(kept.most))
      kept.most = static_cast<float>(MostOfListed(first + i, kept.history));
    out.emplace_back(kept.history, kept.most);
  }
}

std::pair<std::uint64_t, std::uint64_t> WordBounds::BigramsOf(std::size_t word) const {
  const std::uint8_t* unigram = unigramTable_ + word * kUnigramSize;
  // A damaged file's ranges are kept within its arrays.
  const std::uint64_t below = order_ == 3 ? middleCount_ : longestCount_;
  const std::uint64_t last =
      std::min<std::uint64_t>(Load<std::uint32_t>(unigram + kUnigramSize + 8), below);
  const std::uint64_t first = std::min<std::uint64_t>(Load<std::uint32_t>(unigram + 8), last);
  return {first, last};
}

}  // namespace glimwork
