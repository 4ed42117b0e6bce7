/*
 * Finds a smallest set of letters to give away so that a puzzle keeps a single reading. Run raises
 * the set size, TrySets builds the sets of that size, and each full set meets a cheap comparison
 * with the known readings before a search is spent on it. All searches draw on one budget, and the
 * other readings they find make the cheap test stricter for later sets.
 */
#include "solver/minimal_hints.h"

#include <algorithm>

namespace glimwork {

namespace {

// Keeps references to the puzzle and the solution, which must outlive it. Good for one Run, since
// the spent budget and the limit flag are not reset.
class HintFinder {
 public:
  HintFinder(const CipherPuzzle& puzzle, const LetterMap& solution, std::vector<LetterMap> others,
             std::int64_t budget)
      : puzzle_(puzzle), solution_(solution), others_(std::move(others)), budget_(budget) {
    for (int c = 0; c < 26; ++c) {
      if (solution_[c]) letters_.push_back(c);
    }
    // Letters on which many known readings differ first: they find a set
    // sooner; every set of a size is still tried before a larger one.
    std::stable_sort(letters_.begin(), letters_.end(),
                     [&](int a, int b) { return Differing(a) > Differing(b); });
  }

  HintSearch Run() {
    HintSearch result;
    // Sizes start at one, so a set that is found holds at least one letter.
    for (int size = 1; size <= kMostHints && size <= static_cast<int>(letters_.size()); ++size) {
      std::vector<int> chosen;
      if (TrySets(size, 0, chosen)) {
        std::vector<Hint> hints;
        for (int c : found_) hints.push_back({static_cast<char>('A' + c), solution_[c]});
        // The set was found in the order of letters_, most telling first; the hints go out by
        // cipher letter.
        std::sort(hints.begin(), hints.end(), [](Hint a, Hint b) { return a.cipher < b.cipher; });
        result.hints = std::move(hints);
        result.tried = spent_;
        return result;
      }
      if (limitReached_) break;
    }
    result.limitReached = limitReached_;
    result.tried = spent_;
    return result;
  }

 private:
  int Differing(int c) const {
    return static_cast<int>(std::count_if(
        others_.begin(), others_.end(), [&](const LetterMap& m) { return m[c] != solution_[c]; }));
  }

  // A known reading is ruled out once it differs from the solution on one chosen letter. With no
  // others known, every set passes.
  bool RulesOutAllKnown(const std::vector<int>& chosen) const {
    return std::all_of(others_.begin(), others_.end(), [&](const LetterMap& other) {
      return std::any_of(chosen.begin(), chosen.end(),
                         [&](int c) { return other[c] != solution_[c]; });
    });
  }

  // Whether the chosen letters leave one reading; a second reading found on
  // the way joins the known ones.
  bool LeavesOneReading(const std::vector<int>& chosen) {
    LetterMap givens{};
    for (int c : chosen) givens[c] = solution_[c];
    // Two readings are enough to refuse a set, so no more are asked for.
    const SearchResult search = SearchReadings(puzzle_, givens, {2, budget_ - spent_});
    spent_ += search.tried;
    // A search cut short may have missed a second reading, so its count proves nothing; the flag
    // also ends the loops in TrySets and Run.
    if (search.limitReached) {
      limitReached_ = true;
      return false;
    }
    for (const std::vector<std::uint32_t>& reading : search.readings) {
      const LetterMap map = MapOfReading(puzzle_, reading);
      if (map != solution_) others_.push_back(map);
    }
    return search.readings.size() == 1;
  }

  // Letters are added by rising position only, so each set comes up once: of three letters, the
  // pairs are 0-1, 0-2 and 1-2.
  bool TrySets(int size, std::size_t from, std::vector<int>& chosen) {
    if (static_cast<int>(chosen.size()) == size) {
      if (!RulesOutAllKnown(chosen) || !LeavesOneReading(chosen)) return false;
      found_ = chosen;
      return true;
    }
    for (std::size_t i = from; i < letters_.size() && !limitReached_; ++i) {
      chosen.push_back(letters_[i]);
      const bool found = TrySets(size, i + 1, chosen);
      chosen.pop_back();
      if (found) return true;
    }
    return false;
  }

  const CipherPuzzle& puzzle_;
  const LetterMap& solution_;
  std::vector<LetterMap> others_;
  std::int64_t budget_;
  std::int64_t spent_ = 0;
  bool limitReached_ = false;
  std::vector<int> letters_;
  std::vector<int> found_;
};

}  // namespace

HintSearch FindMinimalHints(const CipherPuzzle& puzzle, const LetterMap& solution,
                            std::vector<LetterMap> others, std::int64_t budget) {
  return HintFinder(puzzle, solution, std::move(others), budget).Run();
}

}  // namespace glimwork
