#include <gtest/gtest.h>

#include <cerrno>

#include "editor/print_command.h"
#include "hardcopy/print_fixture.h"

namespace glimwork::testing {
namespace {

using PrintRoutine = void (*)(App&, PrintSelection);

const std::string kStatusText = "**PRINTING**              ";
const std::string kNameOnTheEdge = "STORY" + std::string(21, ' ');

// Where a printer that has taken these bytes stands, from column 1.
int ColumnAfter(const std::string& bytes) {
  int column = 1;
  for (const char c : bytes) {
    if (c == '\r') {
      column = 1;
    } else if (static_cast<unsigned char>(c) >= 32) {
      ++column;
    }
  }
  return column;
}

struct FirstLineFailure {
  const char* name;
  PrintRoutine first;
  int failAt;  // the byte that fails; -1: the printer cannot be opened
  int column;  // where the printer stands afterwards
  PrintRoutine next;
  std::string nextStart;  // what the next hardcopy sends before its first line
};

// A cut-off first line leaves the printer where it stopped: the next
// normal-size hardcopy goes to column 2 from there, a double-width one sends
// its width-on line where the printer stands.
const std::vector<FirstLineFailure>& FirstLineFailures() {
  static const std::vector<FirstLineFailure> cases = {
      {"normal, the printer cannot be opened", PrintNormal, -1, 1, PrintNormal, " "},
      {"normal, the first byte refused", PrintNormal, 0, 1, PrintNormal, " "},
      {"normal, only the leading blank taken", PrintNormal, 1, 2, PrintNormal, ""},
      {"normal, the blank and one asterisk taken", PrintNormal, 2, 3, PrintNormal, "\r\n "},
      {"normal, CR refused", PrintNormal, 78, 79, PrintNormal, "\r\n "},
      {"normal, CR taken and LF refused", PrintNormal, 79, 1, PrintNormal, " "},
      {"normal cut off, then double width", PrintNormal, 40, 41, PrintDoubleWide, ""},
      {"double width, the printer cannot be opened", PrintDoubleWide, -1, 1, PrintDoubleWide, ""},
      {"double width, ESC W taken, then normal", PrintDoubleWide, 2, 2, PrintNormal, ""},
      {"double width, width on taken, then normal", PrintDoubleWide, 3, 3, PrintNormal, "\r\n "},
      {"double width, width on taken, then double width", PrintDoubleWide, 3, 3, PrintDoubleWide,
       ""},
      {"double width, LF refused", PrintDoubleWide, 4, 1, PrintDoubleWide, ""},
  };
  return cases;
}

std::string FullStream(PrintRoutine routine, PrintSelection selection) {
  const bool solution = selection == PrintSelection::SolutionOnly;
  if (routine == PrintNormal) {
    return ExpectedNormal(solution ? kSolutionOnlyNormal : kCipherOnlyNormal);
  }
  return ExpectedDoubleWide(solution ? kSolutionOnlyDouble : kCipherOnlyDouble);
}

TEST(FirstLineFailure, DropsTheHardcopyAndTheNextStartsWhereThePrinterStands) {
  for (const FirstLineFailure& c : FirstLineFailures()) {
    SCOPED_TRACE(c.name);
    PrintFixture bench;
    RecordingPrinter& printer = bench.rig.printer;
    if (c.failAt < 0) {
      printer.openFailure = SystemFailure(ENOENT);
    } else {
      printer.failAtByte = c.failAt;
    }
    bench.rig.terminal.Type("z");  // read by the notice
    c.first(bench.app, PrintSelection::SolutionOnly);
    const std::string cutOff =
        c.failAt < 0 ? "" : FullStream(c.first, PrintSelection::SolutionOnly).substr(0, c.failAt);
    EXPECT_TRUE(bench.app.flags.PrinterFailed);
    EXPECT_EQ(printer.received, cutOff);
    EXPECT_EQ(bench.rig.printer.writesAfterFailure, 0u) << "the rest of the line is not sent";
    EXPECT_EQ(bench.app.printerColumn, c.column);
    EXPECT_EQ(printer.opens, 1);
    EXPECT_EQ(printer.closes, 1);
    EXPECT_EQ(bench.rig.terminal.waitingReads(), 1) << "the notice waited for a key";

    printer.openFailure.reset();
    printer.failAtByte.reset();
    c.next(bench.app, PrintSelection::CipherOnly);
    const std::string next = FullStream(c.next, PrintSelection::CipherOnly);
    const std::string nextBody = c.next == PrintNormal ? next.substr(1) : next;
    EXPECT_FALSE(bench.app.flags.PrinterFailed);
    EXPECT_EQ(printer.received, cutOff + c.nextStart + nextBody);
    EXPECT_EQ(bench.app.printerColumn, 1);
  }
}

// A print key that did nothing must not look like one that printed: the
// printer is named with its cause on the frame until a key, which is
// dropped, and the book is as it was.
// The notice stands on the frame's top edge in 4 on 3 while the program
// waits for a key, and the name and mode are back once the key is read.
void ExpectToldOnTheEdgeUntilAKey(PrintFixture& bench, std::string told) {
  const std::vector<PcScreen>& waits = bench.rig.terminal.screensAtWait();
  ASSERT_EQ(waits.size(), 4u);
  told.resize(37, ' ');
  EXPECT_EQ(bench.TopEdge(waits[1]), told);
  const ScreenLayout& layout = bench.app.layout;
  EXPECT_EQ(waits[1].at(layout.OriginRow, layout.OriginCol + 1).fg, 4);
  EXPECT_EQ(waits[1].at(layout.OriginRow, layout.OriginCol + 1).bg, 3);
  EXPECT_EQ(bench.StatusPlace(waits[2]), kNameOnTheEdge);
  EXPECT_EQ(waits[2].RowText(layout.OriginRow, layout.FrameRightCol - 9, 9), "Insert   ");
}

TEST(FirstLineFailure, NamesThePrinterAndItsCauseOnTheFrameUntilAKey) {
  struct Case {
    int failAt;  // -1: the printer cannot be opened
    std::string name;
    Failure failure;
    std::optional<Failure> verdict;  // what closing it gives
    std::string notice;
  };
  const std::vector<Case> cases = {
      {-1, "/dev/lp0", SystemFailure(ENOENT), std::nullopt, "/dev/lp0: No such file or directory"},
      {30, "lp", SystemFailure(ENODEV), std::nullopt, "Printer not ready: lp: No such device"},
      // A command's verdict comes after the refusal, and is the cause told.
      {30, "|lp", Failure{ETIMEDOUT, "no answer in 5 s"}, Failure{EIO, "exit status 1"},
       "Printer not ready: |lp: exit status 1"},
      // A stop after the refusal: the refusal's cause is told, cut to fit.
      {30, "|lp", SystemFailure(ENODEV), PrintingStopped(), "|lp: No such device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    PrintFixture bench;
    bench.rig.printer.name = c.name;
    bench.rig.printer.closeFailure = c.verdict;
    if (c.failAt < 0) {
      bench.rig.printer.openFailure = c.failure;
    } else {
      bench.rig.printer.failAtByte = c.failAt;
      bench.rig.printer.failure = c.failure;
    }
    bench.TypeKey(scan::CtrlF4);
    bench.rig.terminal.TypeAhead("X");  // typed while it printed
    bench.rig.terminal.Type("z");       // read by the notice, and dropped
    bench.rig.terminal.Type("a");
    bench.Run();
    EXPECT_TRUE(bench.app.flags.PrinterFailed);
    EXPECT_EQ(bench.rig.printer.received.size(), c.failAt < 0 ? 0u : 30u);
    ASSERT_EQ(bench.screensAtOpen.size(), 1u);
    EXPECT_EQ(bench.StatusPlace(bench.screensAtOpen[0]), kStatusText);
    ExpectToldOnTheEdgeUntilAKey(bench, c.notice);
    EXPECT_EQ(bench.app.book.SolutionLines[kSamplePage][1],
              ("A" + SampleSolutions()[0]).substr(0, 34));
  }
}

// A printer that took every byte and only then gives its verdict, as a
// command does with its exit status: a failure is told with its cause; a
// stop is not told.
TEST(FailedVerdict, IsToldOnTheFrameWithItsCause) {
  for (const Failure& verdict : {Failure{EIO, "exit status 1"}, PrintingStopped()}) {
    SCOPED_TRACE(verdict.cause);
    PrintFixture bench;
    bench.rig.printer.name = "|lp -d x";
    bench.rig.printer.closeFailure = verdict;
    bench.TypeKey(scan::CtrlF2);
    bench.rig.terminal.Type("z");
    bench.Run();
    EXPECT_EQ(bench.rig.printer.received, ExpectedNormal(kSolutionOnlyNormal));
    EXPECT_FALSE(bench.app.flags.PrinterFailed);
    EXPECT_EQ(bench.app.printerColumn, 1);
    const std::vector<PcScreen>& waits = bench.rig.terminal.screensAtWait();
    ASSERT_EQ(waits.size(), 3u);
    if (IsPrintingStopped(verdict)) {
      EXPECT_EQ(bench.StatusPlace(waits[1]), kNameOnTheEdge) << "nothing told";
      EXPECT_EQ(bench.app.book.SolutionLines[kSamplePage][1],
                ("Z" + SampleSolutions()[0]).substr(0, 34));
      continue;
    }
    EXPECT_EQ(bench.TopEdge(waits[1]).substr(0, 30), "|lp -d x: exit status 1       ");
    EXPECT_EQ(bench.app.book.SolutionLines[kSamplePage][1], SampleSolutions()[0]);
  }
}

struct LaterFailure {
  const char* name;
  int scanCode;
  std::string stream;  // the whole hardcopy had it not failed
  std::size_t failAt;
  int error;            // the printer's failure
  std::string message;  // what the frame tells of it
};

const std::vector<LaterFailure>& LaterFailures() {
  static const std::string normal2 = ExpectedNormal(kSolutionOnlyNormal);
  static const std::string normal3 = ExpectedNormal(kCipherOnlyNormal);
  static const std::string normal4 = ExpectedNormal(kBothNormal);
  static const std::string double2 = ExpectedDoubleWide(kSolutionOnlyDouble);
  static const std::string double3 = ExpectedDoubleWide(kCipherOnlyDouble);
  static const std::string double4 = ExpectedDoubleWide(kBothDouble);
  static const std::vector<LaterFailure> cases = {
      {"Ctrl-F2, the second line's first byte", scan::CtrlF2, normal2, 80, ENOSPC, "Out of paper"},
      {"Ctrl-F4, inside a text line", scan::CtrlF4, normal4, 5 * 80 + 37, EIO, "Device fault"},
      {"Ctrl-F3, the very last byte", scan::CtrlF3, normal3, normal3.size() - 1, ETIMEDOUT,
       "Device timeout"},
      {"Shift-F2, the border after width on", scan::ShiftF2, double2, 5, ENXIO,
       "Device unavailable"},
      {"Shift-F4, inside a text line", scan::ShiftF4, double4, 5 + 42 * 2 + 10, EPIPE,
       "Device I/O error"},
      {"Shift-F3, inside width off", scan::ShiftF3, double3, double3.size() - 3, EAGAIN,
       "Device timeout"},
  };
  return cases;
}

// A failure after the first line would end the program and lose the book;
// instead the hardcopy is abandoned and its message stays on the frame
// until a key, which is dropped.
TEST(LaterFailure, AbandonsTheHardcopyTellsTheMessageOnTheFrameAndEditingGoesOn) {
  for (const LaterFailure& c : LaterFailures()) {
    SCOPED_TRACE(c.name);
    PrintFixture bench;
    bench.rig.printer.failAtByte = c.failAt;
    bench.rig.printer.failure = SystemFailure(c.error);
    bench.TypeKey(c.scanCode);
    bench.rig.terminal.TypeAhead("X");  // typed while it printed
    bench.rig.terminal.Type("z");       // read by the message, and dropped
    bench.rig.terminal.Type("q");
    bench.Run();

    EXPECT_EQ(bench.rig.printer.received, c.stream.substr(0, c.failAt));
    EXPECT_EQ(bench.rig.printer.writesAfterFailure, 0u) << "nothing more is sent";
    EXPECT_EQ(bench.rig.printer.opens, 1);
    EXPECT_EQ(bench.rig.printer.closes, 1);
    EXPECT_FALSE(bench.app.flags.PrinterFailed);
    EXPECT_EQ(bench.app.printerColumn, ColumnAfter(bench.rig.printer.received));
    EXPECT_FALSE(bench.app.ended);

    ExpectToldOnTheEdgeUntilAKey(bench, c.message);

    // The book is intact; of the three keys only the last was run.
    std::vector<std::string> solutions = SampleSolutions();
    solutions[0] = ("Q" + solutions[0]).substr(0, 34);
    for (int i = 1; i <= kLinesPerPage; ++i) {
      EXPECT_EQ(bench.app.book.SolutionLines[kSamplePage][i], solutions[i - 1]);
    }
    EXPECT_EQ(bench.app.book.SolutionLines[1][1], Line34("NOT THIS PAGE"));
  }
}

}  // namespace
}  // namespace glimwork::testing
