#pragma once

#include <string>
#include <vector>

#include "book/puzzle_book.h"

namespace glimwork {

// The two print sizes: normal size spaces the characters out on 78 columns,
// double width prints them as they stand on 40 columns.
enum class PrintSize { Normal, DoubleWide };

// What a print key prints of the page: the solution, the cipher, or each
// solution line above its cipher line.
enum class PrintSelection { SolutionOnly, CipherOnly, SolutionAndCipher };

// Every printed line of a hardcopy of the book's page `page`, in the order
// they go to the printer, each without its CR LF. In normal size a line that
// is not empty is given from printer column 2 on: the way there (a blank,
// nothing, or CR LF and a blank) depends on where the printer stands when it
// is sent. The first line is the one that tries the printer.
std::vector<std::string> HardcopyLines(const PuzzleBook& book, int page, PrintSelection selection,
                                       PrintSize size);

}  // namespace glimwork
