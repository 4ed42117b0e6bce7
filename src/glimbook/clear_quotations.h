#pragma once

#include <vector>

#include "book/puzzle_book.h"
#include "cipher/random_source.h"
#include "glimbook/quotation_filling.h"
#include "glimbook/quotation_reader.h"
#include "solver/check_resources.h"

namespace glimwork::glimbook {

// What --only-clear takes: quotations whose page would be unique or clear,
// or settled by at most `clues` clue letters, within the difficulty range.
struct ClearChoice {
  int fewestClues = 0;
  int easiest = 1;
  int hardest = 5;
};

struct ClearSelection {
  std::vector<FilledPage> filled;
  // Quotations looked at; the rest were not, the book being full.
  int examined = 0;
};

// Puts the quotations one by one on the book's next empty page,
// enciphered as FillEmptyPages does, and keeps each whose page the check
// finds good by `choice`; a page not kept is left empty again. Stops when
// the book is full.
ClearSelection FillWithClearQuotations(PuzzleBook& book, const std::vector<Quotation>& quotations,
                                       const CheckResources& resources, const ClearChoice& choice,
                                       RandomGenerator& random, Clock& clock);

}  // namespace glimwork::glimbook
