// The editor's picture as a terminal window shows it: characters, colours,
// cursor, in both layouts.
#include <gtest/gtest.h>

#include "support/expected_screen.h"
#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

using ::glimwork::testing::CipherRow;
using ::glimwork::testing::SolutionRow;

// The terminal's colour numbers for the PC's black, light grey, yellow.
constexpr int kBlack = 0, kLightGrey = 7, kYellow = 11;

// The empty editor of book STORY with its frame's left edge at `left`, in a
// window `width` columns wide.
std::vector<std::string> EmptyEditor(int left, int width) {
  ::glimwork::testing::ExpectedScreen editor(width >= 80 ? 80 : 40);
  const int right = left + 37;
  editor.Put(2, left + 1, "STORY").Put(2, right - 9, "Insert   ").Put(23, left + 16, "Page 1 ");
  editor.Put(25, left + 1, "F1 = Help").Put(25, right - 10, "Esc = Quit");
  for (int line = 1; line <= 6; ++line) {
    for (const int row : {SolutionRow(line), CipherRow(line)}) {
      editor.Put(row, left + 1, "\xb3").Put(row, right - 1, "\xb3");
    }
  }
  return editor.Utf8Rows(width);
}

void ExpectFrameColours(const PtySession& s, int left) {
  const int right = left + 37;
  for (int col = left; col <= right; ++col) {
    for (int row : {2, 23}) {
      EXPECT_EQ(s.At(row, col).bg, kLightGrey) << row << "," << col;
      EXPECT_EQ(s.At(row, col).fg, kBlack) << row << "," << col;
    }
  }
  for (int row = 3; row <= 22; ++row) {
    for (int col : {left, right}) EXPECT_EQ(s.At(row, col).bg, kLightGrey) << row << "," << col;
  }
}

void ExpectEditorColours(const PtySession& s, int left) {
  ExpectFrameColours(s, left);
  // Outside the frame: light grey on black; the puzzle area is black.
  for (auto [row, col] : {std::pair{1, 1}, {5, left + 1}, {25, left + 1}}) {
    EXPECT_EQ(s.At(row, col).bg, kBlack) << row << "," << col;
    EXPECT_EQ(s.At(row, col).fg, kLightGrey) << row << "," << col;
  }
  EXPECT_EQ(s.At(3, left + 1).bg, kBlack);
}

class Picture : public TerminalTest {};

TEST_F(Picture, FortyColumnsFillTheWindow) {
  PtySession& s = Start(25, 40);
  const std::vector<std::string> expected = EmptyEditor(2, 40);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.Row(row), expected[row - 1]) << "row " << row;
  ExpectEditorColours(s, 2);
  EXPECT_EQ(s.cursorRow(), 5);
  EXPECT_EQ(s.cursorCol(), 4);
  EXPECT_TRUE(s.cursorVisible());
  EXPECT_TRUE(s.altScreen());
}

TEST_F(Picture, AWideWindowShowsTheFrameCentredOnEightyColumns) {
  PtySession& s = Start(25, 100);
  const std::vector<std::string> expected = EmptyEditor(22, 100);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.Row(row), expected[row - 1]) << "row " << row;
  ExpectEditorColours(s, 22);
  EXPECT_EQ(s.At(2, 21).bg, kBlack);
  EXPECT_EQ(s.At(2, 60).bg, kBlack);
  // Past the 80 columns the window stays blank.
  EXPECT_NE(s.At(2, 81).bg, kLightGrey);
  EXPECT_EQ(s.cursorRow(), 5);
  EXPECT_EQ(s.cursorCol(), 24);
  EXPECT_TRUE(s.cursorVisible());
}

struct WidthCase {
  int windowColumns;
  int frameLeft;
};

class WidthRule : public TerminalTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(WidthRule, FortyColumnsOnlyInAWindowOfFortyToSeventyNine) {
  PtySession& s = Start(25, GetParam().windowColumns);
  const int left = GetParam().frameLeft;
  EXPECT_EQ(s.At(2, left).bg, kLightGrey);
  EXPECT_EQ(s.At(2, left - 1).bg, kBlack);
  EXPECT_EQ(Cells(s, 2, left + 1, 5), "STORY");
  EXPECT_EQ(s.cursorCol(), left + 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, WidthRule,
                         ::testing::Values(WidthCase{40, 2}, WidthCase{60, 2}, WidthCase{79, 2},
                                           WidthCase{80, 22}, WidthCase{132, 22}),
                         [](const auto& info) {
                           return std::to_string(info.param.windowColumns) + "Columns";
                         });

// The title screen, the one picture with fixed colours and a blinking text.
TEST_F(Picture, TitleScreenInYellowWithABlinkingPrompt) {
  session = std::make_unique<PtySession>(ProgramOptions(dir.path(), {"story"}));
  PtySession& s = *session;
  ASSERT_TRUE(s.WaitUntilWaiting());
  ASSERT_NE(s.Row(9).find("G L I M B O"), std::string::npos) << s.Text();
  const int title = static_cast<int>(s.Row(9).find('G')) + 1;
  EXPECT_EQ(s.At(9, title).fg, kYellow);
  EXPECT_FALSE(s.At(9, title).blink);
  const int prompt = static_cast<int>(s.Row(22).find("Press")) + 1;
  ASSERT_GT(prompt, 0) << s.Text();
  EXPECT_TRUE(s.At(22, prompt).blink);
  EXPECT_EQ(s.At(22, prompt).fg, kLightGrey);
  EXPECT_FALSE(s.cursorVisible());
  ExpectFrameColours(s, 2);
}

// Where the locale cannot show UTF-8, the bars are ASCII look-alikes.
TEST_F(Picture, PlainAsciiWithoutAUtf8Locale) {
  PtySession& s = Start(25, 40, {"story"}, {{"LC_ALL", "C"}});
  EXPECT_EQ(Cells(s, 5, 3, 36), "|" + std::string(34, ' ') + "|");
  EXPECT_EQ(Cells(s, 2, 3, 5), "STORY");
}

// On a terminal with eight colours a bright colour is the plain one in bold.
TEST_F(Picture, EightColoursShowBrightAsBold) {
  SessionOptions options = ProgramOptions(dir.path(), {"story"});
  options.env["TERM"] = "xterm";
  session = std::make_unique<PtySession>(options);
  PtySession& s = *session;
  ASSERT_TRUE(s.WaitUntilWaiting());
  ASSERT_NE(s.Row(9).find("G L I M B O"), std::string::npos) << s.Text();
  const int title = static_cast<int>(s.Row(9).find('G')) + 1;
  EXPECT_EQ(s.At(9, title).fg, 3);  // yellow: brown, bright
  EXPECT_TRUE(s.At(9, title).bold);
  EXPECT_EQ(s.At(2, 2).bg, kLightGrey);
  EXPECT_FALSE(s.At(2, 2).bold);
}

}  // namespace
}  // namespace glimwork::terminal_test
