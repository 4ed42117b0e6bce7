#pragma once

#include <string>
#include <vector>

#include "glimbook/paper_size.h"
#include "glimbook/printable_puzzles.h"

namespace glimwork::glimbook {

struct PdfRequest {
  std::string title;  // the heading and the document's title
  PaperSize paper;
  bool answers = true;
  bool clues = false;       // the clue letters under each puzzle (from its notes)
  bool difficulty = false;  // one to five stars beside each number (from its notes)
  bool grid = false;        // the 26 letters with a box under each, for the key
  int groups = 0;           // letters to a group of a patristocrat; 0 keeps the words
};

// The line for solvers under the heading of the first sheet.
inline constexpr const char* kSolverInstruction =
    "Each letter stands for another; find the quotation.";

// Whether puzzles are still legible on the paper (see IsLegibleSheet).
bool PaperHoldsAPuzzle(const PaperSize& paper);

// The puzzles typeset as a PDF document, returned whole: each cipher line
// large in DejaVu Sans Mono, a mark under each letter with room to write,
// attributions in clear, sheets filled with as many whole puzzles as they
// hold, numbered sheets, and the answers with their keys at the end. The
// font is embedded. Throws CommandFailure when the font is not installed,
// the paper is too small, or cairo or pango fails.
std::string PuzzlePdf(const std::vector<PrintablePuzzle>& puzzles, const PdfRequest& request);

}  // namespace glimwork::glimbook
