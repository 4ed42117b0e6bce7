/*
 * Writes a book's puzzles to the output stream as plain text, then, with --answers, their
 * solutions and keys. RunText reads the options, loads the book and collects the puzzles once;
 * both sections walk that same list, so they agree in order and numbering.
 */
#include <ostream>

#include "glimbook/book_argument.h"
#include "glimbook/book_loading.h"
#include "glimbook/commands.h"
#include "glimbook/option_parser.h"
#include "glimbook/page_selection.h"
#include "glimbook/printable_puzzles.h"

namespace glimwork::glimbook {

namespace {

constexpr KnownOption kTextOptions[] = {{"pages", 0, true}, {"answers", 0, false}};

void WritePuzzle(std::ostream& out, const PrintablePuzzle& puzzle) {
  out << "Puzzle " << puzzle.number << "\n\n";
  for (const PuzzleLine& line : puzzle.puzzle.lines) out << line.cipher << '\n';
  for (const std::string& attribution : puzzle.puzzle.attributions) out << attribution << '\n';
  out << '\n';
}

void WriteAnswer(std::ostream& out, const PrintablePuzzle& puzzle) {
  out << "Puzzle " << puzzle.number << "\n\n";
  for (const PuzzleLine& line : puzzle.puzzle.lines) out << line.solution << '\n';
  for (const std::string& attribution : puzzle.puzzle.attributions) out << attribution << '\n';
  // Both labels are padded to eight characters, so in a fixed-width font the two alphabets line up
  // column by column.
  out << "\nPlain:  " << puzzle.plainAlphabet << "\nCipher: " << puzzle.cipherAlphabet << "\n\n";
}

}  // namespace

int RunText(const std::vector<std::string>& arguments, CommandStreams& streams) {
  const ParsedArguments parsed = ParseArguments(arguments, kTextOptions);
  // front() relies on Operands to return one entry, both the least and the most asked for here.
  const BookLocation location = LocateBook(parsed.Operands(1, 1, "BOOK").front());
  // The page list is read before the book is loaded, so an error in it costs no loading.
  const PageChoice pages = PagesOption(parsed);
  const PuzzleBook book = LoadBook(location);
  const std::vector<PrintablePuzzle> puzzles = PrintablePuzzles(book, pages, streams);
  for (const PrintablePuzzle& puzzle : puzzles) WritePuzzle(streams.out, puzzle);
  if (parsed.Has("answers")) {
    streams.out << "Answers\n\n";
    for (const PrintablePuzzle& puzzle : puzzles) WriteAnswer(streams.out, puzzle);
  }
  return 0;
}

}  // namespace glimwork::glimbook
