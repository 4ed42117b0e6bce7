/*
 * Drives the page editor with queued keys and reads the outcome from the book, the edit state and
 * the screen. Rig is loaded in order: the book file if one is needed, PassTitle, the keys, then
 * Run, which plays them; results are read after that. screensAtWait keeps the screen at each wait
 * for a key, the title's first, so index n + 1 shows the state after n keys typed one by one. Line
 * n has its solution on screen row 5 + 3(n - 1) and its cipher on the row below.
 */
#include <gtest/gtest.h>

#include "editor/editing_commands.h"
#include "editor_fixture.h"
#include "support/rig.h"

namespace glimwork::testing {
namespace {

const KeyText kLeft = ExtendedKey(scan::Left), kRight = ExtendedKey(scan::Right);
const KeyText kUp = ExtendedKey(scan::Up), kDown = ExtendedKey(scan::Down);
const KeyText kHome = ExtendedKey(scan::Home), kEnd = ExtendedKey(scan::End);
const KeyText kDelete = ExtendedKey(scan::Delete), kInsert = ExtendedKey(scan::Insert);
const KeyText kPgUp = ExtendedKey(scan::PgUp), kPgDn = ExtendedKey(scan::PgDn);
const KeyText kBackspace = "\x08", kEnter = "\r";

// Fills a line to its last column, so inserting has no blank to push out; its first 33 characters
// leave one.
const std::string kFull = "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567";  // 34 characters

// expectedLine may leave out trailing blanks, since the test pads it with Line34. expectedColumn
// counts from 1 within the line, not on the screen.
struct EditCase {
  const char* name;
  std::string line;  // page 1, line 1 before the keys
  int column;        // where the cursor is put first (1..34)
  bool overwrite;
  std::vector<KeyText> keys;
  std::string expectedLine;
  int expectedColumn;
};

class EditingTable : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditingTable, ChangesTheLineAndMovesTheCursor) {
  const EditCase& c = GetParam();
  Rig rig;
  rig.files.files["STORY.DAT"] = BookWithPageOne({c.line});
  rig.PassTitle();
  // The editor starts in insert mode, so one Insert switches to overwriting.
  if (c.overwrite) rig.terminal.Type(kInsert);
  // Right moves one column and changes no text; from column 1 it takes column - 1 presses, 33 for
  // column 34.
  for (int i = 1; i < c.column; ++i) rig.terminal.Type(kRight);
  rig.terminal.Type(c.keys);
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.Solution(1), Line34(c.expectedLine));
  EXPECT_EQ(rig.Solution(1).size(), 34u);
  EXPECT_EQ(rig.column(), c.expectedColumn);
  EXPECT_EQ(rig.line(), 1);
  // What is on the screen is what is in the book.
  EXPECT_EQ(rig.screen().RowText(5, 4, 34), rig.Solution(1));
  EXPECT_EQ(rig.screen().cursorCol(), 3 + c.expectedColumn);
}

// On column 34 the cursor has nowhere to go, so a second key meets the first one's result.
// Inserting x then y leaves X, because the line now ends in a character and y is refused;
// overwriting leaves Y. Backspace there removes column 33 and pulls the last character, 7 in
// kFull, into its place. End stops one behind the last character, so "AB  C" gives 6, but a line
// filled to column 34 gives 34.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditingTable,
    ::testing::Values(
        EditCase{"insertAtStart", "BC", 1, false, {"a"}, "ABC", 2},
        EditCase{"insertInside", "ABCD", 3, false, {"x"}, "ABXCD", 4},
        EditCase{"insertDropsTheTrailingBlank",
                 kFull.substr(0, 33),
                 1,
                 false,
                 {"!"},
                 "!" + kFull.substr(0, 33),
                 2},
        EditCase{"insertIntoAFullLineIsRefused", kFull, 5, false, {"x"}, kFull, 5},
        EditCase{"insertOnColumn34FillsItAndStays",
                 "A",
                 34,
                 false,
                 {"x", "y"},
                 Line34("A").substr(0, 33) + "X",
                 34},
        EditCase{"overwrite", "ABC", 2, true, {"x"}, "AXC", 3},
        EditCase{"overwriteOnColumn34ReplacesAndStays",
                 kFull,
                 34,
                 true,
                 {"x", "y"},
                 kFull.substr(0, 33) + "Y",
                 34},
        EditCase{"lowerCaseBecomesCapitals", "", 1, false, {"q", "z", "A"}, "QZA", 4},
        EditCase{"digitsPunctuationAndSpaceAsTyped",
                 "",
                 1,
                 false,
                 {"1", ",", " ", "~", "-"},
                 "1, ~-",
                 6},
        EditCase{"otherCodesDoNothing",
                 "AB",
                 2,
                 false,
                 {"\t", "\x01", "\x1f", "\x7f", "\x80", "\xff", ExtendedKey(1), ExtendedKey(200)},
                 "AB",
                 2},
        EditCase{"backspaceRemovesLeftOfCursor", "ABCD", 3, false, {kBackspace}, "ACD", 2},
        EditCase{"backspaceOnColumn1DoesNothing", "ABCD", 1, false, {kBackspace}, "ABCD", 1},
        EditCase{"backspaceOnColumn34",
                 kFull,
                 34,
                 false,
                 {kBackspace},
                 kFull.substr(0, 32) + kFull.substr(33),
                 33},
        EditCase{"deleteUnderCursor", "ABCD", 2, false, {kDelete}, "ACD", 2},
        EditCase{"deleteOnColumn34BlanksTheLastCharacter",
                 kFull,
                 34,
                 false,
                 {kDelete},
                 kFull.substr(0, 33),
                 34},
        EditCase{"homeGoesToColumn1", "ABCD", 4, false, {kHome}, "ABCD", 1},
        EditCase{"endOnABlankLine", "", 10, false, {kEnd}, "", 1},
        EditCase{"endAfterASingleFirstCharacter", "A", 10, false, {kEnd}, "A", 2},
        EditCase{"endBehindTheLastNonBlank", "AB  C   ", 1, false, {kEnd}, "AB  C", 6},
        EditCase{"endOnAFullLine", kFull, 1, false, {kEnd}, kFull, 34},
        EditCase{"endWhenOnlyColumn34Holds",
                 std::string(33, ' ') + "Z",
                 1,
                 false,
                 {kEnd},
                 std::string(33, ' ') + "Z",
                 34},
        EditCase{"leftStopsOnColumn1", "", 1, false, {kLeft, kLeft}, "", 1},
        EditCase{"rightStopsOnColumn34", "", 33, false, {kRight, kRight, kRight}, "", 34},
        EditCase{"leftAndRight", "", 5, false, {kLeft, kLeft, kRight}, "", 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CursorLines, MoveBetweenTheSixLinesAndStopAtTheEdges) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.Type({kRight, kRight, kUp});                              // stays on line 1
  rig.terminal.Type({kDown, kDown, kDown, kDown, kDown, kDown, kDown});  // stops on line 6
  rig.terminal.Type({kUp});
  ASSERT_TRUE(rig.Run());
  const auto& screens = rig.terminal.screensAtWait();
  EXPECT_EQ(screens.at(3).cursorRow(), 5);
  EXPECT_EQ(screens.at(3).cursorCol(), 6);
  EXPECT_EQ(screens.at(9).cursorRow(), 20);
  EXPECT_EQ(screens.at(10).cursorRow(), 20) << "Down on line 6";
  EXPECT_EQ(rig.line(), 5);
  EXPECT_EQ(rig.column(), 3) << "up and down keep the column";
  EXPECT_EQ(rig.screen().cursorRow(), 17);
}

TEST(CursorLines, EnterGoesToTheNextLineAndFromLineSixBackToLineOne) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.Type({"a", "b", kEnter});
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.line(), 2);
  EXPECT_EQ(rig.column(), 1);

  Rig wrap;
  wrap.PassTitle();
  for (int i = 0; i < 5; ++i) wrap.terminal.Type(kDown);
  wrap.terminal.Type({kRight, kEnter});
  ASSERT_TRUE(wrap.Run());
  EXPECT_EQ(wrap.line(), 1);
  EXPECT_EQ(wrap.column(), 1);
  EXPECT_EQ(wrap.app.edit.CurrentPage, 1);
  EXPECT_EQ(wrap.screen().cursorRow(), 5);
}

TEST(Pages, TurnAroundAtBothEndsWithTheCursorOnLineOne) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.Type({kDown, kRight, kPgUp});
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.app.edit.CurrentPage, 25);
  EXPECT_EQ(rig.line(), 1);
  EXPECT_EQ(rig.column(), 1);
  EXPECT_EQ(rig.screen().RowText(23, 18, 8), "Page 25 ");

  Rig forward;
  forward.PassTitle();
  // PgUp from page 1 reaches 25 in one key, which puts PgDn at the last page.
  forward.terminal.Type({kPgUp, kDown, kPgDn});
  ASSERT_TRUE(forward.Run());
  EXPECT_EQ(forward.app.edit.CurrentPage, 1);
  EXPECT_EQ(forward.line(), 1);
}

TEST(Pages, ShowEachPagesOwnLines) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.TypeText("one");
  rig.terminal.Type(kPgDn);
  rig.terminal.TypeText("two");
  rig.terminal.Type(kPgUp);
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.app.book.SolutionLines[1][1], Line34("ONE"));
  EXPECT_EQ(rig.app.book.SolutionLines[2][1], Line34("TWO"));
  EXPECT_EQ(rig.screen().RowText(5, 4, 34), Line34("ONE"));
  EXPECT_EQ(rig.screen().RowText(23, 18, 7), "Page 1 ");
}

TEST(EditingKeys, RepaintOnlyTheirOwnLine) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.Type({kDown, "x", kBackspace, "y", kLeft, kDelete});
  ASSERT_TRUE(rig.Run());
  const auto& screens = rig.terminal.screensAtWait();
  for (int i = 2; i <= 6; ++i) {
    for (auto [row, col] : Differences(screens.at(i - 1), screens.at(i))) {
      EXPECT_EQ(row, 8) << "key " << i << " changed row " << row << " col " << col;
    }
  }
}

// The first editing key after a cipher was made (or loaded) throws the
// page's cipher away; moving and turning pages do not.
class CipherPreStep : public ::testing::Test {
 protected:
  void Start(const std::vector<KeyText>& keys) {
    rig.files.files["STORY.DAT"] =
        BookWithPageOne({"ABC", "DEF"}, {"XYZ", "UVW", "", "", "", "QQQ"});
    rig.PassTitle();
    rig.terminal.Type(keys);
    ASSERT_TRUE(rig.Run());
  }
  bool CipherBlank() {
    for (int l = 1; l <= 6; ++l) {
      if (rig.Cipher(l) != BlankLine) return false;
    }
    return true;
  }
  Rig rig;
};

TEST_F(CipherPreStep, SurvivesMovingAndTurningPages) {
  Start({kDown, kRight, kEnd, kHome, kEnter, kPgDn, kPgUp, kInsert, kInsert, kUp});
  EXPECT_EQ(rig.Cipher(1), Line34("XYZ"));
  EXPECT_EQ(rig.screen().RowText(6, 4, 34), Line34("XYZ"));
  EXPECT_FALSE(rig.app.book.PageEdited[1]);
}

TEST_F(CipherPreStep, TheFirstTypedKeyBlanksTheWholeCipher) {
  Start({kDown, "k"});
  EXPECT_TRUE(CipherBlank());
  EXPECT_EQ(rig.screen().RowText(6, 4, 34), std::string(34, ' '));
  EXPECT_EQ(rig.screen().RowText(21, 4, 34), std::string(34, ' '));
  EXPECT_TRUE(rig.app.book.PageEdited[1]);
  EXPECT_FALSE(rig.app.book.PageEdited[2]);
}

TEST_F(CipherPreStep, BackspaceOnColumnOneBlanksItWithoutEditing) {
  Start({kBackspace});
  EXPECT_TRUE(CipherBlank());
  EXPECT_EQ(rig.Solution(1), Line34("ABC"));
  // Blanking does not wait for something to remove, so the cipher goes while the page stays
  // unedited.
  EXPECT_FALSE(rig.app.book.PageEdited[1]) << "nothing was edited";
}

TEST_F(CipherPreStep, ARefusedCharacterStillBlanksItAndMarksThePage) {
  rig.files.files["STORY.DAT"] = BookWithPageOne({kFull}, {"XYZ"});
  rig.PassTitle();
  rig.terminal.Type("q");
  ASSERT_TRUE(rig.Run());
  EXPECT_TRUE(CipherBlank());
  EXPECT_EQ(rig.Solution(1), kFull);
  EXPECT_TRUE(rig.app.book.PageEdited[1]);
}

TEST_F(CipherPreStep, DeleteBlanksItToo) {
  Start({kDelete});
  EXPECT_TRUE(CipherBlank());
  EXPECT_EQ(rig.Solution(1), Line34("BC"));
}

TEST_F(CipherPreStep, ShiftF6BlanksTheLineAndTheWholeCipher) {
  Start({kDown, kRight, kRight, ExtendedKey(scan::ShiftF6)});
  EXPECT_EQ(rig.Solution(1), Line34("ABC"));
  EXPECT_EQ(rig.Solution(2), BlankLine);
  EXPECT_TRUE(CipherBlank());
  EXPECT_EQ(rig.line(), 2);
  EXPECT_EQ(rig.column(), 1);
  EXPECT_FALSE(rig.app.book.PageEdited[1]) << "deleting leaves the flag";
  EXPECT_EQ(rig.screen().RowText(8, 4, 34), std::string(34, ' '));
  EXPECT_EQ(rig.screen().RowText(6, 4, 34), std::string(34, ' '));
}

TEST_F(CipherPreStep, ShiftF10BlanksThePage) {
  Start({kDown, kRight, ExtendedKey(scan::ShiftF10)});
  for (int l = 1; l <= 6; ++l) EXPECT_EQ(rig.Solution(l), BlankLine);
  EXPECT_TRUE(CipherBlank());
  EXPECT_EQ(rig.line(), 1);
  EXPECT_EQ(rig.column(), 1);
  EXPECT_FALSE(rig.app.book.PageEdited[1]);
  EXPECT_EQ(rig.screen().RowText(5, 4, 34), std::string(34, ' '));
}

TEST(InsertKey, TogglesTheModeAndItsWord) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.Type({kInsert, "a", kInsert});
  ASSERT_TRUE(rig.Run());
  // Index 2 is after the first Insert. The shorter word is later padded with three blanks, which
  // wipe out the rest of Overwrite.
  EXPECT_EQ(rig.terminal.screensAtWait().at(2).RowText(2, 30, 9), "Overwrite");
  EXPECT_EQ(rig.screen().RowText(2, 30, 9), "Insert   ");
  EXPECT_TRUE(rig.app.edit.InsertMode);
}

TEST(KeyLoop, DropsKeysTypedWhileACommandRan) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.Type("a");
  rig.terminal.TypeAhead("b");
  rig.terminal.TypeAhead(kEnter);
  rig.terminal.Type("c");
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.Solution(1), Line34("AC"));
}

TEST(KeyLoop, ShowsTheCursorOnlyWhileWaitingAndRewritesTheNameEachTurn) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.Type({"a", kPgDn});
  ASSERT_TRUE(rig.Run());
  // Starts at 1 because the first wait is the title's, before the editor's screen.
  for (std::size_t i = 1; i < rig.terminal.screensAtWait().size(); ++i) {
    const PcScreen& s = rig.terminal.screensAtWait()[i];
    EXPECT_TRUE(s.cursorVisible());
    EXPECT_EQ(s.RowText(2, 3, 18), "STORY             ");
    EXPECT_EQ(s.fg(), 7) << "solution colours when waiting";
  }
}

}  // namespace
}  // namespace glimwork::testing
