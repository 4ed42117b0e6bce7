#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "solver/cipher_puzzle.h"
#include "solver/language_model.h"
#include "solver/reading_search.h"

namespace glimwork {

// A bound on the best reading a branch of the search leaves open, taken
// along the page: the best path through the candidates left at each place,
// each place counting the most the model gives its word after the word
// before it (any word before that). Where a place and the two before it
// leave a handful of triples, the model's own answers count instead.
//
// A pair's most is the model's bigram where it lists one, and otherwise a
// part of the word's plus a part of the one before it; so the best path is
// found with a look at each listed pair of open candidates and at each
// open candidate once, not at every pair.
class ChainBound {
 public:
  // Prices on the candidates: per place of the page (0 for its first
  // word), one for each candidate of the word there, added to its score
  // (none where a place has none), and a sum added to every path.
  struct Prices {
    std::vector<std::vector<double>> atPlace;
    double added = 0;
  };
  // `words[w]` is the model word of each candidate of puzzle word w, and
  // `alone[w]` its log-probability with no history; `order[i]` is the
  // puzzle word at place i. `logProb` answers for the handful of triples.
  using LogProbOf = std::function<double(ModelWord, ModelWord, ModelWord)>;
  ChainBound(const CipherPuzzle& puzzle, const std::vector<std::vector<ModelWord>>& words,
             const std::vector<std::vector<double>>& alone, const std::vector<std::size_t>& order,
             const LanguageModel& model, LogProbOf logProb);

  // At least the score of every reading the open candidates allow, with
  // the prices (where given) of the candidates it reads.
  double Of(const OpenCandidates& open, const Prices* prices = nullptr) const;
  // After Of with the same open candidates: for each word, for each of its
  // open candidates in their order, at least the score of every reading
  // that has it (the best path through it, both ways), with the same prices.
  void ThroughEach(const OpenCandidates& open, std::vector<std::vector<double>>& through) const;
  // After Of with the same open candidates: the candidate at each place of
  // the best path, which may read a word two ways at two places.
  void BestPath(const OpenCandidates& open, std::vector<std::uint32_t>& path) const;

 private:
  // A column of candidates: a puzzle word's, or a sentence marker's one.
  struct Column {
    std::vector<ModelWord> words;
    std::vector<double> alone;
    // The parts of a pair's most where the model lists no bigram: as the
    // word, and as the word before.
    std::vector<double> unlisted;
    std::vector<double> unlistedHistory;
    // The puzzle word (none for a marker): a pair of candidates that give
    // a letter two readings, or two letters one, never meets.
    const CipherPuzzle::Word* word = nullptr;
  };
  // The pairs of two columns that the model lists, by candidate of either:
  // those of `after`'s candidate a from byAfterStart[a], each the candidate
  // of `before` with the pair's most, most first; likewise by `before`'s
  // candidate, those most above the unlisted part of the word after first
  // (`gain`). A look along either list stops where the rest cannot add.
  struct Listed {
    std::uint32_t other;
    float gain;
    double most;
  };
  struct Pairs {
    std::vector<std::uint32_t> byAfterStart;
    std::vector<Listed> byAfter;
    std::vector<std::uint32_t> byBeforeStart;
    std::vector<Listed> byBefore;
  };
  Column ColumnOf(std::vector<ModelWord> words, std::vector<double> alone) const;
  Pairs PairsOf(const Column& before, const Column& after) const;
  // Places run from 0, the sentence start, through the page's words to its
  // end.
  std::size_t ColumnNumber(long place) const;
  const Column& ColumnAt(long place) const;
  std::span<const std::uint32_t> OpenAt(long place, const OpenCandidates& open) const;
  // Where a place and the two before it leave a handful of triples: the
  // most the model gives candidate a at the place after b, over the
  // candidates open two places before (none before place 2).
  double MostOfTriples(long place, std::uint32_t a, std::uint32_t b,
                       std::span<const std::uint32_t> twoBefore) const;
  // The priced place's prices, or null.
  const std::vector<double>* PricesAt(long place) const;

  const LanguageModel& model_;
  LogProbOf logProb_;
  std::vector<std::size_t> order_;
  // The puzzle's words' columns, then the sentence start's and end's.
  std::vector<Column> columns_;
  std::size_t startColumn_ = 0, endColumn_ = 0;
  // Per place 0 to places (the sentence end), the pairs with the place
  // before (the sentence start before place 0); shared where the same two
  // words meet again.
  std::map<std::pair<std::size_t, std::size_t>, Pairs> pairsByColumns_;
  std::vector<const Pairs*> pairs_;
  // The single candidate of a marker's column.
  std::vector<std::uint32_t> onlyCandidate_{0};
  // Per place, the best path's score to each open candidate, and when the
  // candidate was last open (a count of the bounds taken).
  struct Slot {
    double best;
    std::uint32_t round;
  };
  mutable std::vector<std::vector<Slot>> slots_;
  // Per place, the best path's score from each open candidate to the end.
  mutable std::vector<std::vector<double>> rest_;
  mutable std::uint32_t round_ = 0;
  // The prices of the last bound taken.
  mutable const Prices* prices_ = nullptr;
  // For the best path: the most of each listed pair with one candidate, by
  // the candidate before; nothing for the others.
  mutable std::vector<double> listedMost_;
};

}  // namespace glimwork
