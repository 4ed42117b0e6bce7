/*
 * Feeds the bytes that ScreenWriter::Update returns to a terminal emulator and compares what it
 * then shows with the PcScreen they were made from. A writer sends only what differs from what it
 * sent before, so a writer and its emulator stay together and the updates are fed in order; an
 * empty emulator needs a new writer or Invalidate first. Several tests also look at the bytes,
 * since a picture can be right and still cost too much.
 */
#include "console/screen_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "base/cp437.h"
#include "console/ansi_colours.h"
#include "vterm_screen.h"

namespace glimwork::testing {
namespace {

using Emulator = ::glimwork::terminal_test::VtermScreen;

std::pair<int, int> CursorOf(const Emulator& emulator) {
  return {emulator.cursorRow(), emulator.cursorCol()};
}

// Every cell of the window shows the cell of the PC screen: glyph, colours,
// blink.
void ExpectShows(const Emulator& emulator, const PcScreen& screen, int rows, int cols) {
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) {
      if (row == rows && col == cols) continue;  // never written
      const Cell& cell = screen.at(row, col);
      const ::glimwork::terminal_test::ScreenCell shown = emulator.At(row, col);
      // The expected look is that of a 16-colour terminal, so windows with another number of
      // colours need checks of their own.
      const TerminalLook look = LookOf(cell.fg, cell.bg, 16);
      // Character 0 is expected to look like a blank. ASSERT leaves this function at the first
      // wrong cell, so a broken picture gives one message and not up to 2000.
      ASSERT_EQ(shown.text, Cp437Utf8(cell.ch == 0 ? ' ' : cell.ch)) << row << "," << col;
      ASSERT_EQ(shown.fg, look.fg) << row << "," << col;
      ASSERT_EQ(shown.bg, look.bg) << row << "," << col;
      ASSERT_EQ(shown.blink, look.blink) << row << "," << col;
    }
  }
}

// A 40-column picture: a light grey bar in row 2, a line in row 5 with edges in columns 3 and 38
// and 34 blanks between, blinking text in row 25 (23 is 16 for blink plus colour 7), and the
// cursor visible in the line's first cell.
PcScreen EditorLike() {
  PcScreen screen;
  screen.SetWidth(40);
  screen.SetColours(0, 7);
  screen.MoveCursor(2, 2, false);
  screen.Write(std::string(38, ' '));
  screen.SetColours(7, 0);
  screen.MoveCursor(5, 3, false);
  screen.Write("\xb3" + std::string(34, ' ') + "\xb3");
  screen.SetColours(23, 1);
  screen.MoveCursor(25, 3, false);
  screen.Write("F1 = Help");
  screen.MoveCursor(5, 4, true);
  return screen;
}

TEST(ScreenWriter, AFirstUpdateShowsTheWholePicture) {
  Emulator emulator(25, 40);
  ScreenWriter writer;
  const PcScreen screen = EditorLike();
  const WindowInfo window{25, 40, 16, true, false};
  const ScreenWriter::Output output = writer.Update(screen, window);
  emulator.Feed(output.bytes);
  ExpectShows(emulator, screen, 25, 40);
  EXPECT_EQ(emulator.At(5, 3).text, "\u2502");
  EXPECT_EQ(CursorOf(emulator), std::make_pair(5, 4));
  EXPECT_EQ(output.cursorRow, 5);
  EXPECT_EQ(output.cursorCol, 4);
}

TEST(ScreenWriter, ACharacterTypedWhereTheCursorStandsCostsOneByte) {
  Emulator emulator(25, 40);
  ScreenWriter writer;
  PcScreen screen = EditorLike();
  const WindowInfo window{25, 40, 16, true, false};
  // The picture as the editor leaves it: the last thing drawn is the line.
  screen.SetColours(7, 0);
  screen.MoveCursor(5, 4, false);
  screen.Write(std::string(34, ' '));
  screen.MoveCursor(5, 4, true);
  emulator.Feed(writer.Update(screen, window).bytes);
  const std::string typed = "HELLO";
  for (std::size_t i = 0; i < typed.size(); ++i) {
    screen.MoveCursor(5, 4 + static_cast<int>(i), false);
    screen.Write(typed.substr(i, 1));
    screen.MoveCursor(5, 5 + static_cast<int>(i), true);
    const std::string bytes = writer.Update(screen, window).bytes;
    // The full picture may leave other colours set than the line's, so the first key may need a
    // few more bytes. From the second on, colours and cursor are already right: E goes to 5,5,
    // where H left the cursor.
    if (i > 0) {
      EXPECT_EQ(bytes, typed.substr(i, 1)) << "key " << i;
    }
    EXPECT_LE(bytes.size(), 12u);
    emulator.Feed(bytes);
  }
  ExpectShows(emulator, screen, 25, 40);
  EXPECT_EQ(CursorOf(emulator), std::make_pair(5, 9));
  EXPECT_EQ(writer.Update(screen, window).bytes, "") << "nothing changed, nothing sent";
}

TEST(ScreenWriter, RandomChangesAlwaysLeaveTheWindowShowingTheScreen) {
  std::mt19937 random(7);
  const auto below = [&random](int bound) { return static_cast<int>(random() % bound); };
  WindowInfo erasing{25, 80, 16, true, false};
  erasing.clearsInColour = erasing.erasesCharacters = true;
  for (const WindowInfo window :
       {WindowInfo{25, 80, 16, true, false}, WindowInfo{30, 100, 16, true, false},
        WindowInfo{25, 80, 16, true, true}, erasing}) {
    Emulator emulator(window.rows, window.cols);
    ScreenWriter writer;
    PcScreen screen;
    // Screen, writer and emulator live through all the rounds, so an error in what the writer
    // remembers can show up in a later one. A round may have no changes, and then at most the
    // cursor differs.
    for (int round = 0; round < 200; ++round) {
      const int changes = below(30);
      for (int i = 0; i < changes; ++i) {
        screen.SetColours(below(32), below(16));
        screen.MoveCursor(1 + below(25), 1 + below(80), false);
        // Now and then a run of blanks long enough to be erased.
        const bool blanks = random() % 4 == 0;
        screen.Write(std::string(blanks ? 5 + random() % 40 : 1 + random() % 5,
                                 blanks ? ' ' : static_cast<char>(random() % 256)));
      }
      screen.MoveCursor(1 + below(25), 1 + below(80), random() % 2);
      emulator.Feed(writer.Update(screen, window).bytes);
      ExpectShows(emulator, screen, 25, 80);
      if (screen.cursorVisible()) {
        EXPECT_EQ(CursorOf(emulator), std::make_pair(screen.cursorRow(), screen.cursorCol()));
      }
    }
  }
}

TEST(ScreenWriter, ASmallWindowShowsWhatFitsThenTheWholePictureAgain) {
  const PcScreen screen = EditorLike();
  ScreenWriter writer;
  Emulator small(10, 30);
  const ScreenWriter::Output output = writer.Update(screen, WindowInfo{10, 30, 16, true, false});
  small.Feed(output.bytes);
  ExpectShows(small, screen, 10, 30);
  EXPECT_EQ(output.cursorRow, 5) << "the cursor's cell is in view";

  Emulator large(25, 40);
  // The writer still remembers what it sent to the small window, but the new emulator is empty;
  // without this, cells it takes for shown could be left out.
  writer.Invalidate();
  large.Feed(writer.Update(screen, WindowInfo{25, 40, 16, true, false}).bytes);
  ExpectShows(large, screen, 25, 40);
}

// Where the terminal erases in the colours set, a long run of blanks is one
// erase; a short one stays blanks, and the cells after a run are still
// written where they belong.
TEST(ScreenWriter, LongRunsOfBlanksAreErasedWhereTheTerminalCan) {
  PcScreen screen = EditorLike();
  WindowInfo window{25, 40, 16, true, false};
  window.clearsInColour = window.erasesCharacters = true;
  ScreenWriter writer;
  Emulator emulator(25, 40);
  emulator.Feed(writer.Update(screen, window).bytes);
  screen.SetColours(7, 1);
  screen.MoveCursor(10, 3, false);
  // From column 3 the 30 blanks reach column 32, X stands in 33, the three blanks in 34 to 36 and
  // Y in 37. An erase does not move the cursor, so the writer must also move it to reach X.
  screen.Write(std::string(30, ' ') + "X" + std::string(3, ' ') + "Y");
  screen.MoveCursor(25, 1, false);
  screen.Write(std::string(40, ' '));  // the last cell too, which is never written
  const std::string bytes = writer.Update(screen, window).bytes;
  emulator.Feed(bytes);
  ExpectShows(emulator, screen, 25, 39);
  EXPECT_NE(bytes.find("\x1b[30X"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("X   Y"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("\x1b[40X"), std::string::npos) << bytes;
  EXPECT_EQ(emulator.At(25, 40).bg, LookOf(7, 1, 16).bg) << "the last cell erased";
  EXPECT_LT(bytes.size(), 50u);

  // Without bce an erase would leave the terminal's own background.
  window.clearsInColour = window.erasesCharacters = false;
  // A new writer has to send the whole picture with its blanks; the old one could have nothing
  // left to send, and the check would prove nothing.
  ScreenWriter plain;
  EXPECT_FALSE(std::regex_search(plain.Update(screen, window).bytes, std::regex("\x1b\\[[0-9]+X")));
}

TEST(ScreenWriter, BrownIsColour130OfTheSixteenAndTwoHundredFiftySix) {
  PcScreen screen;
  screen.SetColours(6, 6);
  screen.Write("b");
  screen.SetColours(22, 0);  // brown blinking
  screen.Write("c");
  for (const int colours : {16, 256}) {
    SCOPED_TRACE(std::to_string(colours) + " colours");
    ScreenWriter writer;
    Emulator emulator(25, 80);
    emulator.Feed(writer.Update(screen, WindowInfo{25, 80, colours, true, false}).bytes);
    // PC colour 6 is ANSI colour 3, since the two orders swap red and blue; with 256 colours,
    // entry 130 of the palette is expected instead.
    const int brown = colours == 256 ? 130 : 3;
    EXPECT_EQ(emulator.At(1, 1).fg, brown);
    EXPECT_EQ(emulator.At(1, 1).bg, brown);
    EXPECT_EQ(emulator.At(1, 2).fg, brown);
    EXPECT_TRUE(emulator.At(1, 2).blink);
    EXPECT_EQ(emulator.At(1, 3).fg, 7) << "the other colours stay ANSI colours";
  }
}

TEST(ScreenWriter, WithoutUtf8GlyphsBecomeAsciiLookAlikes) {
  PcScreen screen;
  // The literal is split because a hex escape takes in every hex digit after it: \x01A would be
  // the one character 0x1A.
  screen.Write(
      "\xb3\x01"
      "A");
  ScreenWriter writer;
  const std::string bytes = writer.Update(screen, WindowInfo{25, 80, 8, false, false}).bytes;
  for (unsigned char c : bytes) EXPECT_LT(c, 128);
  EXPECT_NE(bytes.find(std::string(1, Cp437Ascii(0xb3)) + Cp437Ascii(0x01) + "A"),
            std::string::npos);
}

}  // namespace
}  // namespace glimwork::testing
