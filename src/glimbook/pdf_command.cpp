#include <glib.h>
#include <sys/stat.h>

#include <ostream>

#include "book/quoted_text.h"
#include "glimbook/book_argument.h"
#include "glimbook/book_loading.h"
#include "glimbook/command_errors.h"
#include "glimbook/commands.h"
#include "glimbook/option_parser.h"
#include "glimbook/page_selection.h"
#include "glimbook/paper_size.h"
#include "glimbook/pdf_document.h"
#include "glimbook/pdf_output.h"
#include "glimbook/printable_puzzles.h"

namespace glimwork::glimbook {

namespace {

constexpr OptionSpec kPdfOptions[] = {
    {"output", 'o', true}, {"paper", 0, true}, {"pages", 0, true}, {"no-answers", 0, false}};

// A name of the file system as text that a PDF can hold.
std::string ValidUtf8(const std::string& text) {
  gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
  std::string result(valid);
  g_free(valid);
  return result;
}

// Whether two paths name one file (after links), such as a PDF about to be
// written over the book it was made from.
bool SameFile(const std::string& one, const std::string& other) {
  struct stat a;
  struct stat b;
  return stat(one.c_str(), &a) == 0 && stat(other.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

}  // namespace

int RunPdf(const std::vector<std::string>& arguments, CommandStreams& streams) {
  const ParsedArguments parsed = ParseArguments(arguments, kPdfOptions);
  const BookLocation location = LocateBook(parsed.Operands(1, 1, "BOOK").front());
  const PageChoice pages = PagesOption(parsed);
  const std::optional<std::string> paper = parsed.Value("paper");
  const std::optional<std::string> output = parsed.Value("output");
  if (output && output->empty()) throw UsageError("option --output needs a file name");
  PdfRequest request{ValidUtf8(location.title), paper ? PaperNamed(*paper) : SystemPaper(),
                     !parsed.Has("no-answers")};

  const bool toStandardOutput = output == "-";
  const std::string target = output ? *output : location.Beside(".pdf");
  if (!toStandardOutput && SameFile(target, location.path())) {
    throw CommandFailure("the PDF would replace the book itself: " + Quoted(target));
  }

  const PuzzleBook book = LoadBook(location);
  const std::vector<PrintablePuzzle> puzzles = PrintablePuzzles(book, pages, streams);
  const std::string pdf = PuzzlePdf(puzzles, request);
  if (toStandardOutput) {
    streams.out.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
    if (const std::string cause = OutputFailure(streams); !cause.empty()) {
      throw OutputFailed("cannot write the PDF to standard output: " + cause);
    }
    return 0;
  }
  WritePdfFile(target, pdf);
  return 0;
}

}  // namespace glimwork::glimbook
