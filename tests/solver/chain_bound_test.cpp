#include "solver/chain_bound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>

#include "solver/page_words.h"
#include "solver_fixture.h"
#include "support/cipher_puzzles.h"

namespace glimwork {
namespace {

using testing::BookWithPage;
using testing::EnglishModel;
using testing::ShiftedKey;
using testing::SystemWordList;

constexpr double kNothing = -std::numeric_limits<double>::infinity();

// Whether candidate k of one word and j of another read the letters of
// both one to one.
bool CanMeet(const CipherPuzzle::Word& one, std::size_t k, const CipherPuzzle::Word& other,
             std::size_t j) {
  return testing::ReadsOneToOne({&one, &other}, {k, j});
}

// The page's puzzle with each candidate's model word and its log-probability
// alone, and the puzzle word at each place.
struct ChainPage {
  CipherPuzzle puzzle;
  std::vector<std::size_t> order;
  std::vector<std::vector<ModelWord>> words;
  std::vector<std::vector<double>> alone;
  // Each word's candidate that the page's own text reads.
  std::vector<std::uint32_t> text;
};

ChainPage ChainPageOf(const std::vector<std::string>& lines, int shift) {
  const LanguageModel& model = EnglishModel();
  ChainPage page;
  for (const PageWord& word : WordsOfPage(BookWithPage(lines, ShiftedKey(shift)), 1)) {
    const auto found = std::find_if(page.puzzle.words.begin(), page.puzzle.words.end(),
                                    [&](const auto& w) { return w.cipher == word.cipher; });
    page.order.push_back(static_cast<std::size_t>(found - page.puzzle.words.begin()));
    if (found != page.puzzle.words.end()) continue;
    page.puzzle.words.push_back({word.cipher, CandidatesFor(word.cipher, SystemWordList())});
    const CipherPuzzle::Word& added = page.puzzle.words.back();
    std::uint32_t k = 0;
    while (k < added.count() && added.candidate(k) != word.plain) ++k;
    page.text.push_back(k);
  }
  for (const CipherPuzzle::Word& word : page.puzzle.words) {
    page.words.emplace_back();
    page.alone.emplace_back();
    for (std::size_t k = 0; k < word.count(); ++k) {
      page.words.back().push_back(model.Word(word.candidate(k)));
      page.alone.back().push_back(
          model.LogProb(page.words.back().back(), kUnknownWord, kUnknownWord));
    }
  }
  return page;
}

// The path along the page tried pair by pair: each place counts the most
// the model gives its word after the word before, or where the model lists
// no such pair (or the two cannot stand side by side) the word's unlisted
// part and the one before's; where a place and the two before leave eight
// triples or fewer, the model's own answers. A priced place adds its
// candidate's price.
class PairByPair {
 public:
  PairByPair(const ChainPage& page, const std::vector<std::vector<std::uint32_t>>& open,
             const ChainBound::Prices* prices = nullptr)
      : prices_(prices) {
    const LanguageModel& model = EnglishModel();
    const auto marker = [&](ModelWord word) {
      return Place{{word}, {model.LogProb(word, kUnknownWord, kUnknownWord)}, {0}, nullptr};
    };
    places_.push_back(marker(model.sentenceStart()));
    for (std::size_t w : page.order) {
      places_.push_back({page.words[w], page.alone[w], open[w], &page.puzzle.words[w]});
    }
    places_.push_back(marker(model.sentenceEnd()));
  }

  // The best path's score.
  double Best() const {
    std::vector<double> best{0};
    for (std::size_t q = 1; q < places_.size(); ++q) {
      std::vector<double> next(places_[q].candidates.size(), kNothing);
      for (std::size_t i = 0; i < next.size(); ++i) {
        for (std::size_t j = 0; j < best.size(); ++j) {
          next[i] = std::max(next[i], best[j] + Most(q, i, j));
        }
      }
      best = std::move(next);
    }
    return best[0] + (prices_ ? prices_->added : 0);
  }

  // The score of one path, given as the candidate at each place.
  double Along(const std::vector<std::uint32_t>& path) const {
    const auto at = [&](std::size_t q) -> std::size_t {
      if (q == 0 || q + 1 == places_.size()) return 0;
      const std::vector<std::uint32_t>& open = places_[q].candidates;
      return static_cast<std::size_t>(std::find(open.begin(), open.end(), path[q - 1]) -
                                      open.begin());
    };
    double sum = 0;
    for (std::size_t q = 1; q < places_.size(); ++q) sum += Most(q, at(q), at(q - 1));
    return sum + (prices_ ? prices_->added : 0);
  }

 private:
  struct Place {
    std::vector<ModelWord> words;
    std::vector<double> alone;
    std::vector<std::uint32_t> candidates;
    const CipherPuzzle::Word* word = nullptr;
  };

  // Place q's i-th open candidate after place q - 1's j-th, with its price.
  double Most(std::size_t q, std::size_t i, std::size_t j) const {
    const LanguageModel& model = EnglishModel();
    const Place& here = places_[q];
    const Place& before = places_[q - 1];
    const Place* twoBefore = q >= 2 ? &places_[q - 2] : nullptr;
    const std::size_t triples = here.candidates.size() * before.candidates.size() *
                                (twoBefore ? twoBefore->candidates.size() : 1);
    const std::uint32_t a = here.candidates[i], b = before.candidates[j];
    const ModelWord word = here.words[a], previous = before.words[b];
    double most;
    if (triples <= 8) {
      most = kNothing;
      if (!twoBefore) most = model.LogProb(word, previous, kUnknownWord);
      for (std::size_t c = 0; twoBefore && c < twoBefore->candidates.size(); ++c) {
        most = std::max(most,
                        model.LogProb(word, previous, twoBefore->words[twoBefore->candidates[c]]));
      }
    } else if (word == kUnknownWord || previous == kUnknownWord) {
      most = here.alone[a];
    } else {
      const double unlisted = model.UnlistedPart(word) + model.UnlistedHistoryPart(previous);
      const bool meet = !here.word || !before.word || CanMeet(*before.word, b, *here.word, a);
      most = meet ? std::max(unlisted, model.MostLogProbAfter(word, previous)) : unlisted;
    }
    const bool priced = prices_ && q + 1 < places_.size() && !prices_->atPlace[q - 1].empty();
    return most + (priced ? prices_->atPlace[q - 1][a] : 0);
  }

  std::vector<Place> places_;
  const ChainBound::Prices* prices_;
};

// Prices at random on about half the places, from -3 to 3, and a sum
// added from 0 to 10.
ChainBound::Prices PricesAtRandom(const ChainPage& page, std::mt19937& random) {
  ChainBound::Prices prices;
  prices.atPlace.resize(page.order.size());
  std::uniform_real_distribution<double> price(-3, 3);
  for (std::size_t q = 0; q < page.order.size(); ++q) {
    if (random() % 2) continue;
    for (std::size_t k = 0; k < page.puzzle.words[page.order[q]].count(); ++k) {
      prices.atPlace[q].push_back(price(random));
    }
  }
  prices.added = std::uniform_real_distribution<double>(0, 10)(random);
  return prices;
}

// The page's bound, answering the handful of triples from the model.
ChainBound BoundOf(const ChainPage& page) {
  const LanguageModel& model = EnglishModel();
  return ChainBound(page.puzzle, page.words, page.alone, page.order, model,
                    [&model](ModelWord word, ModelWord previous, ModelWord before) {
                      return model.LogProb(word, previous, before);
                    });
}

// Open candidates at random, up to `most` a word (at least one), and with
// `keepText` the text's own among them, so that the text at least is a
// reading; each word's in their order.
struct RandomOpen {
  std::vector<std::vector<std::uint32_t>> open;
  std::vector<std::uint32_t> count;
  std::size_t readings = 1;
};
RandomOpen OpenAtRandom(const ChainPage& page, std::size_t most, bool keepText,
                        std::mt19937& random) {
  RandomOpen chosen;
  for (std::size_t w = 0; w < page.puzzle.words.size(); ++w) {
    std::vector<std::uint32_t> all(page.puzzle.words[w].count());
    std::iota(all.begin(), all.end(), 0u);
    std::shuffle(all.begin(), all.end(), random);
    all.resize(std::min<std::size_t>(all.size(), (keepText ? 0 : 1) + random() % most));
    if (keepText && std::find(all.begin(), all.end(), page.text[w]) == all.end()) {
      all.push_back(page.text[w]);
    }
    std::sort(all.begin(), all.end());
    chosen.count.push_back(static_cast<std::uint32_t>(all.size()));
    chosen.readings *= all.size();
    chosen.open.push_back(std::move(all));
  }
  return chosen;
}

// The bound along the page, taken with a look at only the listed pairs
// that can add, is the best path tried pair by pair, on pangrams whose
// words have thousands of candidates, at branches where a few, dozens or
// all of each word's candidates are open; likewise with prices on some
// places, where the best path it names scores that much.
TEST(ChainBound, IsTheBestPathTriedPairByPair) {
  const LanguageModel& model = EnglishModel();
  ASSERT_TRUE(model.HasPairBounds());
  std::mt19937 random(11);
  int compared = 0;
  for (int shift : {1, 7}) {
    const ChainPage page = ChainPageOf({"THE QUICK BROWN FOX JUMPS OVER", "THE LAZY DOG."}, shift);
    const ChainBound bound = BoundOf(page);
    for (std::size_t most : {1u, 2u, 3u, 30u, 200u}) {
      for (int round = 0; round < 3; ++round) {
        const RandomOpen chosen = OpenAtRandom(page, most, false, random);
        const OpenCandidates open(chosen.open, chosen.count);
        const double expected = PairByPair(page, chosen.open).Best();
        EXPECT_NEAR(bound.Of(open), expected, 1e-9 * std::abs(expected))
            << "shift " << shift << ", up to " << most << " open";
        // With prices on some places, and the path it names.
        const ChainBound::Prices prices = PricesAtRandom(page, random);
        const PairByPair priced(page, chosen.open, &prices);
        const double pricedBest = priced.Best();
        EXPECT_NEAR(bound.Of(open, &prices), pricedBest, 1e-9 * std::abs(pricedBest))
            << "shift " << shift << ", up to " << most << " open, priced";
        std::vector<std::uint32_t> path;
        bound.BestPath(open, path);
        ASSERT_EQ(path.size(), page.order.size());
        EXPECT_NEAR(priced.Along(path), pricedBest, 1e-9 * std::abs(pricedBest));
        ++compared;
      }
    }
  }
  EXPECT_EQ(compared, 30);
}

// The best path through each open candidate, taken both ways along the
// page, is at least the score of every reading that has it (with the
// prices of its candidates, where some places are priced), found by trying
// them all where few candidates are open, and no more than the best path of
// all; for a word at one place, the best path of all goes through one of
// its candidates.
TEST(ChainBound, ThroughEachCandidateBoundsTheReadingsThatHaveIt) {
  const LanguageModel& model = EnglishModel();
  std::mt19937 random(5);
  int compared = 0;
  for (int shift : {2, 6}) {
    const ChainPage page = ChainPageOf({"THE QUICK BROWN FOX JUMPS OVER", "THE LAZY DOG."}, shift);
    const ChainBound bound = BoundOf(page);
    for (std::size_t most : {1u, 3u, 4u, 40u}) {
      for (int round = 0; round < 3; ++round) {
        const RandomOpen chosen = OpenAtRandom(page, most, true, random);
        const std::vector<std::vector<std::uint32_t>>& open = chosen.open;
        const std::size_t readings = chosen.readings;
        const OpenCandidates candidates(open, chosen.count);
        // Prices on some places from the second round on.
        ChainBound::Prices prices;
        prices.atPlace.resize(page.order.size());
        if (round > 0) prices = PricesAtRandom(page, random);
        const double whole = bound.Of(candidates, &prices);
        std::vector<std::vector<double>> through;
        bound.ThroughEach(candidates, through);
        ASSERT_EQ(through.size(), page.puzzle.words.size());
        for (std::size_t w = 0; w < open.size(); ++w) {
          for (double best : through[w]) EXPECT_LE(best, whole + 1e-9) << w;
          if (std::count(page.order.begin(), page.order.end(), w) == 1) {
            EXPECT_NEAR(*std::max_element(through[w].begin(), through[w].end()), whole,
                        1e-9 * std::abs(whole))
                << w;
          }
        }
        if (readings > 20000) continue;
        // Every reading of the open candidates, scored as the check scores
        // it, against the path through each of its candidates.
        std::vector<const CipherPuzzle::Word*> words;
        for (const CipherPuzzle::Word& word : page.puzzle.words) words.push_back(&word);
        for (std::size_t n = 0; n < readings; ++n) {
          std::vector<std::size_t> at(open.size()), k(open.size());
          std::size_t rest = n;
          for (std::size_t w = 0; w < open.size(); ++w) {
            at[w] = rest % open[w].size();
            k[w] = open[w][at[w]];
            rest /= open[w].size();
          }
          if (!testing::ReadsOneToOne(words, k)) continue;
          double score = prices.added;
          ModelWord beforePrevious = kUnknownWord, previous = model.sentenceStart();
          for (std::size_t place = 0; place <= page.order.size(); ++place) {
            const ModelWord word = place < page.order.size()
                                       ? page.words[page.order[place]][k[page.order[place]]]
                                       : model.sentenceEnd();
            score += model.LogProb(word, previous, beforePrevious);
            if (place < page.order.size() && !prices.atPlace[place].empty()) {
              score += prices.atPlace[place][k[page.order[place]]];
            }
            beforePrevious = previous;
            previous = word;
          }
          for (std::size_t w = 0; w < open.size(); ++w) {
            EXPECT_GE(through[w][at[w]] + 1e-9, score) << w << " " << at[w];
          }
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 12);
}

}  // namespace
}  // namespace glimwork
