/*
 * Drives a Console over a ScriptedTerminal and checks its PC screen rules: limits for colours and
 * positions, changes of width, clearing, text at the edges, and key reads. Most checks read the
 * Console's own screen; the key test also looks at the screen the terminal recorded when it was
 * asked for a key.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include "book/fatal_failure.h"
#include "book/number_text.h"
#include "support/scripted_terminal.h"

namespace glimwork::testing {
namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  // Must stay above console: members are built in this order, and the Console takes the terminal
  // in its constructor.
  ScriptedTerminal terminal;
  Console console{terminal};
};

TEST_F(ConsoleTest, NumbersHaveASignPlaceAndATrailingBlank) {
  EXPECT_EQ(NumberText(7), " 7 ");
  EXPECT_EQ(NumberText(0), " 0 ");
  EXPECT_EQ(NumberText(12), " 12 ");
  EXPECT_EQ(NumberText(-3), "-3 ");
  EXPECT_EQ(NumberText(-32768), "-32768 ");
  console.WriteNumber(25);
  EXPECT_EQ(console.screen().RowText(1, 1, 5), " 25  ");
  // " 25 " fills columns 1 to 4, trailing blank included, so the cursor stands in column 5.
  EXPECT_EQ(console.screen().cursorCol(), 5);
}

TEST_F(ConsoleTest, RefusesColoursAndPositionsOutOfRange) {
  // Each pair breaks one limit by one: foregrounds run from 0 to 31, backgrounds from 0 to 15.
  const std::pair<int, int> refused[] = {{32, 0}, {-1, 0}, {7, 16}, {7, -1}};
  for (auto [fg, bg] : refused) {
    try {
      console.SetColours(fg, bg);
      ADD_FAILURE() << fg << " on " << bg << " was accepted";
    } catch (const FatalFailure& failure) {
      EXPECT_EQ(failure.message, "Illegal function call");
    }
  }
  console.SetColours(23, 9);  // light grey blinking on a background shown as 1
  console.WriteText("x");
  // The cell keeps the numbers as given; blinking and the reduced background are not worked into
  // it.
  EXPECT_EQ(console.screen().at(1, 1), (Cell{'x', 23, 9}));
  EXPECT_THROW(console.MoveCursor(26, 1, false), FatalFailure);
  EXPECT_THROW(console.MoveCursor(1, 81, false), FatalFailure);
  EXPECT_THROW(console.MoveCursor(0, 1, false), FatalFailure);
  ASSERT_TRUE(console.SetWidth(40));
  // The column limit follows the current width: 41 was valid at 80 columns and no longer is.
  EXPECT_THROW(console.MoveCursor(1, 41, false), FatalFailure);
  EXPECT_NO_THROW(console.MoveCursor(25, 40, true));
}

TEST_F(ConsoleTest, TheSameWidthKeepsTheScreenAndANewOneBlanksIt) {
  console.SetColours(1, 2);
  console.MoveCursor(3, 5, true);
  console.WriteText("kept");
  EXPECT_TRUE(console.SetWidth(80));
  EXPECT_EQ(console.screen().RowText(3, 5, 4), "kept");
  EXPECT_EQ(console.screen().cursorRow(), 3);
  EXPECT_TRUE(console.SetWidth(40));
  EXPECT_EQ(console.screen().width(), 40);
  EXPECT_EQ(console.screen().RowText(3), std::string(40, ' '));
  EXPECT_EQ(console.screen().cursorRow(), 1);
  EXPECT_EQ(console.screen().cursorCol(), 1);
}

TEST_F(ConsoleTest, FortyColumnsFailInAWindowOfEightyOrMore) {
  // Rows, then columns. The refused width must leave both the old width and the text in place.
  terminal.size = {25, 80};
  console.WriteText("stays");
  EXPECT_FALSE(console.SetWidth(40));
  EXPECT_EQ(console.screen().width(), 80);
  EXPECT_EQ(console.screen().RowText(1, 1, 5), "stays");
}

TEST_F(ConsoleTest, ClearingFillsWithTheCurrentColoursAndHomesTheCursor) {
  console.SetColours(14, 1);
  console.MoveCursor(10, 10, false);
  console.Clear();
  EXPECT_EQ(console.screen().at(25, 80), (Cell{' ', 14, 1}));
  EXPECT_EQ(console.screen().cursorRow(), 1);
  EXPECT_EQ(console.screen().cursorCol(), 1);
}

// From column 38 of 40, "abc" fills the row and "def" is dropped, not wrapped. The line end then
// moves down just one row, to row 3, column 1.
TEST_F(ConsoleTest, TextStopsAtTheEndOfItsRowAndLineEndsGoToTheNextRow) {
  console.SetWidth(40);
  console.MoveCursor(2, 38, false);
  console.WriteText("abcdef", true);
  EXPECT_EQ(console.screen().RowText(2, 38, 3), "abc");
  EXPECT_EQ(console.screen().RowText(3, 1, 3), "   ");
  EXPECT_EQ(console.screen().cursorRow(), 3);
  EXPECT_EQ(console.screen().cursorCol(), 1);
}

// The line end on row 25 moves everything up by one: "bottom" goes to row 24, "top" leaves the
// screen, and the cursor stays on the new blank row 25.
TEST_F(ConsoleTest, ALineEndOnTheLastRowScrollsTheScreen) {
  console.MoveCursor(1, 1, false);
  console.WriteText("top");
  console.MoveCursor(25, 1, false);
  console.WriteText("bottom", true);
  EXPECT_EQ(console.screen().RowText(24, 1, 6), "bottom");
  EXPECT_EQ(console.screen().RowText(25, 1, 6), "      ");
  EXPECT_EQ(console.screen().RowText(1, 1, 3), "   ");
  EXPECT_EQ(console.screen().cursorRow(), 25);
}

TEST_F(ConsoleTest, KeyReadsShowTheScreenFirst) {
  terminal.Type("a");
  console.WriteText("drawn");
  EXPECT_EQ(console.WaitKey(), "a");
  EXPECT_EQ(terminal.screensAtWait().at(0).RowText(1, 1, 5), "drawn");
  // With the one typed key used up, a poll gives an empty text at once, while a wait throws, so
  // that a test can't hang.
  EXPECT_EQ(console.PollKey(), "");
  EXPECT_THROW(console.WaitKey(), InputEnded);
}

}  // namespace
}  // namespace glimwork::testing
