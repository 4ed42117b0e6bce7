#pragma once

#include <string>
#include <vector>

#include "glimbook/paper_size.h"
#include "glimbook/printable_puzzles.h"

namespace glimwork::glimbook {

struct PdfRequest {
  std::string title;  // the book's name: heading and document title
  PaperSize paper;
  bool answers = true;
};

// The puzzles typeset as a PDF document, returned whole: each cipher line
// large in DejaVu Sans Mono, a mark under each letter with room to write,
// attributions in clear, as many puzzles to a sheet as fit, numbered
// sheets, and the answers with their keys at the end. The font is embedded.
// Throws CommandFailure when the font is not installed or cairo fails.
std::string PuzzlePdf(const std::vector<PrintablePuzzle>& puzzles, const PdfRequest& request);

}  // namespace glimwork::glimbook
