#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "book/posix_file_store.h"
#include "book/puzzle_file.h"
#include "cipher/system_random.h"
#include "glimbook/book_argument.h"
#include "glimbook/book_loading.h"
#include "glimbook/command_errors.h"
#include "glimbook/commands.h"
#include "glimbook/option_parser.h"
#include "glimbook/quotation_filling.h"
#include "glimbook/quotation_reader.h"

namespace glimwork::glimbook {

namespace {

constexpr OptionSpec kAddOptions[] = {{"skip", 0, false}};

std::string ReadInput(const std::string& name, CommandStreams& streams) {
  if (name == "-") {
    std::ostringstream text;
    text << streams.in.rdbuf();
    if (streams.in.bad()) throw CommandFailure("cannot read standard input");
    return text.str();
  }
  std::ifstream file(name, std::ios::binary);
  if (!file) throw CommandFailure("cannot read " + name + ": " + std::strerror(errno));
  std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) throw CommandFailure("cannot read " + name + ": " + std::strerror(errno));
  return text;
}

// The quotations to add; a refused paragraph ends the command unless it is
// to be skipped.
std::vector<Quotation> AcceptedQuotations(const QuotationInput& input, bool skip,
                                          CommandStreams& streams) {
  for (const Refusal& refusal : input.refusals) {
    const std::string text =
        "paragraph " + std::to_string(refusal.paragraph) + ": " + refusal.reason;
    if (skip) {
      Warn(streams, text + "; skipped");
    } else {
      streams.err << "glimbook add: " << text << '\n';
    }
  }
  if (!input.refusals.empty() && !skip) {
    throw CommandFailure("nothing added (--skip leaves such paragraphs out)");
  }
  if (input.quotations.empty()) throw CommandFailure("nothing added: no quotation in the input");
  return input.quotations;
}

}  // namespace

int RunAdd(const std::vector<std::string>& arguments, CommandStreams& streams) {
  const ParsedArguments parsed = ParseArguments(arguments, kAddOptions);
  const std::vector<std::string>& operands = parsed.Operands(1, 2, "BOOK [FILE|-]");
  const BookLocation location = LocateBook(operands[0]);
  const std::string input = ReadInput(operands.size() > 1 ? operands[1] : "-", streams);
  const std::vector<Quotation> quotations =
      AcceptedQuotations(ReadQuotations(input), parsed.Has("skip"), streams);

  // The store holds the book's lock, the one the editor takes, from before
  // the book is read until it is saved, so no editor changes it in between.
  PosixFileStore store(location.directory);
  const std::string cause = store.LockBook(location.fileName);
  if (!cause.empty()) throw CommandFailure("cannot change " + location.shownName + ": " + cause);
  PuzzleBook book = LoadBookOrStartNew(store, location);
  SystemClock clock;
  MixingGenerator random;
  const std::vector<FilledPage> filled = FillEmptyPages(book, quotations, random, clock);

  BuildTemplateLines(book);
  const std::string failure = store.Replace(location.fileName, PuzzleFileText(book));
  if (!failure.empty()) throw CommandFailure("cannot save " + location.shownName + ": " + failure);
  for (const FilledPage& page : filled) {
    streams.out << "page " << page.page << ": paragraph " << page.paragraph << '\n';
  }
  return 0;
}

}  // namespace glimwork::glimbook
