/*
 * Fills a book's empty pages with those quotations whose puzzles pass a check. Each quotation is
 * enciphered onto a page of the real book and judged there, and the whole book is put back if the
 * page fails.
 */
#include "glimbook/clear_quotations.h"

#include "solver/book_check.h"

namespace glimwork::glimbook {

namespace {

bool IsGood(const PageCheck& check, const ClearChoice& choice) {
  if (!check.solutions) return false;
  const PageSolutions& solutions = *check.solutions;
  if (solutions.difficulty < choice.easiest || solutions.difficulty > choice.hardest) return false;
  switch (VerdictOf(check)) {
    case PageVerdict::Unique:
    case PageVerdict::Clear:
      return true;
    case PageVerdict::Ambiguous:
      // The field acts as an upper limit: at 2, a page settled by two clues passes and one needing
      // three does not.
      return solutions.clues && static_cast<int>(solutions.clues->size()) <= choice.fewestClues;
    default:
      return false;
  }
}

int EmptyPages(const PuzzleBook& book) {
  int empty = 0;
  for (int page = 1; page <= kPages; ++page) empty += IsEmptyPage(book, page);
  return empty;
}

}  // namespace

ClearSelection FillWithClearQuotations(PuzzleBook& book, const std::vector<Quotation>& quotations,
                                       const CheckResources& resources, const ClearChoice& choice,
                                       RandomGenerator& random, Clock& clock) {
  ClearSelection selection;
  SolveOptions options;
  // Clues are sought only where they may let a page in.
  options.findClues = choice.fewestClues > 0;
  for (const Quotation& quotation : quotations) {
    // FillEmptyPages is asked for its first filled page below, so there must be an empty one left.
    if (EmptyPages(book) == 0) break;
    ++selection.examined;
    const PuzzleBook before = book;
    const FilledPage page = FillEmptyPages(book, {quotation}, random, clock).front();
    const PageCheck check = JudgePage(book, page.page, resources.list, *resources.model, options);
    if (IsGood(check, choice)) {
      selection.filled.push_back(page);
    } else {
      // Only the book is restored; the random generator is not wound back, so a refused quotation
      // can still affect how later ones are enciphered.
      book = before;
    }
  }
  return selection;
}

}  // namespace glimwork::glimbook
