// The picture laid out for the real window: a resize while the help is open,
// a window of 24 rows, and brown by the terminal's colour count.
#include <gtest/gtest.h>

#include <filesystem>

#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

const std::string kF1 = "\x1bOP";  // as xterm sends it

// Escape at the editor's wait: the program ends with status 0, and the book
// it saved in `directory` is returned ("" when there is none).
std::string EscapeAndReadTheBook(PtySession& s, const std::string& directory) {
  EXPECT_TRUE(s.WaitUntilWaiting());
  s.SendNow("\x1b");
  const auto exit = s.WaitForExit();
  EXPECT_TRUE(exit && exit->exited && exit->exitCode == 0);
  return ::glimwork::testing::ReadWholeFile(directory + "/STORY.DAT").value_or("");
}

struct HelpResize {
  const char* name;
  int rows, cols;         // at start
  int toRows, toCols;     // while the help is open
  int frameCol;           // of the frame's left edge, afterwards
  int frameRow;           // 2, or 1 in 24 rows
  const char* helpShows;  // on the help's second row
};

class ResizeInHelp : public TerminalTest, public ::testing::WithParamInterface<HelpResize> {};

// The window changes under the help page: the page follows it, Space brings
// the editor back laid out for the window, and Escape saves the book.
TEST_P(ResizeInHelp, ThenSpaceThenEscapeSavesTheBook) {
  const HelpResize& c = GetParam();
  PtySession& s = Start(c.rows, c.cols);
  TypeText("hi");
  Type(kF1);
  Settle();
  s.Resize(c.toRows, c.toCols);
  Settle();
  EXPECT_NE(s.Row(c.frameRow).find(c.helpShows), std::string::npos) << s.Text();
  Type(" ");
  Settle();
  EXPECT_EQ(Cells(s, c.frameRow, c.frameCol + 1, 5), "STORY") << s.Text();
  EXPECT_EQ(Cells(s, c.frameRow + 3, c.frameCol + 2, 3), "HI ");
  EXPECT_EQ(s.cursorRow(), c.frameRow + 3);
  EXPECT_EQ(s.cursorCol(), c.frameCol + 4) << "the cursor after the text";
  const std::string book = EscapeAndReadTheBook(s, dir.path());
  EXPECT_EQ(book.substr(0, 4), "HI  ");
  ExpectTerminalRestored(s);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ResizeInHelp,
    ::testing::Values(HelpResize{"FortyToEighty", 25, 40, 25, 80, 22, 2, "HARDCOPY"},
                      HelpResize{"EightyToSixtyBy24", 25, 80, 24, 60, 2, 1, "CURSOR MOVEMENTS"},
                      HelpResize{"SixtyToHundredBy30", 25, 60, 30, 100, 22, 2, "HARDCOPY"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TerminalTest, ATwentyFourRowWindowShowsTheEditorOneRowUp) {
  PtySession& s = Start(24, 80);
  TypeText("ab");
  Settle();
  EXPECT_EQ(Cells(s, 1, 23, 5), "STORY") << s.Text();
  EXPECT_EQ(s.At(1, 22).bg, 7) << "the frame's top edge on the first row";
  EXPECT_EQ(Cells(s, 4, 24, 3), "AB ");
  EXPECT_EQ(Cells(s, 22, 38, 6), "Page 1");
  EXPECT_EQ(Cells(s, 24, 23, 9), "F1 = Help");
  EXPECT_EQ(s.Text().find("too small"), std::string::npos) << s.Text();
  EXPECT_EQ(s.cursorRow(), 4);
  EXPECT_EQ(s.cursorCol(), 26);
  EXPECT_TRUE(s.cursorVisible());
}

// tmux's window in an 80x24 terminal: the editor without its empty first
// row and the empty row at the top of the frame, everything else in place.
// A letter typed lands on line 1 of page 1, and Escape saves it.
TEST_F(TerminalTest, ATwentyThreeRowWindowShowsTheEditorAndSavesWhatIsTyped) {
  PtySession& s = Start(23, 80);
  TypeText("q");
  Settle();
  EXPECT_EQ(Cells(s, 1, 23, 5), "STORY") << s.Text();
  EXPECT_EQ(s.At(1, 22).bg, 7) << "the frame's top edge on the first row";
  EXPECT_EQ(Cells(s, 3, 24, 2), "Q ") << s.Text();
  EXPECT_EQ(Cells(s, 21, 38, 6), "Page 1");
  EXPECT_EQ(Cells(s, 23, 23, 9), "F1 = Help");
  EXPECT_EQ(Cells(s, 23, 49, 10), "Esc = Quit");
  EXPECT_EQ(s.Text().find("too small"), std::string::npos) << s.Text();
  EXPECT_EQ(s.cursorRow(), 3);
  EXPECT_EQ(s.cursorCol(), 25);
  const std::string book = EscapeAndReadTheBook(s, dir.path());
  EXPECT_EQ(book.substr(0, 3), "Q  ") << "line 1 of page 1";
  ExpectTerminalRestored(s);
}

struct BrownCase {
  const char* term;
  int brown;  // the colour index the terminal shows it in
};

class Brown : public TerminalTest, public ::testing::WithParamInterface<BrownCase> {};

// The title's notice line is brown (6 on 0); its yellow lines stay ANSI 11.
TEST_P(Brown, ByTheTerminalsColourCount) {
  SessionOptions options = ProgramOptions(dir.path(), {"story"});
  options.env["TERM"] = GetParam().term;
  PtySession s(options);
  ASSERT_TRUE(s.WaitUntilWaiting());
  ASSERT_NE(s.Row(17).find("Cipher puzzles"), std::string::npos) << s.Text();
  EXPECT_EQ(s.At(17, 10).fg, GetParam().brown);
  EXPECT_EQ(s.At(9, 8).fg, 11);
}

INSTANTIATE_TEST_SUITE_P(TerminalTypes, Brown,
                         ::testing::Values(BrownCase{"xterm-256color", 130},
                                           BrownCase{"xterm-16color", 3}),
                         [](const auto& info) {
                           std::string name = info.param.term;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace glimwork::terminal_test
