/*
 * Makes a web page from a book in one straight pass. The arguments, the sheet choices and the
 * output target are settled first, so a mistake there is reported before the book is loaded. Then
 * the chosen puzzles are taken from the book, judged if clues or difficulty call for it, and
 * written out as the last step. Failures leave as exceptions, and 0 is returned only at the end.
 */
#include "glimbook/book_argument.h"
#include "glimbook/book_loading.h"
#include "glimbook/commands.h"
#include "glimbook/html_page.h"
#include "glimbook/option_parser.h"
#include "glimbook/output_target.h"
#include "glimbook/printable_puzzles.h"
#include "glimbook/sheet_options.h"
#include "glimbook/word_list_file.h"

namespace glimwork::glimbook {

namespace {

constexpr KnownOption kHtmlOptions[] = {{"output", 'o', true},    {"pages", 0, true},
                                        {"title", 0, true},       {"clues", 0, false},
                                        {"difficulty", 0, false}, {"words", 0, true}};

}  // namespace

int RunHtml(const std::vector<std::string>& arguments, CommandStreams& streams) {
  const ParsedArguments parsed = ParseArguments(arguments, kHtmlOptions);
  const BookLocation location = LocateBook(parsed.Operands(1, 1, "BOOK").front());
  // The same choices as pdf, read by the same rule: a title without
  // control characters, no empty one, no --words without a use for it.
  const SheetChoices choices = ReadSheetChoices(parsed, location.title);
  HtmlRequest request;
  request.title = choices.title;
  request.clues = choices.clues;
  request.difficulty = choices.difficulty;
  const OutputTarget target = ChooseOutput(parsed, location, ".html", "web page");

  const PuzzleBook book = LoadBook(location);
  const std::vector<PrintablePuzzle> puzzles = PrintablePuzzles(book, choices.pages, streams);
  // The word list is read once, before the loop, and only when some choice needs it, so a plain
  // page does not depend on a word list.
  if (choices.NeedsNotes()) {
    const WordList list = ReadWordList(choices.words);
    for (const PrintablePuzzle& puzzle : puzzles) {
      request.judgements.push_back(JudgePuzzle(book, puzzle.puzzle.page, list));
      // back() is the judgement just made for this puzzle. An unsettled one matters only if clues
      // were asked for; it brings a warning and the page is still made, with status 0.
      if (request.clues && !request.judgements.back().settled) {
        Warn(streams, "page " + std::to_string(puzzle.puzzle.page) + ": no clue of up to " +
                          std::to_string(kMostHints) +
                          " letters found that leaves one answer (see glimbook check)");
      }
    }
  }
  // PuzzleHtml builds the whole page in memory before WriteOutput is entered, so an exception
  // while building it comes before any of it is handed over for writing.
  WriteOutput(target, PuzzleHtml(puzzles, request), streams, "web page");
  return 0;
}

}  // namespace glimwork::glimbook
