#include "editor/help_screen.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "book/fatal_failure.h"
#include "console/key_codes.h"
#include "editor/key_table.h"
#include "editor/painting.h"
#include "editor_fixture.h"
#include "shell/start_up.h"
#include "support/expected_screen.h"
#include "support/rig.h"
#include "support/screen_text.h"

namespace glimwork::testing {
namespace {

// The help page as it must look: five light panels on black and the
// blinking prompt, everything else blank in 7 on 0.
PcScreen ExpectedHelpPage() {
  ExpectedScreen page(80);
  auto panel = [&](int row, int col, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) page.Put(row + int(i), col, lines[i], 0, 7);
  };
  panel(1, 1,
        {std::string(40, ' '), " CURSOR MOVEMENTS           KEY         ",
         " -------------------------------------- ", " Character right........... Right arrow ",
         " Character left............ Left arrow  ", " Character left on line.... Home        ",
         " Character right on line... End         ", " Line up................... Up arrow    ",
         " Line down................. Down arrow  ", " Next line................. Enter       ",
         " Next page................. PgDn        ", " Previous page............. PgUp        "});
  panel(14, 1,
        {std::string(41, ' '), " DELETE/INSERT                 KEY       ",
         " --------------------------------------- ", " Delete character left........ Backspace ",
         " Delete character at cursor... Delete    ", " Delete line at cursor........ Shift-F6  ",
         " Delete page.................. Shift-F10 ", " Insert mode on/off........... Insert    "});
  panel(1, 42,
        {std::string(39, ' '), " HARDCOPY                     KEY      ",
         " ------------------------------------- ", " Solution only-normal size... Ctrl-F2  ",
         " Solution only-double wide... Shift-F2 ", " Cipher only-normal size..... Ctrl-F3  ",
         " Cipher only-double wide..... Shift-F3 ", " Both-normal size............ Ctrl-F4  ",
         " Both-double wide............ Shift-F4 "});
  panel(11, 45,
        {std::string(33, ' '), " COLOR SELECTION        KEY      ",
         " ------------------------------- ", " Border characters..... F5       ",
         " Border background..... Shift-F5 ", " Puzzle background..... F6       ",
         " Solution characters... F7       ", " Cipher characters..... F8       ",
         " Black and white....... F9       "});
  panel(21, 49,
        {std::string(25, ' '), " OTHER            KEY    ", " ----------------------- ",
         " Create cipher... F10    ", " Save and quit... Escape "});
  page.Put(25, 19, "Press Spacebar", 23, 0);
  return page.screen();
}

// One 40-column half: its columns of the whole page, with the keys that
// reach the other parts and "Press Spacebar" on the bottom row. The second
// half's OTHER panel stands one row higher than on the page, so that the
// footer fits under it.
enum class HelpHalfShown { First, Second };

PcScreen ExpectedHelpHalf(HelpHalfShown shown) {
  const bool second = shown == HelpHalfShown::Second;
  const PcScreen page = ExpectedHelpPage();
  ExpectedScreen half(40);
  for (int row = 1; row <= PcScreen::kRows; ++row) {
    const int from = second && row >= 20 ? row + 1 : row;
    for (int col = 1; col <= 40 && from <= PcScreen::kRows; ++col) {
      const Cell& cell = page.at(from, col + (second ? 40 : 0));
      half.Put(row, col, std::string(1, static_cast<char>(cell.ch)), cell.fg, cell.bg);
    }
  }
  // The whole page's prompt stands under the first half; the second block's
  // closing blank, in column 41 of the whole page, is the first half's and
  // falls off its 40 columns.
  if (!second) half.Put(25, 19, std::string(14, ' '));
  for (int row = 14; second && row <= 21; ++row) half.Put(row, 1, " ");
  half.Put(25, 2, second ? "PgUp/PgDn = more" : "PgDn = other half");
  half.Put(25, 22, "Press Spacebar", 23, 0);
  return half.screen();
}

// The added page: the second keys and the keys the first page does not
// name, in the help's panels, at the left and right of 80 columns or one
// under the other in 40.
PcScreen ExpectedAddedPage(int width) {
  ExpectedScreen page(width);
  auto panel = [&](int row, int col, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) page.Put(row + int(i), col, lines[i], 0, 7);
  };
  panel(1, 1,
        {std::string(37, ' '), " SECOND KEYS                  KEY    ",
         " ----------------------------------- ", " Delete page................. Ctrl-W ",
         " Help........................ Ctrl-G ", " Check the page.............. Ctrl-T ",
         " Create cipher............... Ctrl-K ", " Solution only-normal size... Ctrl-N ",
         " Cipher only-normal size..... Ctrl-O ", " Both-normal size............ Ctrl-P ",
         " Solution only-double wide... Ctrl-D ", " Cipher only-double wide..... Ctrl-E ",
         " Both-double wide............ Ctrl-F "});
  panel(width == 80 ? 1 : 15, width == 80 ? 42 : 2,
        {std::string(34, ' '), " MORE KEYS             KEY        ",
         " -------------------------------- ", " Type at the cursor... Characters ",
         " Undo last change..... Ctrl-U     ", " Help................. F1         ",
         " Check the page....... F2         "});
  page.Put(25, 2, "PgUp = back");
  page.Put(25, 22, "Press Spacebar", 23, 0);
  return page.screen();
}

// The whole page on an 80-column screen, its first half on a 40-column one.
void ExpectHelpPage(const PcScreen& screen) {
  const PcScreen expected =
      screen.width() == 40 ? ExpectedHelpHalf(HelpHalfShown::First) : ExpectedHelpPage();
  EXPECT_EQ(ScreenText(screen), ScreenText(expected));
  EXPECT_EQ(Differences(screen, expected), (std::vector<std::pair<int, int>>{}));
  EXPECT_FALSE(screen.cursorVisible());
}

TEST(HelpTexts, EachBlockIsARectangleUnderABlankLineAHeadingAndHyphens) {
  struct Block {
    int first, count, col;
    std::size_t width;
  };
  const Block blocks[] = {
      {0, 12, 1, 40}, {12, 8, 1, 41}, {20, 9, 42, 39}, {29, 9, 45, 33}, {38, 5, 49, 25}};
  for (const Block& b : blocks) {
    const HelpText& top = kHelpTexts[b.first];
    EXPECT_EQ(top.text, std::string(b.width, ' '));
    EXPECT_EQ(kHelpTexts[b.first + 2].text, " " + std::string(b.width - 2, '-') + " ");
    for (int i = 0; i < b.count; ++i) {
      const HelpText& line = kHelpTexts[b.first + i];
      EXPECT_EQ(line.text.size(), b.width) << line.text;
      EXPECT_EQ(line.col, b.col) << line.text;
      EXPECT_EQ(line.row, top.row + i) << line.text;
    }
  }
  // The five blocks follow one another and end with the texts: none is
  // left out, none shared.
  for (std::size_t b = 1; b < std::size(blocks); ++b) {
    EXPECT_EQ(blocks[b].first, blocks[b - 1].first + blocks[b - 1].count);
  }
  const Block& last = blocks[std::size(blocks) - 1];
  EXPECT_EQ(std::size_t(last.first + last.count), std::size(kHelpTexts));
}

// An editor left in a state of its own: page 3, overwrite mode, other
// colours, text and the cursor on line 2, column 4.
void TypeAPageOfItsOwn(Rig& rig) {
  rig.PassTitle();
  rig.terminal.Type({ExtendedKey(scan::PgDn), ExtendedKey(scan::PgDn)});
  rig.terminal.TypeText("first line");
  rig.terminal.Type({CharKey(key::Enter), ExtendedKey(scan::Insert)});
  rig.terminal.TypeText("abc");
  rig.terminal.Type({ExtendedKey(scan::F5), ExtendedKey(scan::F6), ExtendedKey(scan::F7),
                     ExtendedKey(scan::F8), ExtendedKey(scan::ShiftF5)});
}

class HelpPage : public ::testing::TestWithParam<bool> {};

TEST_P(HelpPage, ShowsEveryKeyWaitsForTheSpaceBarAndBringsTheEditorBack) {
  const bool narrowPossible = GetParam();
  Rig rig(narrowPossible);
  TypeAPageOfItsOwn(rig);
  rig.terminal.Type(ExtendedKey(scan::F1));
  // None of these leaves the page; a key whose scan code is that of the
  // Space bar is not the Space bar.
  const std::vector<KeyText> ignored = {CharKey(key::Escape), ExtendedKey(scan::F1),
                                        CharKey(key::Enter),  CharKey('x'),
                                        ExtendedKey(32),      ExtendedKey(scan::F9)};
  rig.terminal.Type(ignored);
  rig.terminal.Type(CharKey(key::Space));
  ASSERT_TRUE(rig.Run());

  const auto& screens = rig.terminal.screensAtWait();
  const std::size_t helpFirst = screens.size() - ignored.size() - 2;
  const PcScreen& beforeF1 = screens[helpFirst - 1];
  for (std::size_t i = helpFirst; i < screens.size() - 1; ++i) {
    SCOPED_TRACE("wait " + std::to_string(i - helpFirst));
    ExpectHelpPage(screens[i]);
  }
  EXPECT_EQ(screens[helpFirst].width(), narrowPossible ? 40 : 80);
  const PcScreen& after = screens.back();
  EXPECT_EQ(after.width(), narrowPossible ? 40 : 80);
  EXPECT_EQ(ScreenText(after), ScreenText(beforeF1));
  EXPECT_EQ(Differences(after, beforeF1), (std::vector<std::pair<int, int>>{}));
  EXPECT_EQ(after.cursorRow(), beforeF1.cursorRow());
  EXPECT_EQ(after.cursorCol(), beforeF1.cursorCol());
  EXPECT_TRUE(after.cursorVisible());
  EXPECT_EQ(after.cursorRow(), 8);
  EXPECT_EQ(after.cursorCol(), rig.app.layout.FirstTextCol + 3);
  EXPECT_EQ(after.RowText(2, rig.app.layout.FrameRightCol - 9, 9), "Overwrite");
  EXPECT_EQ(after.RowText(23, rig.app.layout.OriginCol + 16, 7), "Page 3 ");
  EXPECT_EQ(after.at(2, rig.app.layout.OriginCol).bg, 0);

  EXPECT_FALSE(rig.app.ended);
  EXPECT_FALSE(rig.files.Exists("STORY.DAT")) << "Escape on the help page saves nothing";
  EXPECT_FALSE(rig.files.Exists("glimwork.cfg"));
  EXPECT_EQ(rig.app.edit.CurrentPage, 3);
  EXPECT_FALSE(rig.app.edit.InsertMode);
  EXPECT_EQ(rig.app.colours, (ColourScheme{14, 0, 1, 6, 6}));
  EXPECT_EQ(rig.Solution(1), Line34("FIRST LINE"));
  EXPECT_EQ(rig.Solution(2), Line34("ABC"));
  for (int line = 1; line <= 6; ++line) EXPECT_EQ(rig.Cipher(line), Line34(""));
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, HelpPage, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Forty" : "EightyFallback"; });

TEST(HelpPage, ASpaceTypedWhileItWasDrawnClosesItAtOnce) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.Type(ExtendedKey(scan::F1));
  rig.terminal.TypeAhead(CharKey(key::Space));
  rig.terminal.Type(CharKey('q'));
  ASSERT_TRUE(rig.Run());
  // Waits: the title, F1, the help page's one read, "q", the end.
  EXPECT_EQ(rig.terminal.waitingReads(), 5);
  EXPECT_EQ(rig.screen().width(), 40);
  EXPECT_EQ(rig.Solution(1), Line34("Q"));
}

// PgDn shows the next part and PgUp the one before, none beyond the first
// or the last; every key that does nothing on the whole page does nothing
// here either. Under 80 columns the parts are the halves and the added page.
TEST(HelpPage, PgDnAndPgUpTurnThroughItsPartsAndTheAddedPage) {
  for (const int cols : {79, 80}) {
    SCOPED_TRACE(cols);
    Rig rig;
    rig.terminal.size = {25, cols};
    rig.PassTitle();
    rig.terminal.Type(ExtendedKey(scan::F1));
    const std::vector<KeyText> keys = {ExtendedKey(scan::PgUp), ExtendedKey(scan::PgDn),
                                       ExtendedKey(scan::PgDn), ExtendedKey(scan::PgDn),
                                       CharKey(key::Escape),    ExtendedKey(scan::PgUp),
                                       ExtendedKey(scan::PgUp), CharKey(key::Space)};
    rig.terminal.Type(keys);
    ASSERT_TRUE(rig.Run());
    const auto& screens = rig.terminal.screensAtWait();
    ASSERT_EQ(screens.size(), 2 + keys.size() + 1);
    const PcScreen first = cols == 80 ? ExpectedHelpPage() : ExpectedHelpHalf(HelpHalfShown::First);
    const PcScreen second = ExpectedHelpHalf(HelpHalfShown::Second);
    const PcScreen added = ExpectedAddedPage(cols == 80 ? 80 : 40);
    const std::vector<const PcScreen*> expected =
        cols == 80 ? std::vector{&first, &first, &added, &added, &added, &added, &first, &first}
                   : std::vector{&first, &first, &second, &added, &added, &added, &second, &first};
    for (std::size_t i = 0; i < keys.size(); ++i) {
      SCOPED_TRACE("wait " + std::to_string(i));
      const PcScreen& screen = screens[2 + i];
      ASSERT_EQ(screen.width(), expected[i]->width());
      EXPECT_EQ(ScreenText(screen), ScreenText(*expected[i]));
      EXPECT_EQ(Differences(screen, *expected[i]), (std::vector<std::pair<int, int>>{}));
      EXPECT_FALSE(screen.cursorVisible());
    }
    EXPECT_FALSE(rig.app.ended) << "Escape on the help page does not quit";
    EXPECT_EQ(rig.screen().RowText(2, rig.app.layout.OriginCol + 1, 5), "STORY");
  }
}

// One table drives the keys and the help: every key in it is named on the
// first page or on the added page, in each shape of window, with the
// purpose the table gives it.
TEST(HelpPage, NamesEveryKeyOfTheKeyTable) {
  for (const WindowSize window :
       {WindowSize{25, 80}, WindowSize{25, 40}, WindowSize{16, 40}, WindowSize{23, 80}}) {
    SCOPED_TRACE(std::to_string(window.cols) + "x" + std::to_string(window.rows));
    Rig rig;
    rig.terminal.size = window;
    rig.PassTitle();
    rig.terminal.Type(ExtendedKey(scan::F1));
    for (int i = 0; i < 8; ++i) rig.terminal.Type(ExtendedKey(scan::PgDn));
    rig.terminal.Type(CharKey(key::Space));
    ASSERT_TRUE(rig.Run());
    std::string shown;
    for (const PcScreen& screen : rig.terminal.screensAtWait()) shown += ScreenText(screen);
    for (const KeyCommand& command : KeyCommands()) {
      SCOPED_TRACE(command.name);
      // The key at the end of a line of dots, after its purpose.
      const std::string purpose = std::string(command.purpose).substr(0, 20);
      const std::regex line(" " +
                            std::regex_replace(purpose, std::regex(R"([.*+?()/-])"), R"(\$&)") +
                            R"([^\n]*\.\.\. )" + command.name + "( |\n)");
      EXPECT_TRUE(std::regex_search(shown, line)) << shown;
    }
  }
}

}  // namespace
}  // namespace glimwork::testing
