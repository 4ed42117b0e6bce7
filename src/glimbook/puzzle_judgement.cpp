/*
 * Condenses the solver's result for one page into a difficulty and the clues that settle it.
 */
#include "glimbook/puzzle_judgement.h"

#include "solver/page_solutions.h"

namespace glimwork::glimbook {

PuzzleJudgement JudgePuzzle(const PuzzleBook& book, int page, const WordList& list) {
  const PageSolutions solutions = SolvePage(book, page, list, SolveOptions{});
  PuzzleJudgement judgement;
  judgement.difficulty = solutions.difficulty;
  if (solutions.verdict == SolutionVerdict::Unique) return judgement;
  // Several readings with hints count as settled; every other verdict but Unique leaves the clues
  // empty.
  judgement.settled = solutions.verdict == SolutionVerdict::Several && solutions.hints;
  if (judgement.settled) judgement.clues = *solutions.hints;
  return judgement;
}

}  // namespace glimwork::glimbook
