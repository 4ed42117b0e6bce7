#include <ostream>

#include "book/posix_file_store.h"
#include "book/puzzle_file.h"
#include "book/quoted_text.h"
#include "cipher/system_random.h"
#include "glimbook/book_argument.h"
#include "glimbook/book_loading.h"
#include "glimbook/command_errors.h"
#include "glimbook/commands.h"
#include "glimbook/file_saving.h"
#include "glimbook/held_signals.h"
#include "glimbook/input_reading.h"
#include "glimbook/option_parser.h"
#include "glimbook/quotation_filling.h"
#include "glimbook/quotation_reader.h"

namespace glimwork::glimbook {

namespace {

constexpr KnownOption kAddOptions[] = {{"skip", 0, false}};

std::string RefusalText(const Refusal& refusal) {
  return "paragraph " + std::to_string(refusal.paragraph) + ": " + refusal.reason;
}

// The quotations to add. A refused paragraph ends the command unless it is
// to be skipped: one line for each, the last saying that nothing was added.
std::vector<Quotation> AcceptedQuotations(const QuotationInput& input, bool skip,
                                          CommandStreams& streams) {
  if (skip) {
    for (const Refusal& refusal : input.refusals) Warn(streams, RefusalText(refusal) + "; skipped");
  } else if (!input.refusals.empty()) {
    for (std::size_t i = 0; i + 1 < input.refusals.size(); ++i) {
      streams.err << "glimbook add: " << RefusalText(input.refusals[i]) << '\n';
    }
    throw CommandFailure(RefusalText(input.refusals.back()) +
                         "; nothing added (--skip leaves such paragraphs out)");
  }
  if (input.quotations.empty()) throw CommandFailure("nothing added: no quotation in the input");
  return input.quotations;
}

// The pages filled, once the book is saved. A failure to tell them says
// that the book was saved, so that a script does not add the same again.
void TellFilledPages(const std::vector<FilledPage>& filled, const BookLocation& location,
                     CommandStreams& streams) {
  for (const FilledPage& page : filled) {
    streams.out << "page " << page.page << ": paragraph " << page.paragraph << '\n';
  }
  if (const std::string cause = OutputFailure(streams); !cause.empty()) {
    throw OutputFailed(Quoted(location.shownName) +
                       " was saved, but the list of filled pages could not be written: " + cause);
  }
}

}  // namespace

int RunAdd(const std::vector<std::string>& arguments, CommandStreams& streams) {
  const ParsedArguments parsed = ParseArguments(arguments, kAddOptions);
  const std::vector<std::string>& operands = parsed.Operands(1, 2, "BOOK [FILE|-]");
  const BookLocation location = LocateBook(operands[0]);
  const std::string input = ReadInput(operands.size() > 1 ? operands[1] : "-", streams.in);
  const std::vector<Quotation> quotations =
      AcceptedQuotations(ReadQuotations(input), parsed.Has("skip"), streams);

  std::vector<FilledPage> filled;
  {
    // From the lock to its release nothing waits, so the ending signals
    // wait instead: neither a temporary file nor the lock file is left.
    const HeldSignals held;
    // The store holds the book's lock, the one the editor takes, from
    // before the book is read until it is saved, so no editor changes it
    // in between.
    PosixFileStore store(location.directory);
    const std::string cause = store.LockBook(location.fileName);
    if (!cause.empty()) {
      throw CommandFailure("cannot change " + Quoted(location.shownName) + ": " + cause);
    }
    PuzzleBook book = LoadBookOrStartNew(store, location);
    SystemClock clock;
    MixingGenerator random;
    filled = FillEmptyPages(book, quotations, random, clock);

    BuildTemplateLines(book);
    const std::string failure = ReplaceWhole(store, location.fileName, PuzzleFileText(book));
    if (!failure.empty()) {
      throw CommandFailure("cannot save " + Quoted(location.shownName) + ": " + failure);
    }
  }
  TellFilledPages(filled, location, streams);
  return 0;
}

}  // namespace glimwork::glimbook
