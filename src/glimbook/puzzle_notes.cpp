#include "glimbook/puzzle_notes.h"

#include "solver/page_solutions.h"

namespace glimwork::glimbook {

PuzzleNotes NotesFor(const PuzzleBook& book, int page, const WordList& words) {
  const PageSolutions solutions = SolvePage(book, page, words, SolveOptions{});
  PuzzleNotes notes;
  notes.level = solutions.difficulty;
  if (solutions.hints) {
    for (const Hint& hint : *solutions.hints) notes.clues.push_back({hint.cipher, hint.plain});
  }
  notes.unsettled = solutions.verdict != SolutionVerdict::Unique && !solutions.hints;
  return notes;
}

}  // namespace glimwork::glimbook
