#include "glimbook/book_argument.h"
#include "glimbook/book_loading.h"
#include "glimbook/commands.h"
#include "glimbook/display_text.h"
#include "glimbook/option_parser.h"
#include "glimbook/output_target.h"
#include "glimbook/page_selection.h"
#include "glimbook/paper_size.h"
#include "glimbook/pdf_document.h"
#include "glimbook/printable_puzzles.h"

namespace glimwork::glimbook {

namespace {

constexpr OptionSpec kPdfOptions[] = {
    {"output", 'o', true}, {"paper", 0, true}, {"pages", 0, true}, {"no-answers", 0, false}};

}  // namespace

int RunPdf(const std::vector<std::string>& arguments, CommandStreams& streams) {
  const ParsedArguments parsed = ParseArguments(arguments, kPdfOptions);
  const BookLocation location = LocateBook(parsed.Operands(1, 1, "BOOK").front());
  const PageChoice pages = PagesOption(parsed);
  const std::optional<std::string> paper = parsed.Value("paper");
  PdfRequest request{ValidUtf8(location.title), paper ? PaperNamed(*paper) : SystemPaper(),
                     !parsed.Has("no-answers")};

  const OutputTarget target = ChooseOutput(parsed, location, ".pdf", "PDF");

  const PuzzleBook book = LoadBook(location);
  const std::vector<PrintablePuzzle> puzzles = PrintablePuzzles(book, pages, streams);
  const std::string pdf = PuzzlePdf(puzzles, request);
  WriteOutput(target, pdf, streams, "PDF");
  return 0;
}

}  // namespace glimwork::glimbook
