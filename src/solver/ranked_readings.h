#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "solver/answer_cache.h"
#include "solver/chain_bound.h"
#include "solver/cipher_puzzle.h"
#include "solver/language_model.h"
#include "solver/letter_prices.h"
#include "solver/reading_search.h"

namespace glimwork {

inline constexpr double kNoScore = -std::numeric_limits<double>::infinity();

// A page's readings scored by a language model: the words in page order as
// words of the puzzle, with sentence start and end.
class ReadingScorer {
 public:
  // `order[i]` is the puzzle word standing at place i of the page. The
  // candidates of `puzzle` are put in the order of their likelihood alone,
  // most likely first, so that good readings are found early.
  ReadingScorer(CipherPuzzle& puzzle, std::vector<std::size_t> order, const LanguageModel& model);
  // The bound along the page asks the scorer's own table of answers.
  ReadingScorer(const ReadingScorer&) = delete;
  ReadingScorer& operator=(const ReadingScorer&) = delete;

  // The log-likelihood of a reading (a candidate for every word).
  double Score(const std::vector<std::uint32_t>& reading) const;
  // The log-likelihood of a letter map that reads every word; kNoScore when
  // a word's reading is no candidate.
  double ScoreOfMap(const LetterMap& map) const;
  // At least the score of every reading left open. Where the model's file
  // tells the most of each pair, it is the best path along the page
  // (`ChainBound`), taken at once on a page that holds every letter (its
  // search places letters, and words settle in no order) and on other
  // pages once the search has asked for a bound `kPlainBounds` times: a page
  // searched word by word in page order has a settled beginning, and most
  // are done before the pairs the path needs are worth looking up. Until
  // then, and with a model that does not tell, each place counts the best
  // of its word's candidates after the candidates left to the two before
  // it where those are few enough to try, and otherwise counts as certain.
  //
  // Along the page, plain letters carry prices (`LetterPrices`); while the
  // bound is above `keepAbove`, where the caller keeps a branch, the prices
  // take a step from the best path and the bound is taken again, up to
  // `kPriceSteps` times. They move on from branch to branch.
  double Bound(const OpenCandidates& open, double keepAbove = kNoScore) const;
  static constexpr std::int64_t kPlainBounds = 2000;
  static constexpr int kPriceSteps = 1;
  // Right after Bound with the same open candidates, taken along the page:
  // for each word, for each of its open candidates, at least the score of
  // every reading that has it. False where the bound is not taken so.
  bool ThroughEach(const OpenCandidates& open, std::vector<std::vector<double>>& through) const;
  // Whether the bound is taken along the page now.
  bool BoundsAlongPage() const { return chain_ != nullptr; }

 private:
  // The score of a reading given as a candidate for every word.
  template <typename Reading>
  double ScoreOf(const Reading& reading) const;
  double LogProb(ModelWord word, ModelWord previous, ModelWord beforePrevious) const;
  void BoundAlongPage() const;
  const CipherPuzzle& puzzle_;
  std::vector<std::size_t> order_;
  const LanguageModel& model_;
  // The model word of each candidate of each puzzle word, and its
  // log-probability alone.
  std::vector<std::vector<ModelWord>> words_;
  std::vector<std::vector<double>> alone_;
  // Each word's candidates in the order of their spelling.
  std::vector<std::vector<std::uint32_t>> spelled_;
  mutable std::unique_ptr<ChainBound> chain_;
  // Read once the bound is taken along the page.
  mutable std::optional<LetterPrices> prices_;
  // The best path of the last bound along the page.
  mutable std::vector<std::uint32_t> path_;
  mutable std::int64_t plainBounds_ = 0;
  // The model's answers so far: the same few word triples are asked for at
  // every branch.
  mutable AnswerCache logProbs_;
};

// Readings more likely than the text are counted up to this many: past
// that, the rank tells a solver nothing more, and counting them all can
// take the whole budget.
inline constexpr int kMostAboveCounted = 100;

// What the ranked search learnt of the readings other than the text.
struct RankedReadings {
  // The most likely other reading and its score.
  std::optional<LetterMap> best;
  double bestScore = kNoScore;
  // Other readings more likely than the text, and whether that count is
  // all of them (the count stops at kMostAboveCounted).
  int moreLikely = 0;
  bool rankExact = false;
  // The search looked at every reading above its floors: no other reading
  // at all when `best` is empty.
  bool complete = false;
  // Some pass was cut by the budget.
  bool limitReached = false;
  // Other readings found within the margin of the text (for the clues).
  std::vector<LetterMap> rivals;
  std::int64_t tried = 0;
  std::int64_t branchPoints = 0;
};

// Searches the readings of the puzzle by branch and bound on the model's
// score, for the text (letter map `text`, score `textScore`): the best other
// reading exactly, and how many readings beat the text. `logMargin` is
// ln R: readings within it are rivals. Floors below the text's score keep
// the first passes small; a pass that finds no other reading is followed
// by one with a lower floor, the last with none.
RankedReadings RankReadings(const CipherPuzzle& puzzle, const ReadingScorer& scorer,
                            const LetterMap& text, double textScore, double logMargin,
                            const LetterMap& givens, std::int64_t budget);

// Whether some reading other than the text scores above `floor` under the
// givens: the first one found joins `rivals`. `limitReached` when the
// budget ran out first.
struct RivalSearch {
  bool rivalFound = false;
  bool limitReached = false;
  std::int64_t tried = 0;
};
RivalSearch FindRival(const CipherPuzzle& puzzle, const ReadingScorer& scorer,
                      const LetterMap& text, double floor, const LetterMap& givens,
                      std::int64_t budget, std::vector<LetterMap>& rivals);

}  // namespace glimwork
