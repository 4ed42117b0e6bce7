#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "book/puzzle_book.h"
#include "solver/clue_search.h"
#include "solver/difficulty.h"
#include "solver/language_model.h"
#include "solver/page_words.h"
#include "solver/word_list.h"

namespace glimwork {

// Readings shown beside the solution on a page that no reading settles.
inline constexpr int kShownAlternatives = 3;

// How many times as likely as any other reading the text must be, unless
// the caller says otherwise.
inline constexpr double kDefaultMargin = 10;

enum class SolutionVerdict {
  Unique,        // one reading, the page's own solution
  Clear,         // the solution by the margin the most likely reading
  Ambiguous,     // another reading within the margin, or more likely
  Undetermined,  // a word without candidates, no reading that is the
                 // solution, or a search cut before it could tell
};

// A reading other than the solution: its words in page order, and which of
// them differ from the solution's.
struct Alternative {
  std::vector<std::string> words;
  std::vector<bool> differs;
};

// The most likely reading other than the solution.
struct RunnerUp {
  Alternative reading;
  // How many times as likely the solution is (below 1 when the runner-up is
  // the more likely).
  double ratio = 0;
  // The search saw every reading that could beat this one.
  bool exact = true;
};

struct PageSolutions {
  SolutionVerdict verdict = SolutionVerdict::Unique;
  // Cipher words that no listed word fits; left out of the search.
  std::vector<PageWord> withoutCandidates;
  // Words of the solution that are not readings of their cipher word under
  // the list's rule (those above among them).
  std::vector<PageWord> unlisted;
  // On an undetermined page: the readings found, and whether that is all.
  int readings = 0;
  bool allReadingsFound = false;
  bool solutionIsAReading = false;
  std::vector<Alternative> alternatives;
  // For a page whose solution is a reading: the best other reading, its
  // place among all readings by likelihood (1 the most likely), and
  // whether that place is exact.
  std::optional<RunnerUp> runnerUp;
  int rank = 0;
  bool rankExact = false;
  // The budget cut the search short.
  bool limitReached = false;
  // For a page that is neither unique nor clear but whose solution is a
  // reading: the fewest letters that make it clear (empty: none needed).
  std::optional<std::vector<Hint>> clues;
  bool cluesSought = false;
  bool clueLimitReached = false;
  // Candidate words the search tried, ranking and finding clues.
  std::int64_t tried = 0;
  DifficultyMeasures measures;
  int difficulty = 1;
};

struct SolveOptions {
  // Candidates tried per page for the ranking, and as much again for the
  // clues.
  std::int64_t budget = 200000;
  double margin = kDefaultMargin;
  bool findClues = true;
};

// Solves a page whose cipher is sound (same non-letters in place, one
// letter for each, none for itself) against the word list, its readings
// weighed by the model.
PageSolutions SolvePage(const PuzzleBook& book, int page, const WordList& list,
                        const LanguageModel& model, const SolveOptions& options);

}  // namespace glimwork
