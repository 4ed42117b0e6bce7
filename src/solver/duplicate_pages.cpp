/*
 * Boils each page's solution down to one text with single blanks, then compares the texts
 * pairwise, so that each page lists its doubles.
 */
#include "solver/duplicate_pages.h"

namespace glimwork {

std::string SolutionText(const PuzzleBook& book, int page) {
  std::string text;
  for (int line = 1; line <= kLinesPerPage; ++line) {
    // The blank added here parts a line's last word from the next line's first; the test below
    // drops it after another blank or at the start.
    for (char c : book.SolutionLines[page][line] + ' ') {
      if (c == ' ' && (text.empty() || text.back() == ' ')) continue;
      text += c;
    }
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::array<std::vector<int>, kPages + 1> DuplicatePages(const PuzzleBook& book) {
  std::array<std::string, kPages + 1> texts;
  for (int page = 1; page <= kPages; ++page) texts[page] = SolutionText(book, page);
  std::array<std::vector<int>, kPages + 1> duplicates;
  for (int page = 1; page <= kPages; ++page) {
    for (int other = 1; other <= kPages; ++other) {
      if (other != page && !texts[page].empty() && texts[page] == texts[other]) {
        duplicates[page].push_back(other);
      }
    }
  }
  return duplicates;
}

}  // namespace glimwork
