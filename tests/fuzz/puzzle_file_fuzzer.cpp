// Arbitrary bytes as a puzzle file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "book/puzzle_book.h"
#include "book/puzzle_file.h"
#include "fuzz_check.h"

using namespace glimwork;

namespace {

template <typename Visit>
void ForEachLine(const PuzzleBook& book, Visit&& visit) {
  for (int page = 1; page <= kPages; ++page) {
    for (int line = 1; line <= kLinesPerPage; ++line) {
      visit(book.SolutionLines[page][line], book.CipherLines[page][line]);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  PuzzleBook book;
  try {
    ReadPuzzleFile(content, book);
  } catch (const FatalFailure& failure) {
    fuzz::RequireShortInput(failure);
    return 0;
  }
  ForEachLine(book, [](const std::string& solution, const std::string& cipher) {
    fuzz::Require(solution.size() == kLineLength && cipher.size() == kLineLength,
                  "every line read is 34 characters long");
  });
  // Every book the reader accepts is saved and read again as itself, so
  // nothing is lost or shifted from one run to the next.
  PuzzleBook again;
  ReadPuzzleFile(PuzzleFileText(book), again);
  fuzz::Require(again.SolutionLines == book.SolutionLines && again.CipherLines == book.CipherLines,
                "a saved book reads back as it was");
  // A carriage return written over one character of a saved line, before
  // another character or before the line end, is a blank in that line alone:
  // it neither splits the line nor moves the later ones.
  const std::size_t lineIndex = size % (2 * kPages * kLinesPerPage);
  const std::size_t column = (size / 7) % kLineLength;
  std::string text = PuzzleFileText(book);
  text[lineIndex * (kLineLength + 2) + column] = '\r';
  PuzzleBook withReturn;
  ReadPuzzleFile(text, withReturn);
  PuzzleBook::PageLines& lines =
      lineIndex < kPages * kLinesPerPage ? book.SolutionLines : book.CipherLines;
  const std::size_t onPage = lineIndex % (kPages * kLinesPerPage);
  lines[static_cast<int>(onPage / kLinesPerPage) + 1][static_cast<int>(onPage % kLinesPerPage) + 1]
       [column] = ' ';
  fuzz::Require(
      withReturn.SolutionLines == book.SolutionLines && withReturn.CipherLines == book.CipherLines,
      "a carriage return inside a line is a blank in that line alone");
  return 0;
}
