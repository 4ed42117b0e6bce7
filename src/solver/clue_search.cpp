#include "solver/clue_search.h"

#include <algorithm>
#include <cstdint>

namespace glimwork {

namespace {

class ClueFinder {
 public:
  ClueFinder(const CipherPuzzle& puzzle, const ReadingScorer& scorer, const LetterMap& text,
             double floor, std::vector<LetterMap> rivals, std::int64_t budget)
      : puzzle_(puzzle),
        scorer_(scorer),
        text_(text),
        floor_(floor),
        rivals_(std::move(rivals)),
        budget_(budget) {
    for (int c = 0; c < 26; ++c) {
      if (text_[c]) letters_.push_back(c);
    }
    // Letters on which many known rivals differ first: they find a set
    // sooner; every set of a size is still tried before a larger one.
    std::stable_sort(letters_.begin(), letters_.end(),
                     [&](int a, int b) { return Differing(a) > Differing(b); });
    for (const LetterMap& rival : rivals_) differing_.push_back(DifferingLetters(rival));
    std::sort(differing_.begin(), differing_.end());
    differing_.erase(std::unique(differing_.begin(), differing_.end()), differing_.end());
  }

  ClueSearch Run() {
    ClueSearch result;
    for (int size = 1; size <= kMostHints && size <= static_cast<int>(letters_.size()); ++size) {
      std::vector<int> chosen;
      if (TrySets(size, 0, chosen)) {
        std::vector<Hint> clues;
        for (int c : found_) clues.push_back({static_cast<char>('A' + c), text_[c]});
        std::sort(clues.begin(), clues.end(), [](Hint a, Hint b) { return a.cipher < b.cipher; });
        result.clues = std::move(clues);
        break;
      }
      if (limitReached_) break;
    }
    result.limitReached = limitReached_;
    result.tried = spent_;
    return result;
  }

 private:
  int Differing(int c) const {
    return static_cast<int>(std::count_if(rivals_.begin(), rivals_.end(),
                                          [&](const LetterMap& m) { return m[c] != text_[c]; }));
  }

  // The letters on which a rival differs from the text. Rivals are held as
  // these sets, each once: a page may have thousands of rivals that differ
  // alike, and every set of letters tried is held against them all.
  std::uint32_t DifferingLetters(const LetterMap& rival) const {
    std::uint32_t differs = 0;
    for (int c : letters_) {
      if (rival[c] != text_[c]) differs |= 1u << c;
    }
    return differs;
  }

  void KnowRival(const LetterMap& rival) {
    const std::uint32_t differs = DifferingLetters(rival);
    const auto at = std::lower_bound(differing_.begin(), differing_.end(), differs);
    if (at == differing_.end() || *at != differs) differing_.insert(at, differs);
  }

  bool RulesOutAllKnown(const std::vector<int>& chosen) const {
    std::uint32_t given = 0;
    for (int c : chosen) given |= 1u << c;
    return std::all_of(differing_.begin(), differing_.end(),
                       [&](std::uint32_t differs) { return (differs & given) != 0; });
  }

  // Whether the chosen letters leave no rival; one found on the way joins
  // the known ones.
  bool Settles(const std::vector<int>& chosen) {
    LetterMap givens{};
    for (int c : chosen) givens[c] = text_[c];
    std::vector<LetterMap> found;
    const RivalSearch search =
        FindRival(puzzle_, scorer_, text_, floor_, givens, budget_ - spent_, found);
    for (const LetterMap& rival : found) KnowRival(rival);
    spent_ += search.tried;
    if (search.limitReached) limitReached_ = true;
    return !search.rivalFound && !search.limitReached;
  }

  bool TrySets(int size, std::size_t from, std::vector<int>& chosen) {
    if (static_cast<int>(chosen.size()) == size) {
      if (!RulesOutAllKnown(chosen) || !Settles(chosen)) return false;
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
  const ReadingScorer& scorer_;
  const LetterMap& text_;
  double floor_;
  std::vector<LetterMap> rivals_;
  std::vector<std::uint32_t> differing_;
  std::int64_t budget_;
  std::int64_t spent_ = 0;
  bool limitReached_ = false;
  std::vector<int> letters_;
  std::vector<int> found_;
};

}  // namespace

ClueSearch FindClues(const CipherPuzzle& puzzle, const ReadingScorer& scorer, const LetterMap& text,
                     double textScore, double logMargin, std::vector<LetterMap> rivals,
                     std::int64_t budget) {
  return ClueFinder(puzzle, scorer, text, textScore - logMargin, std::move(rivals), budget).Run();
}

}  // namespace glimwork
