#include "glimbook/book_argument.h"
#include "glimbook/book_loading.h"
#include "glimbook/commands.h"
#include "glimbook/display_text.h"
#include "glimbook/html_page.h"
#include "glimbook/option_parser.h"
#include "glimbook/output_target.h"
#include "glimbook/page_selection.h"
#include "glimbook/printable_puzzles.h"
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
  const PageChoice pages = PagesOption(parsed);
  HtmlRequest request;
  request.title = ValidUtf8(parsed.Value("title").value_or(location.title));
  request.clues = parsed.Has("clues");
  request.difficulty = parsed.Has("difficulty");
  const OutputTarget target = ChooseOutput(parsed, location, ".html", "web page");

  const PuzzleBook book = LoadBook(location);
  const std::vector<PrintablePuzzle> puzzles = PrintablePuzzles(book, pages, streams);
  if (request.clues || request.difficulty) {
    const WordList list = ReadWordList(parsed.Value("words").value_or(kDefaultWordList));
    for (const PrintablePuzzle& puzzle : puzzles) {
      request.judgements.push_back(JudgePuzzle(book, puzzle.puzzle.page, list));
      if (request.clues && !request.judgements.back().settled) {
        Warn(streams, "page " + std::to_string(puzzle.puzzle.page) + ": no clue of up to " +
                          std::to_string(kMostHints) +
                          " letters found that leaves one answer (see glimbook check)");
      }
    }
  }
  WriteOutput(target, PuzzleHtml(puzzles, request), streams, "web page");
  return 0;
}

}  // namespace glimwork::glimbook
