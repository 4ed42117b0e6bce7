/*
 * Runs the check of one book, from argument list to exit status. Options and the BOOK operand are
 * parsed and tested first, then the book, word list and model are read, and only then are the
 * chosen pages checked and reported as text or JSON. Bad options leave as UsageError, while input
 * that cannot be read is reported here and ends the run.
 */
#include <charconv>
#include <ostream>

#include "book/quoted_text.h"
#include "glimbook/book_argument.h"
#include "glimbook/book_loading.h"
#include "glimbook/check_options.h"
#include "glimbook/check_report.h"
#include "glimbook/command_errors.h"
#include "glimbook/commands.h"
#include "glimbook/option_parser.h"
#include "glimbook/page_selection.h"
#include "solver/book_check.h"

namespace glimwork::glimbook {

namespace {

constexpr KnownOption kCheckOptions[] = {
    {"pages", 0, true},  {"words", 0, true},  {"model", 0, true},
    {"margin", 0, true}, {"format", 0, true}, {"search-limit", 0, true},
};

std::int64_t ParseSearchLimit(const std::string& text) {
  std::int64_t limit = 0;
  // from_chars stops at the first character it cannot use, so the end test refuses "10x". Empty
  // text, or a number too large for 64 bits, sets the error instead.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
  if (error != std::errc() || end != text.data() + text.size() || limit < 1) {
    throw UsageError("--search-limit: " + Quoted(text) + " is not a whole number above 0");
  }
  return limit;
}

}  // namespace

int RunCheck(const std::vector<std::string>& arguments, CommandStreams& streams) {
  const ParsedArguments parsed = ParseArguments(arguments, kCheckOptions);
  const BookLocation location = LocateBook(parsed.Operands(1, 1, "BOOK").front());
  const std::vector<int> pages =
      parsed.Has("pages") ? ParsePageSelection(*parsed.Value("pages")) : AllPages();
  const std::string format = parsed.Value("format").value_or("text");
  if (format != "text" && format != "json") {
    throw UsageError("--format: " + Quoted(format) + " is neither text nor json");
  }
  SolveOptions options;
  // Without the option, the default budget of SolveOptions stands; the same goes for the margin.
  if (parsed.Has("search-limit")) options.budget = ParseSearchLimit(*parsed.Value("search-limit"));
  if (parsed.Has("margin")) options.margin = ParseMargin(*parsed.Value("margin"));

  // A book, a word list or a model that cannot be read is not a finding
  // about the puzzles, whose failures are status 1.
  PuzzleBook book;
  // Declared outside the try because CheckBook still works on the list and model it owns.
  std::unique_ptr<CheckResources> resources;
  try {
    book = LoadBook(location);
    resources = ReadCheckResources(parsed);
  } catch (const CommandFailure& failure) {
    streams.err << "glimbook check: " << failure.what() << '\n';
    return kExitUsage;
  }

  const BookCheck check =
      CheckBook(book, pages, resources->list, *resources->model, options, HelpersOf(parsed));
  streams.out << (format == "json" ? CheckReportJson(location.title, check)
                                   : CheckReportText(check));
  return check.AllSound() ? 0 : kExitFailure;
}

}  // namespace glimwork::glimbook
