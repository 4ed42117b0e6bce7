#pragma once

#include <string>
#include <vector>

#include "book/puzzle_book.h"

namespace glimwork::glimbook {

// A line without its trailing blanks.
std::string TrimmedLine(const std::string& line);

// One line of a puzzle as it is shown, in UTF-8: its text and its cipher.
struct PuzzleLine {
  std::string solution;  // trailing blanks removed
  std::string cipher;    // trailing blanks removed
};

// A page as a puzzle: the lines to solve, from the first line with text to
// the last (blank lines between them kept, attribution lines left out), and
// the attribution lines, in clear.
struct PagePuzzle {
  int page = 0;
  std::vector<PuzzleLine> lines;
  std::vector<std::string> attributions;
};

PagePuzzle PuzzleOfPage(const PuzzleBook& book, int page);

// The letters to solve on a page: those of its lines that are not
// attributions.
int LettersToSolve(const PuzzleBook& book, int page);

}  // namespace glimwork::glimbook
