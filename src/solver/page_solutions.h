#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "book/puzzle_book.h"
#include "solver/difficulty.h"
#include "solver/minimal_hints.h"
#include "solver/page_words.h"
#include "solver/word_list.h"

namespace glimwork {

// Readings shown beside the solution on a page that has several.
inline constexpr int kShownAlternatives = 3;

enum class SolutionVerdict {
  Unique,        // one reading, the page's own solution
  Several,       // more than one reading
  Undetermined,  // a word without candidates, or no reading that is the solution
  LimitReached,  // the search budget ran out
};

// A reading other than the solution: its words in page order, and which of
// them differ from the solution's.
struct Alternative {
  std::vector<std::string> words;
  std::vector<bool> differs;
};

struct PageSolutions {
  SolutionVerdict verdict = SolutionVerdict::Unique;
  // Cipher words that no listed word fits; left out of the search.
  std::vector<PageWord> withoutCandidates;
  // Words of the solution that are not readings of their cipher word under
  // the list's rule (those above among them).
  std::vector<PageWord> unlisted;
  // Readings found, and whether that is all of them.
  int readings = 0;
  bool allReadingsFound = false;
  bool solutionIsAReading = false;
  std::vector<Alternative> alternatives;
  // For a page with several readings of which the solution is one.
  std::optional<std::vector<Hint>> hints;
  bool hintLimitReached = false;
  // Candidate words the search tried, counting and finding hints: what the
  // page spent of its budget.
  std::int64_t tried = 0;
  DifficultyMeasures measures;
  int difficulty = 1;
};

struct SolveOptions {
  std::int64_t budget = kDefaultSearchBudget;
};

// Solves a page whose cipher is sound (same non-letters in place, one
// letter for each, none for itself) against the word list.
PageSolutions SolvePage(const PuzzleBook& book, int page, const WordList& list,
                        const SolveOptions& options);

}  // namespace glimwork
