/*
 * Runs the command that makes a PDF of a book's puzzles. Options, output target and paper are
 * settled first, so a mistake in them ends the command before the book is loaded. The puzzles are
 * then gathered, given their notes and rendered in memory as one string. That string is written
 * only if the libraries left no message behind, so a failed rendering does not touch the target.
 */
#include <unistd.h>

#include <charconv>
#include <cmath>

#include "book/quoted_text.h"
#include "glimbook/book_argument.h"
#include "glimbook/book_loading.h"
#include "glimbook/command_errors.h"
#include "glimbook/commands.h"
#include "glimbook/library_messages.h"
#include "glimbook/option_parser.h"
#include "glimbook/output_target.h"
#include "glimbook/paper_size.h"
#include "glimbook/pdf_document.h"
#include "glimbook/printable_puzzles.h"
#include "glimbook/sheet_options.h"

namespace glimwork::glimbook {

namespace {

constexpr KnownOption kPdfOwnOptions[] = {{"output", 'o', true},
                                          {"paper", 0, true},
                                          {"no-answers", 0, false},
                                          {"grid", 0, false},
                                          {"groups", 0, true}};
constexpr auto kPdfOptions = WithSheetOptions(kPdfOwnOptions);

constexpr int kFewestInAGroup = 2;
constexpr int kMostInAGroup = 10;

// Gives 0 when the option is absent, a value that the option itself cannot give since it must be
// at least 2.
int ParseGroups(const std::optional<std::string>& text) {
  if (!text) return 0;
  int letters = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), letters);
  // The whole text must be a number: "5x" stops before its end and is refused, as are an empty
  // value, 1 and 11.
  if (error != std::errc() || end != text->data() + text->size() || letters < kFewestInAGroup ||
      letters > kMostInAGroup) {
    throw UsageError("--groups: " + Quoted(*text) + " is not a number of letters from " +
                     std::to_string(kFewestInAGroup) + " to " + std::to_string(kMostInAGroup));
  }
  return letters;
}

// Rounds to whole points for messages, so 595.28 is shown as 595.
std::string Points(double length) {
  return std::to_string(std::lround(length));
}

// The paper, refused when a puzzle on it would not be legible, naming the
// smallest of libpaper's papers that holds one.
PaperSize LegiblePaper(const std::optional<std::string>& name) {
  PaperSize paper = name ? PaperNamed(*name) : SystemPaper();
  if (PaperHoldsAPuzzle(paper)) return paper;
  const PaperSize* smallest = nullptr;
  const std::vector<PaperSize> papers = KnownPapers();
  for (const PaperSize& known : papers) {
    if (!PaperHoldsAPuzzle(known)) continue;
    // Smallest means least area, and the strict comparison keeps the first of equals. The pointer
    // stays valid because papers does not change after it is filled.
    if (smallest == nullptr || known.width * known.height < smallest->width * smallest->height) {
      smallest = &known;
    }
  }
  std::string text = "the paper " + Quoted(paper.name) + " (" + Points(paper.width) + " x " +
                     Points(paper.height) + " pt) is too small for a legible puzzle";
  if (smallest != nullptr) text += "; the smallest that works is " + Quoted(smallest->name);
  // A paper named on the command line is a usage error; one that came from the system's setting is
  // not, so it fails as a command failure.
  if (name) throw UsageError("--paper: " + text);
  throw CommandFailure(text);
}

// Whether the PDF would go to standard output that is a terminal, where
// its bytes mean nothing and may upset the terminal. Only the program's
// own standard output has a descriptor; a test's stream has none.
bool ToATerminal(const CommandStreams& streams) {
  return streams.outDevice != nullptr && isatty(STDOUT_FILENO) == 1;
}

}  // namespace

int RunPdf(const std::vector<std::string>& arguments, CommandStreams& streams) {
  // Comes before any other work, so that messages logged along the way are held rather than
  // printed.
  HoldLibraryMessages();
  const ParsedArguments parsed = ParseArguments(arguments, kPdfOptions);
  const BookLocation location = LocateBook(parsed.Operands(1, 1, "BOOK").front());
  const SheetChoices choices = ReadSheetChoices(parsed, location.title);
  const int groups = ParseGroups(parsed.Value("groups"));
  const OutputTarget target = ChooseOutput(parsed, location, ".pdf", "PDF");
  // Tested before the book is loaded, so a refused terminal costs no rendering.
  if (target.standardOutput && ToATerminal(streams)) {
    throw CommandFailure("will not write a PDF to a terminal (redirect it, or give -o FILE)");
  }
  // The values are matched to the request's fields by position, so their order has to follow its
  // declaration.
  PdfRequest request{choices.title,
                     LegiblePaper(parsed.Value("paper")),
                     !parsed.Has("no-answers"),
                     choices.clues,
                     choices.difficulty,
                     parsed.Has("grid"),
                     groups};

  const PuzzleBook book = LoadBook(location);
  std::vector<PrintablePuzzle> puzzles = PrintablePuzzles(book, choices.pages, streams);
  AttachNotes(puzzles, book, choices, streams);
  const std::string pdf = PuzzlePdf(puzzles, request);
  // A held warning counts as failure even though a string was returned, and the check has to stay
  // ahead of WriteOutput to keep a doubtful PDF from replacing an existing file.
  if (const std::optional<std::string> message = TakeLibraryMessage()) {
    throw CommandFailure("cannot make the PDF: " + *message);
  }
  WriteOutput(target, pdf, streams, "PDF");
  return 0;
}

}  // namespace glimwork::glimbook
