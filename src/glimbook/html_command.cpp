#include "glimbook/book_argument.h"
#include "glimbook/book_loading.h"
#include "glimbook/commands.h"
#include "glimbook/html_page.h"
#include "glimbook/option_parser.h"
#include "glimbook/output_target.h"
#include "glimbook/printable_puzzles.h"
#include "glimbook/sheet_options.h"

namespace glimwork::glimbook {

namespace {

constexpr KnownOption kHtmlOwnOptions[] = {{"output", 'o', true}};
constexpr auto kHtmlOptions = WithSheetOptions(kHtmlOwnOptions);

}  // namespace

int RunHtml(const std::vector<std::string>& arguments, CommandStreams& streams) {
  const ParsedArguments parsed = ParseArguments(arguments, kHtmlOptions);
  const BookLocation location = LocateBook(parsed.Operands(1, 1, "BOOK").front());
  const SheetChoices choices = ReadSheetChoices(parsed, location.title);
  const HtmlRequest request{choices.title, choices.clues, choices.difficulty};
  const OutputTarget target = ChooseOutput(parsed, location, ".html", "web page");

  const PuzzleBook book = LoadBook(location);
  std::vector<PrintablePuzzle> puzzles = PrintablePuzzles(book, choices.pages, streams);
  AttachNotes(puzzles, book, choices, streams);
  WriteOutput(target, PuzzleHtml(puzzles, request), streams, "web page");
  return 0;
}

}  // namespace glimwork::glimbook
