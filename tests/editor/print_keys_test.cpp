/*
 * Sends print keys through the editor, or calls the print routines directly, and checks the bytes
 * the printer received, both against streams built by helpers and by counting lines and columns.
 * One table pairs the six keys with their routine, selection, stream and number of line ends, and
 * several tests walk it. Typed keys wait in a queue until Run plays them, so the printer, the book
 * and the screens at each wait are read after it.
 */
#include <gtest/gtest.h>

#include "editor/print_command.h"
#include "hardcopy/print_fixture.h"

namespace glimwork::testing {
namespace {

struct PrintKeyCase {
  const char* key;
  int scanCode;
  void (*routine)(App&, PrintSelection);
  PrintSelection selection;
  std::string expected;
  // Printing solution and cipher together takes one line end fewer than printing one of them, 24
  // against 25. Double width adds two, for the lines that switch the width on and off.
  int lineEnds;
};

const std::vector<PrintKeyCase>& PrintKeyCases() {
  static const std::vector<PrintKeyCase> cases = {
      {"Ctrl-F2", scan::CtrlF2, PrintNormal, PrintSelection::SolutionOnly,
       ExpectedNormal(kSolutionOnlyNormal), 25},
      {"Ctrl-F3", scan::CtrlF3, PrintNormal, PrintSelection::CipherOnly,
       ExpectedNormal(kCipherOnlyNormal), 25},
      {"Ctrl-F4", scan::CtrlF4, PrintNormal, PrintSelection::SolutionAndCipher,
       ExpectedNormal(kBothNormal), 24},
      {"Shift-F2", scan::ShiftF2, PrintDoubleWide, PrintSelection::SolutionOnly,
       ExpectedDoubleWide(kSolutionOnlyDouble), 27},
      {"Shift-F3", scan::ShiftF3, PrintDoubleWide, PrintSelection::CipherOnly,
       ExpectedDoubleWide(kCipherOnlyDouble), 27},
      {"Shift-F4", scan::ShiftF4, PrintDoubleWide, PrintSelection::SolutionAndCipher,
       ExpectedDoubleWide(kBothDouble), 26},
  };
  return cases;
}

int CountLineEnds(const std::string& stream) {
  int count = 0;
  for (std::size_t at = stream.find("\r\n"); at != std::string::npos;
       at = stream.find("\r\n", at + 2)) {
    ++count;
  }
  return count;
}

// Gives the lines without their CR LF: "A\r\n\r\n" becomes "A" and an empty line, with from moving
// through 0, 3 and 5. Text after the last pair is not returned but fails the check on from.
std::vector<std::string> SplitLines(const std::string& stream) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at = stream.find("\r\n"); at != std::string::npos;
       at = stream.find("\r\n", from)) {
    lines.push_back(stream.substr(from, at - from));
    from = at + 2;
  }
  EXPECT_EQ(from, stream.size()) << "bytes after the last line end";
  return lines;
}

TEST(PrintKeys, SendTheFramedPageByteForByteAndLeaveThePrinterAtColumnOne) {
  for (const PrintKeyCase& c : PrintKeyCases()) {
    SCOPED_TRACE(c.key);
    // A new bench for each case keeps received to one hardcopy and the open and close counts at
    // one.
    PrintFixture bench;
    bench.TypeKey(c.scanCode);
    bench.Run();
    EXPECT_EQ(bench.rig.printer.received, c.expected);
    EXPECT_EQ(CountLineEnds(bench.rig.printer.received), c.lineEnds);
    EXPECT_EQ(bench.app.printerColumn, 1);
    EXPECT_FALSE(bench.app.flags.PrinterFailed);
    EXPECT_EQ(bench.rig.printer.opens, 1);
    EXPECT_EQ(bench.rig.printer.closes, 1);
  }
}

// The columns of the frame and the text, counted on what was printed rather
// than on how the expected streams are built.
TEST(PrintKeys, NormalSizePutsTheFrameInColumnsTwoAndSeventyEightAndTheTextInOddColumns) {
  PrintFixture bench;
  bench.TypeKey(scan::CtrlF4);
  bench.Run();
  const std::vector<std::string> lines = SplitLines(bench.rig.printer.received);
  ASSERT_EQ(lines.size(), 24u);
  for (std::size_t i = 0; i < 21; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(lines[i].size(), 78u);
    EXPECT_EQ(lines[i].substr(0, 2), " *");
    EXPECT_EQ(lines[i][77], '*');
  }
  for (std::size_t i = 21; i < 24; ++i) EXPECT_EQ(lines[i], "");
  for (int n = 1; n <= kLinesPerPage; ++n) {
    // The pairs repeat every three lines: solution and cipher 1 are at indexes 2 and 3, the sixth
    // pair at 17 and 18.
    const std::string& solution = lines[3 * n - 1];
    const std::string& cipher = lines[3 * n];
    for (int p = 1; p <= kLineLength; ++p) {
      const std::size_t column = 5 + 2 * p;  // 7, 9, ... 73
      EXPECT_EQ(solution[column - 1], SampleSolutions()[n - 1][p - 1]) << "line " << n;
      EXPECT_EQ(cipher[column - 1], SampleCiphers()[n - 1][p - 1]) << "line " << n;
      EXPECT_EQ(solution[column], ' ');
    }
  }
}

TEST(PrintKeys, DoubleWidthPutsTheFrameInColumnsOneAndFortyBetweenTheWidthSwitches) {
  PrintFixture bench;
  bench.TypeKey(scan::ShiftF2);
  bench.Run();
  const std::vector<std::string> lines = SplitLines(bench.rig.printer.received);
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines.front(), "\x1bW1");
  EXPECT_EQ(lines.back(), "\x1bW0");
  for (std::size_t i = 1; i <= 22; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(lines[i].size(), 40u);
    EXPECT_EQ(lines[i].front(), '*');
    EXPECT_EQ(lines[i].back(), '*');
  }
  for (int n = 1; n <= kLinesPerPage; ++n) {
    EXPECT_EQ(lines[1 + 3 * n].substr(3, 34), SampleSolutions()[n - 1]);
  }
}

TEST(PrintKeys, ThePrinterColumnCarriesOnFromOneHardcopyToTheNext) {
  PrintFixture bench;
  bench.TypeKey(scan::CtrlF2);
  bench.TypeKey(scan::ShiftF4);
  bench.TypeKey(scan::CtrlF3);
  bench.Run();
  // The streams simply join because each hardcopy leaves the printer at column 1. Had one stopped
  // at column 3, say, the next normal-size one would send CR LF before its leading blank.
  EXPECT_EQ(bench.rig.printer.received, ExpectedNormal(kSolutionOnlyNormal) +
                                            ExpectedDoubleWide(kBothDouble) +
                                            ExpectedNormal(kCipherOnlyNormal));
  EXPECT_EQ(bench.rig.printer.opens, 3);
  EXPECT_EQ(bench.rig.printer.closes, 3);
}

// A puzzle file written by another tool can hold lines of other lengths.
TEST(PrintKeys, LinesOfOtherLengthsPrintTheirFirstThirtyFourPositions) {
  PrintFixture bench;
  PuzzleBook& book = bench.app.book;
  book.SolutionLines[kSamplePage][1] = "SHORT";
  book.SolutionLines[kSamplePage][2] = std::string(34, 'A') + "BEYOND";
  PrintNormal(bench.app, PrintSelection::SolutionOnly);
  PrintDoubleWide(bench.app, PrintSelection::SolutionOnly);
  const std::vector<std::string> lines = SplitLines(bench.rig.printer.received);
  ASSERT_EQ(lines.size(), 25u + 27u);
  // The 29 positions that SHORT lacks give one blank each instead of a character and a blank, so
  // the right star lands in column 49 rather than 78.
  EXPECT_EQ(lines[3], " *    S H O R T " + std::string(29, ' ') + "   *");
  EXPECT_EQ(lines[6], " *    " + Repeated("A ", 34) + "   *");
  // Double width sends the stored line as it is, neither padded nor cut: SHORT brings the right
  // star to column 11, and the 40-character line goes out whole. The 25 skips the normal-size
  // lines.
  EXPECT_EQ(lines[25 + 4], "*  SHORT  *");
  EXPECT_EQ(lines[25 + 7], "*  " + std::string(34, 'A') + "BEYOND  *");
}

TEST(PrintKeys, ThePrintingStatusIsShownWhileThePrinterIsTriedAndGoneOnTheNextTurn) {
  PrintFixture bench;
  bench.TypeKey(scan::ShiftF3);
  bench.Run();
  ASSERT_EQ(bench.screensAtOpen.size(), 1u);
  const PcScreen& shown = bench.screensAtOpen[0];
  const ScreenLayout& layout = bench.app.layout;
  EXPECT_EQ(bench.StatusPlace(shown), "**PRINTING**              ");
  // The status fills 26 columns, 12 of text and 14 blanks, and so stops short of the mode word,
  // which starts at OriginCol + 28.
  for (int col = layout.OriginCol + 1; col <= layout.OriginCol + 26; ++col) {
    EXPECT_EQ(shown.at(layout.OriginRow, col).fg, 4) << col;
    EXPECT_EQ(shown.at(layout.OriginRow, col).bg, 3) << col;
  }
  EXPECT_FALSE(shown.cursorVisible());
  EXPECT_EQ(shown.RowText(layout.OriginRow, layout.FrameRightCol - 9, 9), "Insert   ");

  ASSERT_EQ(bench.rig.terminal.waitingReads(), 2);
  const PcScreen& next = bench.rig.terminal.screensAtWait()[1];
  EXPECT_EQ(bench.StatusPlace(next), "STORY" + std::string(21, ' '));
  EXPECT_EQ(next.RowText(layout.OriginRow, layout.FrameRightCol - 9, 9), "Insert   ");
}

TEST(PrintKeys, LeaveTheColoursAtTheBorderPair) {
  for (const PrintKeyCase& c : PrintKeyCases()) {
    SCOPED_TRACE(c.key);
    PrintFixture bench;
    // The direct call shows the colours as the routine leaves them; a further turn of the editor
    // could set them again before they are read.
    c.routine(bench.app, c.selection);
    EXPECT_EQ(bench.rig.screen().fg(), 4);
    EXPECT_EQ(bench.rig.screen().bg(), 3);
  }
}

TEST(PrintKeys, LeaveTheBookAndTheEditPositionAlone) {
  PrintFixture bench;
  const PuzzleBook before = bench.app.book;
  bench.rig.terminal.Type(
      {ExtendedKey(scan::Down), ExtendedKey(scan::Right), ExtendedKey(scan::Right)});
  for (const PrintKeyCase& c : PrintKeyCases()) bench.TypeKey(c.scanCode);
  bench.Run();
  EXPECT_EQ(bench.rig.printer.opens, 6);
  EXPECT_EQ(bench.app.book.SolutionLines, before.SolutionLines);
  EXPECT_EQ(bench.app.book.CipherLines, before.CipherLines);
  EXPECT_EQ(bench.app.book.PageEdited, before.PageEdited);
  EXPECT_EQ(bench.app.edit.CurrentPage, kSamplePage);
  EXPECT_EQ(bench.app.edit.CurrentLine, 2);
  const int row = bench.app.layout.FirstTextRow + 3, col = bench.app.layout.FirstTextCol + 2;
  EXPECT_EQ(bench.app.edit.CursorRow, row);
  EXPECT_EQ(bench.app.edit.CursorCol, col);
  // After each print key the cursor shows where it was.
  const std::vector<PcScreen>& waits = bench.rig.terminal.screensAtWait();
  // Nine keys give ten waits, the last with no key left. Index 3 follows the cursor keys, so 4 to
  // 9 are the turns after the six print keys.
  ASSERT_EQ(waits.size(), 10u);
  for (std::size_t i = 4; i < waits.size(); ++i) {
    EXPECT_TRUE(waits[i].cursorVisible());
    EXPECT_EQ(waits[i].cursorRow(), row);
    EXPECT_EQ(waits[i].cursorCol(), col);
  }
}

TEST(PrintKeys, KeysTypedDuringAHardcopyAreDropped) {
  PrintFixture bench;
  bench.TypeKey(scan::CtrlF4);
  // These three arrive while the hardcopy runs. If they were kept, X would enter the line, Ctrl-F2
  // would print again and Delete would take a character out.
  bench.rig.terminal.TypeAhead("X");
  bench.rig.terminal.TypeAhead(ExtendedKey(scan::CtrlF2));
  bench.rig.terminal.TypeAhead(ExtendedKey(scan::Delete));
  bench.rig.terminal.Type("y");
  bench.Run();
  EXPECT_EQ(bench.rig.printer.received, ExpectedNormal(kBothNormal));
  EXPECT_EQ(bench.app.book.SolutionLines[kSamplePage][1],
            ("Y" + SampleSolutions()[0]).substr(0, 34));
  EXPECT_EQ(bench.rig.terminal.KeysLeft(), 0u);
}

// The keys reach the printer through the whole program: start-up, the
// loaded book, the title and the editor.
TEST(PrintKeys, WorkInAWholeRunOnALoadedBook) {
  std::vector<std::string> solutions = SampleSolutions();
  solutions[0] = Line34("");  // whatever reaches the first line first leaves it so
  std::string file;
  // The file holds the solution lines of the pages in order, then the cipher lines, 34 characters
  // and CR LF apiece. Text stands on page 1 alone, the page printed here without any paging key.
  for (int page = 1; page <= kPages; ++page) {
    for (int line = 1; line <= kLinesPerPage; ++line) {
      file += (page == 1 ? solutions[line - 1] : Line34("")) + "\r\n";
    }
  }
  file += Repeated(Line34("") + "\r\n", 150);
  Rig rig;
  rig.files.files["STORY.DAT"] = file;
  rig.PassTitle();
  rig.terminal.Type(ExtendedKey(scan::CtrlF2));
  EXPECT_TRUE(rig.Run("story"));
  EXPECT_EQ(rig.printer.received, ExpectedNormal(kSolutionOnlyNormal, solutions));
}

}  // namespace
}  // namespace glimwork::testing
