#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <ostream>

#include "base/ending_signals.h"
#include "book/posix_file_store.h"
#include "book/puzzle_file.h"
#include "book/quoted_text.h"
#include "cipher/system_random.h"
#include "glimbook/book_argument.h"
#include "glimbook/book_loading.h"
#include "glimbook/check_options.h"
#include "glimbook/clear_quotations.h"
#include "glimbook/command_errors.h"
#include "glimbook/commands.h"
#include "glimbook/file_saving.h"
#include "glimbook/input_reading.h"
#include "glimbook/option_parser.h"
#include "glimbook/quotation_filling.h"
#include "glimbook/quotation_reader.h"

namespace glimwork::glimbook {

namespace {

constexpr KnownOption kAddOptions[] = {
    {"skip", 0, false}, {"only-clear", 0, false}, {"difficulty", 0, true},
    {"clues", 0, true}, {"words", 0, true},       {"model", 0, true},
};

int WholeNumber(const std::string& text, const std::string& option, int lowest, int highest) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < lowest ||
      number > highest) {
    throw UsageError(option + ": " + Quoted(text) + " is not a whole number from " +
                     std::to_string(lowest) + " to " + std::to_string(highest));
  }
  return number;
}

// --only-clear's choice from --difficulty A-B (or A) and --clues N.
ClearChoice ParseClearChoice(const ParsedArguments& parsed) {
  ClearChoice choice;
  if (parsed.Has("clues"))
    choice.fewestClues = WholeNumber(*parsed.Value("clues"), "--clues", 0, 6);
  if (parsed.Has("difficulty")) {
    const std::string range = *parsed.Value("difficulty");
    const std::size_t dash = range.find('-');
    choice.easiest = WholeNumber(range.substr(0, dash), "--difficulty", 1, 5);
    choice.hardest = dash == std::string::npos
                         ? choice.easiest
                         : WholeNumber(range.substr(dash + 1), "--difficulty", 1, 5);
    if (choice.hardest < choice.easiest) {
      throw UsageError("--difficulty: " + Quoted(range) + " runs backwards");
    }
  }
  if (!parsed.Has("only-clear")) {
    for (const char* option : {"difficulty", "clues", "words", "model"}) {
      if (parsed.Has(option))
        throw UsageError(std::string("--") + option + " goes with --only-clear");
    }
  }
  return choice;
}

// Copies the filled pages of the draft into the book, whose pages must still
// be empty.
void CopyFilledPages(const PuzzleBook& draft, const std::vector<FilledPage>& filled,
                     PuzzleBook& book, const std::string& shownName) {
  for (const FilledPage& page : filled) {
    if (!IsEmptyPage(book, page.page)) {
      throw CommandFailure(shownName + " changed while the quotations were checked; nothing added");
    }
  }
  for (const FilledPage& page : filled) {
    book.SolutionLines[page.page] = draft.SolutionLines[page.page];
    book.CipherLines[page.page] = draft.CipherLines[page.page];
  }
}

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

// The pages filled, once the book is saved, and a closing line when there
// is one. A failure to tell them says that the book was saved, so that a
// script does not add the same again.
void TellFilledPages(const std::vector<FilledPage>& filled, const std::string& closing,
                     const BookLocation& location, CommandStreams& streams) {
  for (const FilledPage& page : filled) {
    streams.out << "page " << page.page << ": paragraph " << page.paragraph << '\n';
  }
  streams.out << closing;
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
  const ClearChoice choice = ParseClearChoice(parsed);
  const bool onlyClear = parsed.Has("only-clear");

  // --only-clear: the quotations are checked on a draft of the book before
  // its lock is taken, as that takes a while; their pages are copied in
  // under the lock.
  std::optional<PuzzleBook> draft;
  ClearSelection selection;
  if (onlyClear) {
    std::unique_ptr<CheckResources> resources;
    try {
      resources = ReadCheckResources(parsed);
    } catch (const CommandFailure& failure) {
      streams.err << "glimbook add: " << failure.what() << '\n';
      return kExitUsage;
    }
    PosixFileStore store(location.directory);
    draft = LoadBookOrStartNew(store, location);
    SystemClock clock;
    MixingGenerator random;
    selection = FillWithClearQuotations(*draft, quotations, *resources, choice, random, clock);
    if (selection.filled.empty()) {
      throw CommandFailure("nothing added: none of the " + std::to_string(selection.examined) +
                           " quotations looked at was clear enough");
    }
  }

  std::vector<FilledPage> filled;
  {
    // From the lock to its release nothing waits, so the ending signals
    // wait instead: neither a temporary file nor the lock file is left.
    const HeldSignals held;
    // The store holds the book's lock, the one the editor takes, from
    // before the book is read until it is saved, so no editor changes it
    // in between.
    PosixFileStore store(location.directory);
    if (const std::optional<Failure> failure = store.LockBook(location.fileName)) {
      throw CommandFailure("cannot change " + Quoted(location.shownName) + ": " + failure->cause);
    }
    PuzzleBook book = LoadBookOrStartNew(store, location);
    SystemClock clock;
    MixingGenerator random;
    if (draft) {
      CopyFilledPages(*draft, selection.filled, book, location.shownName);
      filled = selection.filled;
    } else {
      filled = FillEmptyPages(book, quotations, random, clock);
    }

    if (const std::optional<Failure> failure =
            ReplaceWhole(store, location.fileName, PuzzleFileText(book))) {
      throw CommandFailure("cannot save " + Quoted(location.shownName) + ": " + failure->cause);
    }
  }
  std::string closing;
  if (onlyClear) {
    const std::size_t left = quotations.size() - filled.size();
    closing = "took " + std::to_string(filled.size()) + " of " + std::to_string(quotations.size()) +
              " quotations, left " + std::to_string(left) + " (" +
              std::to_string(quotations.size() - static_cast<std::size_t>(selection.examined)) +
              " not looked at, the book being full)\n";
  }
  TellFilledPages(filled, closing, location, streams);
  return 0;
}

}  // namespace glimwork::glimbook
