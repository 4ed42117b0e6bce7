/*
 * Gives each numbered line of a book its 34 blanks; index 0 stays as it was.
 */
#include "book/puzzle_book.h"

namespace glimwork {

void InitialiseBook(PuzzleBook& book) {
  for (int page = 1; page <= kPages; ++page) {
    for (int line = 1; line <= kLinesPerPage; ++line) {
      book.SolutionLines[page][line] = BlankLine;
      book.CipherLines[page][line] = BlankLine;
    }
  }
}

}  // namespace glimwork
