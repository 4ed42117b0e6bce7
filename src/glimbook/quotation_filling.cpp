/*
 * Places quotations on the empty pages of a book and enciphers each page as it is filled. The
 * empty pages are collected and counted before anything is changed, then quotation and page are
 * paired by position.
 */
#include "glimbook/quotation_filling.h"

#include "cipher/page_cipher.h"
#include "glimbook/command_errors.h"

namespace glimwork::glimbook {

namespace {

// "no empty page", "1 quotation", "23 empty pages".
std::string Counted(std::size_t count, const std::string& thing) {
  if (count == 0) return "no " + thing;
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

}  // namespace

// Looks at the solution lines only; pages and lines are counted from 1.
bool IsEmptyPage(const PuzzleBook& book, int page) {
  for (int line = 1; line <= kLinesPerPage; ++line) {
    if (book.SolutionLines[page][line].find_first_not_of(' ') != std::string::npos) return false;
  }
  return true;
}

std::vector<FilledPage> FillEmptyPages(PuzzleBook& book, const std::vector<Quotation>& quotations,
                                       RandomGenerator& random, Clock& clock) {
  std::vector<int> empty;
  for (int page = 1; page <= kPages; ++page) {
    if (IsEmptyPage(book, page)) empty.push_back(page);
  }
  // Checked before the first line is stored, so this failure leaves the book untouched.
  if (empty.size() < quotations.size()) {
    throw CommandFailure("nothing added: the book has " + Counted(empty.size(), "empty page") +
                         " for " + Counted(quotations.size(), "quotation"));
  }
  std::vector<FilledPage> filled;
  for (std::size_t i = 0; i < quotations.size(); ++i) {
    const int page = empty[i];
    for (int line = 1; line <= kLinesPerPage; ++line) {
      const std::size_t index = static_cast<std::size_t>(line - 1);
      const std::vector<std::string>& lines = quotations[i].lines;
      // Lines past the end of the quotation are stored too, as blanks: with four lines of text,
      // the fifth line takes index 4 and becomes empty.
      std::string text = index < lines.size() ? lines[index] : "";
      // Brings every stored line to exactly kLineLength; a longer text would be cut here.
      text.resize(kLineLength, ' ');
      book.SolutionLines[page][line] = std::move(text);
    }
    // Runs after the whole page is stored, as it works on the page in the book.
    EncipherPage(book, page, random, clock);
    filled.push_back({page, quotations[i].paragraph});
  }
  return filled;
}

}  // namespace glimwork::glimbook
