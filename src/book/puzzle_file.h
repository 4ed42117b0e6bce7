#pragma once

#include <string>
#include <string_view>

#include "book/puzzle_book.h"

namespace glimwork {

// The puzzle file's name for a book.
std::string PuzzleFileName(const std::string& fileStem);
// The blank form of a cipher line: each letter becomes "_", 34 characters.
std::string TemplateLineOf(const std::string& cipherLine);
// The whole puzzle file: solutions, ciphers, the blank form of each cipher
// and the six closing numbers.
std::string PuzzleFileText(const PuzzleBook& book);
// Fills the solution and cipher lines from a puzzle file's content, each
// line brought to 34 characters. Fatal "Input past end of file" when the
// data ends before 300 lines.
void ReadPuzzleFile(std::string_view content, PuzzleBook& book);

}  // namespace glimwork
