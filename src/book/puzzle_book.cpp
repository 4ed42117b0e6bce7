#include "book/puzzle_book.h"

namespace glimwork {

void InitialiseBook(PuzzleBook& book) {
  for (int page = 1; page <= kPages; ++page) {
    for (int line = 1; line <= kLinesPerPage; ++line) {
      book.SolutionLines[page][line] = book.BlankLine;
      book.CipherLines[page][line] = book.BlankLine;
    }
  }
}

}  // namespace glimwork
