/*
 * Strips a puzzle's cipher to its letters and lays them out again in even groups, the last one
 * possibly shorter.
 */
#include "glimbook/patristocrat.h"

#include "book/puzzle_book.h"

namespace glimwork::glimbook {

std::vector<std::string> LetterGroups(const PagePuzzle& puzzle, int group) {
  const std::size_t size = static_cast<std::size_t>(group);
  // Each group but the last needs a blank after it: with 34 columns and groups of 5, 35 / 6 gives
  // 5 groups, 29 columns wide.
  const std::size_t groupsPerLine = (kLineLength + 1) / (size + 1);
  std::string letters;
  for (const PuzzleLine& line : puzzle.lines) {
    for (char c : line.cipher) {
      if (IsLetter(static_cast<unsigned char>(c))) letters += c;
    }
  }
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < letters.size(); at += size) {
    if ((at / size) % groupsPerLine == 0) {
      lines.emplace_back();
    } else {
      lines.back() += ' ';
    }
    lines.back() += letters.substr(at, size);
  }
  return lines;
}

}  // namespace glimwork::glimbook
