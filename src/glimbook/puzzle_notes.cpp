/*
 * Reduces the check's judgement of one page to the clues and difficulty a sheet can print.
 */
#include "glimbook/puzzle_notes.h"

#include "solver/book_check.h"

namespace glimwork::glimbook {

PuzzleNotes NotesFor(const PuzzleBook& book, int page, const CheckResources& check) {
  const PageCheck judged = JudgePage(book, page, check.list, *check.model, SolveOptions{});
  PuzzleNotes notes;
  // Without solutions there is nothing to grade, so the level keeps its default of 1.
  if (!judged.solutions) {
    notes.unsettled = true;
    return notes;
  }
  const PageSolutions& solutions = *judged.solutions;
  notes.level = solutions.difficulty;
  if (solutions.clues) {
    for (const Hint& hint : *solutions.clues) notes.clues.push_back({hint.cipher, hint.plain});
  }
  // A page that is not sound still counts as settled when clues were found.
  notes.unsettled = !judged.IsSound() && !solutions.clues;
  return notes;
}

}  // namespace glimwork::glimbook
