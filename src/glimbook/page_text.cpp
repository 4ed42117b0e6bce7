/*
 * Turns a page of the book into the puzzle shown to a reader, and counts its letters. Both jobs
 * skip the same lines by asking IsAttribution, so the count matches the lines to solve.
 */
#include "glimbook/page_text.h"

#include "cipher/page_cipher_check.h"
#include "glimbook/display_text.h"

namespace glimwork::glimbook {

std::string TrimmedLine(const std::string& line) {
  const std::size_t last = line.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : line.substr(0, last + 1);
}

PagePuzzle PuzzleOfPage(const PuzzleBook& book, int page) {
  PagePuzzle puzzle;
  puzzle.page = page;
  for (int line = 1; line <= kLinesPerPage; ++line) {
    const std::string& solution = book.SolutionLines[page][line];
    if (IsAttribution(solution)) {
      puzzle.attributions.push_back(DisplayText(TrimmedLine(solution)));
    } else {
      // Text and cipher of a line are stored as a pair, even when blank, so they stay aligned.
      puzzle.lines.push_back({DisplayText(TrimmedLine(solution)),
                              DisplayText(TrimmedLine(book.CipherLines[page][line]))});
    }
  }
  const auto blank = [](const PuzzleLine& line) {
    return line.solution.empty() && line.cipher.empty();
  };
  while (!puzzle.lines.empty() && blank(puzzle.lines.back())) puzzle.lines.pop_back();
  while (!puzzle.lines.empty() && blank(puzzle.lines.front())) {
    puzzle.lines.erase(puzzle.lines.begin());
  }
  return puzzle;
}

int LettersToSolve(const PuzzleBook& book, int page) {
  int letters = 0;
  for (int line = 1; line <= kLinesPerPage; ++line) {
    const std::string& solution = book.SolutionLines[page][line];
    if (IsAttribution(solution)) continue;
    for (char c : solution) letters += IsLetter(static_cast<unsigned char>(c)) ? 1 : 0;
  }
  return letters;
}

}  // namespace glimwork::glimbook
