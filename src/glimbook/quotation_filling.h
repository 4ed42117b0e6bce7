#pragma once

#include <vector>

#include "book/puzzle_book.h"
#include "cipher/random_source.h"
#include "glimbook/quotation_reader.h"

namespace glimwork::glimbook {

struct FilledPage {
  int page = 0;
  int paragraph = 0;
};

// Whether all six solution lines of the page are blank.
bool IsEmptyPage(const PuzzleBook& book, int page);

// Puts each quotation on the next empty page, in order, and enciphers the
// page with a fresh key as F10 does; an attribution line keeps a blank
// cipher line, as the editor keeps it. All or nothing: throws
// CommandFailure, leaving the book as it was, when the book has too few
// empty pages.
std::vector<FilledPage> FillEmptyPages(PuzzleBook& book, const std::vector<Quotation>& quotations,
                                       RandomGenerator& random, Clock& clock);

}  // namespace glimwork::glimbook
