/*
 * Runs the editor on files and keys supplied by the rig, then compares its screen with one built
 * separately by ExpectedPicture, or checks chosen rows, cells and book lines. Files are placed and
 * PassTitle is called before Run; screen, layout and book are read after it. In the screensAtWait
 * snapshots index 0 is the title's wait, so index 1 is the editor before its first key.
 */
#include "editor/painting.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "support/expected_screen.h"
#include "support/rig.h"
#include "support/screen_text.h"

namespace glimwork::testing {
namespace {

// The editor's picture drawn by hand from its screen map, each element in
// its colours of the scheme.
PcScreen ExpectedPicture(int originCol, int width, const ColourScheme& c, const std::string& name,
                         const std::string& mode, const std::string& page,
                         const std::vector<std::string>& solutions,
                         const std::vector<std::string>& ciphers) {
  // The frame is 38 columns wide. With originCol 2 it spans 2 to 39, with bars at 3 and 38 and the
  // 34 text positions at 4 to 37. Blank areas come first because the texts put later lie over
  // them.
  ExpectedScreen p(width);
  const int left = originCol, right = originCol + 37;
  p.Put(2, left, std::string(38, ' '), c.BorderFg, c.BorderBg);
  p.Put(23, left, std::string(38, ' '), c.BorderFg, c.BorderBg);
  for (int row = 3; row <= 22; ++row) {
    p.Put(row, left, " ", c.BorderFg, c.BorderBg).Put(row, right, " ", c.BorderFg, c.BorderBg);
    p.Put(row, left + 1, std::string(36, ' '), 0, c.PuzzleBg);
  }
  const std::string bar(1, '\xb3');
  for (int i = 0; i < 6; ++i) {
    p.Put(SolutionRow(i + 1), left + 1, bar + Line34(solutions[i]) + bar, c.SolutionFg, c.PuzzleBg);
    p.Put(CipherRow(i + 1), left + 1, bar + Line34(ciphers[i]) + bar, c.CipherFg, c.PuzzleBg);
  }
  p.Put(2, left + 1, name, c.BorderFg, c.BorderBg).Put(2, right - 9, mode, c.BorderFg, c.BorderBg);
  p.Put(23, left + 16, page, c.BorderFg, c.BorderBg);
  p.Put(25, left + 1, "F1 = Help").Put(25, right - 10, "Esc = Quit");
  return p.screen();
}

void ExpectPicture(const PcScreen& screen, const PcScreen& expected) {
  EXPECT_EQ(ScreenText(screen), ScreenText(expected));
  EXPECT_EQ(Differences(screen, expected), (std::vector<std::pair<int, int>>{}));
}

const std::vector<std::string> kSolutions = {"THE FIRST LINE", "", "THIRD", "", "", "SIXTH LINE"};
const std::vector<std::string> kCiphers = {"QZR YVEFG YVAR", "", "GUVEQ", "", "", "FVKGU YVAR"};

TEST(Picture, FortyColumns) {
  Rig rig;
  rig.files.files["STORY.DAT"] = BookWithPageOne(kSolutions, kCiphers);
  // Commas here and blanks in the 80-column test both separate the five colours, which are taken
  // in the same order.
  rig.files.files["glimwork.cfg"] = "1,2,3,4,5\r\n";
  rig.PassTitle();
  ASSERT_TRUE(rig.Run("story"));
  EXPECT_EQ(rig.screen().width(), 40);
  ExpectPicture(rig.screen(), ExpectedPicture(2, 40, ColourScheme{1, 2, 3, 4, 5}, "STORY",
                                              "Insert   ", "Page 1 ", kSolutions, kCiphers));
  EXPECT_EQ(rig.screen().cursorRow(), 5);
  EXPECT_EQ(rig.screen().cursorCol(), 4);
  EXPECT_TRUE(rig.screen().cursorVisible());
}

TEST(Picture, EightyColumnFallbackIsTheSamePictureTwentyColumnsRight) {
  Rig rig(/*narrowPossible=*/false);
  rig.files.files["ABCDEFGH.DAT"] = BookWithPageOne(kSolutions, kCiphers);
  rig.files.files["glimwork.cfg"] = "14 6 1 0 15";
  rig.PassTitle();
  ASSERT_TRUE(rig.Run("abcdefgh"));
  EXPECT_EQ(rig.screen().width(), 80);
  EXPECT_TRUE(rig.app.flags.NarrowModeFailed);
  ExpectPicture(rig.screen(), ExpectedPicture(22, 80, ColourScheme{14, 6, 1, 0, 15}, "ABCDEFGH",
                                              "Insert   ", "Page 1 ", kSolutions, kCiphers));
  EXPECT_EQ(rig.screen().cursorCol(), 24);
}

TEST(ScreenLayoutValues, FollowTheOrigin) {
  struct Case {
    bool narrow;
    // The rows are equal in both modes while the four column values differ by 20. FrameRightCol is
    // 2 + 37 = 39, and LastTextRow is 5 + 5 * 3 = 20, the sixth solution row.
    std::vector<int> values;  // OriginRow .. RowStep
  } cases[] = {{true, {2, 2, 23, 39, 5, 20, 4, 37, 3}}, {false, {2, 22, 23, 59, 5, 20, 24, 57, 3}}};
  for (const Case& c : cases) {
    Rig rig(c.narrow);
    rig.PassTitle();
    ASSERT_TRUE(rig.Run());
    const ScreenLayout& l = rig.app.layout;
    EXPECT_EQ(
        (std::vector<int>{l.OriginRow, l.OriginCol, l.FrameBottomRow, l.FrameRightCol,
                          l.FirstTextRow, l.LastTextRow, l.FirstTextCol, l.LastTextCol, l.RowStep}),
        c.values);
  }
}

// Two hyphens side by side blank the cipher line on the screen, in the book and in the saved file.
// Hyphens kept apart, as in Q-R-S, leave the line as it was.
TEST(DrawCipherLines, BlanksLinesWithTwoHyphensInARowInTheBookToo) {
  Rig rig;
  rig.files.files["STORY.DAT"] =
      BookWithPageOne({"A--B"}, {"Q--R", "Q-R-S", "-", "AB--", "--", "X - - Y"});
  rig.PassTitle();
  rig.terminal.Type("\x1b");
  // Run gives false after Esc; the runs here that simply use up their keys give true.
  ASSERT_FALSE(rig.Run());
  const PuzzleBook& book = rig.app.book;
  EXPECT_EQ(book.CipherLines[1][1], BlankLine);
  EXPECT_EQ(book.CipherLines[1][2], Line34("Q-R-S"));
  EXPECT_EQ(book.CipherLines[1][3], Line34("-"));
  EXPECT_EQ(book.CipherLines[1][4], BlankLine);
  EXPECT_EQ(book.CipherLines[1][5], BlankLine);
  EXPECT_EQ(book.CipherLines[1][6], Line34("X - - Y"));
  const std::string& file = rig.files.files.at("STORY.DAT");
  // A saved line is 34 characters plus CR LF, 36 bytes, and 150 solution lines precede the
  // ciphers, so byte 5400 begins the first cipher line.
  EXPECT_EQ(file.substr(150 * 36, 36), std::string(34, ' ') + "\r\n") << "saved blank";
  EXPECT_EQ(rig.terminal.screensAtWait().at(1).RowText(6, 4, 34), std::string(34, ' '));
}

TEST(ShowEditMode, BothWordsFillTheSameNineColumns) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.Type({ExtendedKey(scan::Insert), ExtendedKey(scan::Insert)});
  ASSERT_TRUE(rig.Run());
  const auto& screens = rig.terminal.screensAtWait();
  // The word has columns 30 to 38; reading eleven columns from 29 also takes in the border blank
  // on either side.
  EXPECT_EQ(screens.at(1).RowText(2, 29, 11), " Insert    ");
  EXPECT_EQ(screens.at(2).RowText(2, 29, 11), " Overwrite ");
  EXPECT_EQ(screens.at(3).RowText(2, 29, 11), " Insert    ");
  EXPECT_EQ(ChangedRows(screens.at(1), screens.at(2)), std::vector<int>{2});
}

TEST(ShowPageNumber, LeavesNoStrayDigitWhenTheNumberGetsShorter) {
  Rig rig;
  rig.PassTitle();
  for (int i = 0; i < 9; ++i) rig.terminal.Type(ExtendedKey(scan::PgDn));
  rig.terminal.Type(ExtendedKey(scan::PgUp));
  ASSERT_TRUE(rig.Run());
  const auto& screens = rig.terminal.screensAtWait();
  // Nine PgDn keys lead from page 1 to page 10, seen at index 10. Its 0 stands in column 24, which
  // "Page 9" must cover with a trailing blank.
  EXPECT_EQ(screens.at(10).RowText(23, 18, 9), "Page 10  ");
  EXPECT_EQ(screens.at(11).RowText(23, 18, 9), "Page 9   ");
  EXPECT_EQ(screens.at(11).at(23, 25), (Cell{' ', 0, 7}));
}

TEST(LongLines, NeverReachOutsideThePuzzleArea) {
  Rig rig;
  rig.PassTitle();
  ASSERT_TRUE(rig.Run());
  // The line goes straight into the book, bypassing the editing keys. Of its 50 characters 34 are
  // drawn, and the row read from column 3 still ends with the bar at 38 and the frame's blank at
  // 39.
  rig.app.book.SolutionLines[1][1] = std::string(50, 'W');
  rig.app.book.CipherLines[1][1] = "AB";
  DrawPuzzleArea(rig.app);
  EXPECT_EQ(rig.screen().RowText(5, 3, 37), "\xb3" + std::string(34, 'W') + "\xb3 ");
  EXPECT_EQ(rig.screen().RowText(6, 3, 37), "\xb3" + Line34("AB") + "\xb3 ");
}

}  // namespace
}  // namespace glimwork::testing
