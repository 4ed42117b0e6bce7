#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "solver/cipher_puzzle.h"

namespace glimwork {

// Candidates tried per page before the search gives up. Ordinary text needs
// a few hundred at most; the limit is there for pathological pages.
inline constexpr std::int64_t kDefaultSearchBudget = 200000;

// A word of the puzzle not yet settled on one candidate.
inline constexpr std::int64_t kUnsettled = -1;

// The candidates each word of the puzzle still has at a branch of the
// search; a word with one left is settled.
class OpenCandidates {
 public:
  OpenCandidates(const std::vector<std::vector<std::uint32_t>>& alive,
                 const std::vector<std::uint32_t>& count)
      : alive_(&alive), count_(count) {}
  // Word w's candidates standing in `pool` from `start[w]` on.
  OpenCandidates(const std::uint32_t* pool, const std::vector<std::uint32_t>& start,
                 const std::vector<std::uint32_t>& count)
      : pool_(pool), start_(&start), count_(count) {}
  std::size_t words() const { return count_.size(); }
  std::span<const std::uint32_t> of(std::size_t w) const {
    return {alive_ ? (*alive_)[w].data() : pool_ + (*start_)[w], count_[w]};
  }

 private:
  const std::vector<std::vector<std::uint32_t>>* alive_ = nullptr;
  const std::uint32_t* pool_ = nullptr;
  const std::vector<std::uint32_t>* start_ = nullptr;
  const std::vector<std::uint32_t>& count_;
};

struct SearchLimits {
  // The search stops when it has found this many readings.
  int maxReadings = 2;
  // Candidates tried before it gives up.
  std::int64_t budget = kDefaultSearchBudget;
  // Where set, asked at every branch with the candidates each word still
  // has: false cuts the branch.
  std::function<bool(const OpenCandidates& open)> keepBranch = nullptr;
  // Where set, asked at a branch right after `keepBranch` has kept it: for
  // each word, for each of its open candidates in their order, at least the
  // score of every reading that has it; false where it cannot tell. A guess
  // whose best is one `keepScore` cuts is passed over untried.
  std::function<bool(const OpenCandidates& open, std::vector<std::vector<double>>& through)>
      throughEach = nullptr;
  std::function<bool(double bound)> keepScore = nullptr;
  // Guess in the first word not settled, in the puzzle's order, rather than
  // in the one with the fewest candidates: with `keepBranch` bounding a
  // score from the words settled, a settled beginning bounds it best.
  bool guessInOrder = false;
  // Where set, takes each reading instead of `readings`; false stops the
  // search.
  std::function<bool(const std::vector<std::uint32_t>& reading)> takeReading = nullptr;
};

struct SearchResult {
  // Each reading: the candidate chosen for each word of the puzzle.
  std::vector<std::vector<std::uint32_t>> readings;
  // The whole search was done, so `readings` are all there are.
  bool complete = false;
  // The budget ran out before the search was done.
  bool limitReached = false;
  // Candidates tried, and the points where more than one had to be tried:
  // how hard the page was for the solver.
  std::int64_t tried = 0;
  std::int64_t branchPoints = 0;
};

// Counts the readings of the puzzle: one candidate for every word such that
// the letter map is one-to-one. (No letter stands for itself: the
// candidates see to that.) `givens` fixes cipher letters beforehand.
// Constraint propagation over the possible plain letters of each cipher
// letter, then a search that always expands the word with the fewest
// candidates left.
SearchResult SearchReadings(const CipherPuzzle& puzzle, const LetterMap& givens,
                            const SearchLimits& limits);

// Whether the puzzle's words hold all 26 letters: then every plain letter
// stands behind one of them, and the search places letters rather than
// words where that is quicker.
bool UsesEveryLetter(const CipherPuzzle& puzzle);

// The letter map of a reading.
LetterMap MapOfReading(const CipherPuzzle& puzzle, const std::vector<std::uint32_t>& reading);

}  // namespace glimwork
