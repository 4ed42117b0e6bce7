// The screens laid out for the window the user has: the layout chosen from
// the window at start and at every resize, a 24-row window showing each
// screen one row up, the help in halves under 80 columns, and the notice in a
// window too small for any screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "console/key_codes.h"
#include "editor/editor_fixture.h"
#include "help_part_pictures.h"
#include "support/rig.h"
#include "support/screen_text.h"

namespace glimwork::testing {
namespace {

struct Shape {
  WindowSize window;
  const char* name;
};
void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.name;
}

const Shape kShapes[] = {{{25, 40}, "40x25"}, {{24, 60}, "60x24"},   {{24, 80}, "80x24"},
                         {{25, 80}, "80x25"}, {{30, 100}, "100x30"}, {{25, 39}, "39x25"}};
// Windows lower than 24 rows, and the resizes between every pair of shapes.
const Shape kShortAndTallShapes[] = {{{25, 40}, "40x25"}, {{24, 60}, "60x24"}, {{25, 80}, "80x25"},
                                     {{25, 39}, "39x25"}, {{23, 80}, "80x23"}, {{22, 80}, "80x22"},
                                     {{22, 71}, "71x22"}, {{17, 58}, "58x17"}, {{16, 40}, "40x16"},
                                     {{15, 40}, "40x15"}};

// What the window shows, one line a row: each cell its character, the bar as
// '|', a blank on a light background as '#'.
std::string Picture(const PcScreen& view, WindowSize window) {
  std::string text;
  const int rows = std::min(window.rows, PcScreen::kRows);
  const int cols = std::min(window.cols, view.width());
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) {
      const Cell& cell = view.at(row, col);
      text += cell.ch == 179 ? '|' : cell.ch == ' ' && cell.bg % 8 != 0 ? '#' : char(cell.ch);
    }
    text += '\n';
  }
  return text;
}

// The pictures a window shows at the steps of one run: the title, the editor
// with two lines typed, the help, the help after PgDn, and the editor after
// the help has closed; then Escape saves the book.
struct Screens {
  PcScreen title, editor, help, helpTurned, editorAgain;
};

using Script = std::function<void(ScriptedTerminal&)>;
const Script kNothing = [](ScriptedTerminal&) {};
Script ResizeTo(WindowSize window) {
  return [window](ScriptedTerminal& terminal) { terminal.Resize(window.rows, window.cols); };
}

// Runs the program from a window of `start`; each script runs at its step,
// before the picture of the step is taken.
Screens RunThrough(WindowSize start, const Script& atTitle = kNothing,
                   const Script& inEditor = kNothing, const Script& inHelp = kNothing,
                   const Script& inHelpTurned = kNothing) {
  Rig rig;
  ScriptedTerminal& terminal = rig.terminal;
  terminal.size = start;
  // The picture of a step is the one shown when the key that ends it is read.
  atTitle(terminal);
  const std::size_t title = terminal.KeysLeft();
  rig.PassTitle();
  terminal.TypeText("abc");
  terminal.Type(CharKey(key::Enter));
  terminal.TypeText("de");
  inEditor(terminal);
  const std::size_t editor = terminal.KeysLeft();
  terminal.Type(ExtendedKey(scan::F1));
  inHelp(terminal);
  const std::size_t help = terminal.KeysLeft();
  terminal.Type(ExtendedKey(scan::PgDn));
  inHelpTurned(terminal);
  const std::size_t helpTurned = terminal.KeysLeft();
  terminal.Type({CharKey(key::Space), CharKey(key::Escape)});
  EXPECT_FALSE(rig.Run()) << "Escape did not end the program";
  EXPECT_TRUE(rig.app.ended);
  EXPECT_EQ(rig.Solution(1), Line34("ABC"));
  EXPECT_EQ(rig.Solution(2), Line34("DE"));
  // The book saved, with the two lines typed.
  const std::string saved =
      rig.files.files.count("STORY.DAT") ? rig.files.files.at("STORY.DAT") : "";
  EXPECT_NE(saved.find("ABC"), std::string::npos) << "the book was not saved";
  EXPECT_NE(saved.find("DE"), std::string::npos);
  const std::vector<PcScreen>& at = terminal.screensAtWait();
  EXPECT_EQ(at.size(), helpTurned + 2);
  if (at.size() != helpTurned + 2) return {};
  return {at[title], at[editor], at[help], at[helpTurned], at.back()};
}

// Every cell of the first `rows` rows and `cols` columns of `view` against
// the reference's cells `rowsUp` rows further down.
void ExpectSameCells(const PcScreen& view, const PcScreen& reference, int rowsUp, int rows,
                     int cols) {
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) {
      ASSERT_EQ(view.at(row, col), reference.at(row + rowsUp, col)) << row << "," << col;
    }
  }
}

void ExpectSame(const PcScreen& a, const PcScreen& b) {
  EXPECT_EQ(a.width(), b.width());
  EXPECT_EQ(ScreenText(a), ScreenText(b));
  EXPECT_EQ(Differences(a, b), (std::vector<std::pair<int, int>>{}));
  EXPECT_EQ(a.cursorVisible(), b.cursorVisible());
  if (a.cursorVisible() && b.cursorVisible()) {
    EXPECT_EQ(a.cursorRow(), b.cursorRow());
    EXPECT_EQ(a.cursorCol(), b.cursorCol());
  }
}

class EachShape : public ::testing::TestWithParam<Shape> {};

// Each screen as in the window of 25 rows and the same layout: one row up in
// 24 rows, cut with the notice on the last row in a window too small.
TEST_P(EachShape, ShowsEachScreenAsTheWindowOfTwentyFiveRowsWithItsLayout) {
  const WindowSize window = GetParam().window;
  const int width = window.cols >= 80 ? 80 : 40;
  const Screens shown = RunThrough(window);
  const Screens reference = RunThrough({25, width});
  const bool tooSmall = window.cols < 40 || window.rows < 16;
  const int rowsUp = window.rows == 24 ? 1 : 0;
  const int rows = std::min(window.rows, 25) - (tooSmall ? 1 : 0);
  const int cols = std::min(window.cols, width);
  const auto steps = {std::pair{&shown.title, &reference.title},
                      {&shown.editor, &reference.editor},
                      {&shown.help, &reference.help},
                      {&shown.helpTurned, &reference.helpTurned},
                      {&shown.editorAgain, &reference.editorAgain}};
  int step = 0;
  for (auto [view, expected] : steps) {
    SCOPED_TRACE("step " + std::to_string(step++));
    ASSERT_EQ(view->width(), width);
    ExpectSameCells(*view, *expected, rowsUp, rows, cols);
    if (tooSmall) {
      EXPECT_EQ(view->RowText(rows + 1, 1, 28), "Window too small, need 40x16");
      EXPECT_EQ(view->at(rows + 1, 1), (Cell{'W', 0, 7}));
    }
  }
  // The cursor is where the editor has it, shown.
  EXPECT_TRUE(shown.editor.cursorVisible());
  EXPECT_EQ(shown.editor.cursorRow(), reference.editor.cursorRow() - rowsUp);
  EXPECT_EQ(shown.editor.cursorCol(), reference.editor.cursorCol());
  // The help: the whole page from 80 columns up, else its halves.
  EXPECT_EQ(shown.help.RowText(2 - rowsUp, 1, 17), " CURSOR MOVEMENTS");
  EXPECT_EQ(shown.helpTurned.RowText(2 - rowsUp, 1, 10), width == 80 ? " SECOND KE" : "  HARDCOPY");
}

INSTANTIATE_TEST_SUITE_P(Windows, EachShape, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string("W") + info.param.name; });

const std::string kEditor60x24 =
    " #STORY######################Insert#### \n"
    " #                                    # \n"
    " #                                    # \n"
    " #|ABC                               |# \n"
    " #|                                  |# \n"
    " #                                    # \n"
    " #|DE                                |# \n"
    " #|                                  |# \n"
    " #                                    # \n"
    " #|                                  |# \n"
    " #|                                  |# \n"
    " #                                    # \n"
    " #|                                  |# \n"
    " #|                                  |# \n"
    " #                                    # \n"
    " #|                                  |# \n"
    " #|                                  |# \n"
    " #                                    # \n"
    " #|                                  |# \n"
    " #|                                  |# \n"
    " #                                    # \n"
    " ################Page#1################ \n"
    "                                        \n"
    "  F1 = Help                 Esc = Quit  \n";

const std::string kHelpFirstHalf60x24 =
    "#CURSOR#MOVEMENTS###########KEY#########\n"
    "#--------------------------------------#\n"
    "#Character#right...........#Right#arrow#\n"
    "#Character#left............#Left#arrow##\n"
    "#Character#left#on#line....#Home########\n"
    "#Character#right#on#line...#End#########\n"
    "#Line#up...................#Up#arrow####\n"
    "#Line#down.................#Down#arrow##\n"
    "#Next#line.................#Enter#######\n"
    "#Next#page.................#PgDn########\n"
    "#Previous#page.............#PgUp########\n"
    "                                        \n"
    "########################################\n"
    "#DELETE/INSERT#################KEY######\n"
    "#---------------------------------------\n"
    "#Delete#character#left........#Backspace\n"
    "#Delete#character#at#cursor...#Delete###\n"
    "#Delete#line#at#cursor........#Shift-F6#\n"
    "#Delete#page..................#Shift-F10\n"
    "#Insert#mode#on/off...........#Insert###\n"
    "                                        \n"
    "                                        \n"
    "                                        \n"
    " PgDn = other half   Press Spacebar     \n";

const std::string kHelpSecondHalf60x24 =
    " #HARDCOPY#####################KEY######\n"
    " #-------------------------------------#\n"
    " #Solution#only-normal#size...#Ctrl-F2##\n"
    " #Solution#only-double#wide...#Shift-F2#\n"
    " #Cipher#only-normal#size.....#Ctrl-F3##\n"
    " #Cipher#only-double#wide.....#Shift-F3#\n"
    " #Both-normal#size............#Ctrl-F4##\n"
    " #Both-double#wide............#Shift-F4#\n"
    "                                        \n"
    "    #################################   \n"
    "    #COLOR#SELECTION########KEY######   \n"
    "    #-------------------------------#   \n"
    "    #Border#characters.....#F5#######   \n"
    "    #Border#background.....#Shift-F5#   \n"
    "    #Puzzle#background.....#F6#######   \n"
    "    #Solution#characters...#F7#######   \n"
    "    #Cipher#characters.....#F8#######   \n"
    "    #Black#and#white.......#F9#######   \n"
    "        #########################       \n"
    "        #OTHER############KEY####       \n"
    "        #-----------------------#       \n"
    "        #Create#cipher...#F10####       \n"
    "        #Save#and#quit...#Escape#       \n"
    " PgUp/PgDn = more    Press Spacebar     \n";

const std::string kTitle80x24 =
    "                     ######################################                     \n"
    "                     #                                    #                     \n"
    "                     #                                    #                     \n"
    "                     #                                    #                     \n"
    "                     #                                    #                     \n"
    "                     #                                    #                     \n"
    "                     #                                    #                     \n"
    "                     #     G L I M B O !   W O R K S      #                     \n"
    "                     #                                    #                     \n"
    "                     #                                    #                     \n"
    "                     #            Version 3.2             #                     \n"
    "                     #                                    #                     \n"
    "                     #                                    #                     \n"
    "                     #                                    #                     \n"
    "                     #                                    #                     \n"
    "                     #       Cipher puzzles to print      #                     \n"
    "                     #                                    #                     \n"
    "                     #                                    #                     \n"
    "                     #                                    #                     \n"
    "                     #                                    #                     \n"
    "                     #           Press Spacebar           #                     \n"
    "                     ######################################                     \n"
    "                                                                                \n"
    "                                                                                \n";

const std::string kEditor39x25 =
    "                                       \n"
    " #STORY######################Insert####\n"
    " #                                    #\n"
    " #                                    #\n"
    " #|ABC                               |#\n"
    " #|                                  |#\n"
    " #                                    #\n"
    " #|DE                                |#\n"
    " #|                                  |#\n"
    " #                                    #\n"
    " #|                                  |#\n"
    " #|                                  |#\n"
    " #                                    #\n"
    " #|                                  |#\n"
    " #|                                  |#\n"
    " #                                    #\n"
    " #|                                  |#\n"
    " #|                                  |#\n"
    " #                                    #\n"
    " #|                                  |#\n"
    " #|                                  |#\n"
    " #                                    #\n"
    " ################Page#1################\n"
    "                                       \n"
    "Window#too#small,#need#40x16########## \n";

TEST(WindowPictures, WholeScreensInWindowsThatDoNotFitTwentyFiveRowsOrFortyColumns) {
  struct Case {
    WindowSize window;
    const PcScreen Screens::*step;
    const std::string& picture;
  };
  const Case cases[] = {
      {{24, 60}, &Screens::editor, kEditor60x24},
      {{24, 60}, &Screens::help, kHelpFirstHalf60x24},
      {{24, 60}, &Screens::helpTurned, kHelpSecondHalf60x24},
      {{24, 80}, &Screens::title, kTitle80x24},
      {{25, 39}, &Screens::editorAgain, kEditor39x25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.window.cols) + "x" + std::to_string(c.window.rows));
    const Screens shown = RunThrough(c.window);
    EXPECT_EQ(Picture(shown.*c.step, c.window), c.picture);
  }
}

// A window that takes another shape at a step shows what a window of that
// shape shows from the start, at that step and at each one after it; the
// help never fails to close, and the editor is laid out for the window.
TEST(WindowResizes, BetweenEachPairOfShapesAtTheTitleInTheEditorAndInTheHelp) {
  for (const Shape& from : kShortAndTallShapes) {
    for (const Shape& to : kShortAndTallShapes) {
      if (&from == &to) continue;
      SCOPED_TRACE(std::string(from.name) + " to " + to.name);
      const Screens direct = RunThrough(to.window);
      const Screens atTitle = RunThrough(from.window, ResizeTo(to.window));
      const Screens inEditor = RunThrough(from.window, kNothing, ResizeTo(to.window));
      const Screens inHelp = RunThrough(from.window, kNothing, kNothing, ResizeTo(to.window));
      const Screens inTurnedHelp =
          RunThrough(from.window, kNothing, kNothing, kNothing, ResizeTo(to.window));
      {
        SCOPED_TRACE("title");
        ExpectSame(atTitle.title, direct.title);
        ExpectSame(atTitle.editor, direct.editor);
        ExpectSame(atTitle.editorAgain, direct.editorAgain);
      }
      {
        SCOPED_TRACE("editor");
        ExpectSame(inEditor.editor, direct.editor);
        ExpectSame(inEditor.help, direct.help);
        ExpectSame(inEditor.editorAgain, direct.editorAgain);
      }
      {
        SCOPED_TRACE("help");
        ExpectSame(inHelp.help, direct.help);
        ExpectSame(inHelp.helpTurned, direct.helpTurned);
        ExpectSame(inHelp.editorAgain, direct.editorAgain);
      }
      {
        SCOPED_TRACE("help, turned");
        ExpectSame(inTurnedHelp.editorAgain, direct.editorAgain);
      }
    }
  }
}

// A refused book name is told from the top-left corner: a window of 24 rows
// shows it where it is, not one row up.
TEST(WindowPictures, ARefusedNameIsShownOnTheFirstRowOfATwentyFourRowWindow) {
  Rig rig;
  rig.terminal.size = {24, 80};
  rig.Run("my.dat");
  EXPECT_EQ(rig.terminal.lastPresented().RowText(1, 1, 51),
            "Command line error: file extension used in filename");
}

// The part shown stays shown through a resize that keeps the window
// narrower than 80 columns; PgDn goes on from the second half to the added
// page, and PgUp turns back.
TEST(HelpHalves, StayThroughAResizeAndTurnWithPgDnAndPgUp) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.Type({ExtendedKey(scan::F1), ExtendedKey(scan::PgDn), ExtendedKey(scan::PgDn)});
  rig.terminal.Resize(24, 60);
  rig.terminal.Type({ExtendedKey(scan::PgUp), ExtendedKey(scan::PgUp), CharKey(key::Space)});
  ASSERT_TRUE(rig.Run());
  const auto& at = rig.terminal.screensAtWait();
  ASSERT_EQ(at.size(), 9u);
  const std::string first = Picture(at[2], {25, 40});
  const std::string second = Picture(at[3], {25, 40});
  EXPECT_NE(first.find("CURSOR#MOVEMENTS"), std::string::npos) << first;
  EXPECT_NE(second.find("HARDCOPY"), std::string::npos) << second;
  const std::string added = Picture(at[4], {25, 40});
  EXPECT_NE(added.find("SECOND#KEYS"), std::string::npos) << added;
  EXPECT_NE(added.find("MORE#KEYS"), std::string::npos) << added;
  EXPECT_EQ(Picture(at[5], {24, 60}), added.substr(41)) << "one row up in 24 rows";
  EXPECT_EQ(Picture(at[6], {24, 60}), kHelpSecondHalf60x24);
  EXPECT_EQ(Picture(at[7], {24, 60}), kHelpFirstHalf60x24);
  EXPECT_EQ(Picture(at.back(), {24, 60}).substr(0, 41),
            " #STORY######################Insert#### \n");
}

}  // namespace
}  // namespace glimwork::testing
namespace glimwork::testing {
namespace {

// The six shapes of short windows people have, each with the rows of the
// 25-row title and editor it leaves out; 40x15 is one row too low and
// shows the notice.
struct ShortShape {
  WindowSize window;
  const char* name;
  std::vector<int> titleRowsGone, editorRowsGone;
};
const ShortShape kShortShapes[] = {
    {{23, 80}, "80x23", {1, 25}, {1, 3}},
    {{22, 80}, "80x22", {1, 24, 25}, {1, 3, 4}},
    {{22, 71}, "71x22", {1, 24, 25}, {1, 3, 4}},
    {{17, 58}, "58x17", {1, 3, 4, 5, 20, 21, 24, 25}, {1, 3, 4, 7, 10, 13, 16, 19}},
    {{16, 40}, "40x16", {1, 3, 4, 5, 19, 20, 21, 24, 25}, {1, 3, 4, 7, 10, 13, 16, 19, 24}},
    {{15, 40}, "40x15", {1, 3, 4, 5, 6, 19, 20, 21, 24, 25}, {1, 3, 4, 7, 10, 13, 16, 19, 24}},
};

// Every cell the window shows against the 25-row screen's row it stands
// for; the notice on the last row of a window too low.
void ExpectRowsLeftOut(const PcScreen& view, const PcScreen& reference, const ShortShape& shape,
                       const std::vector<int>& gone) {
  const bool tooSmall = shape.window.rows < 16;
  int row = 0;
  for (int from = 1; from <= PcScreen::kRows; ++from) {
    if (std::find(gone.begin(), gone.end(), from) != gone.end()) continue;
    if (++row > shape.window.rows - (tooSmall ? 1 : 0)) break;
    for (int col = 1; col <= std::min(shape.window.cols, view.width()); ++col) {
      ASSERT_EQ(view.at(row, col), reference.at(from, col))
          << row << "," << col << " from " << from;
    }
    if (reference.cursorVisible() && reference.cursorRow() == from) {
      EXPECT_TRUE(view.cursorVisible());
      EXPECT_EQ(view.cursorRow(), row);
      EXPECT_EQ(view.cursorCol(), reference.cursorCol());
    }
  }
  if (tooSmall) {
    EXPECT_EQ(view.RowText(shape.window.rows, 1, 28), "Window too small, need 40x16");
    EXPECT_EQ(view.at(shape.window.rows, 1), (Cell{'W', 0, 7}));
  }
}

// The title and the editor leave out their empty rows, in their order;
// the frame, the name and mode, the twelve lines, the page number, the
// footer and "Press Spacebar" stay, cell for cell with the cursor.
TEST(ShortWindows, TheTitleAndTheEditorLeaveOutTheirSpareRows) {
  for (const ShortShape& shape : kShortShapes) {
    SCOPED_TRACE(shape.name);
    const int width = shape.window.cols >= 80 ? 80 : 40;
    const Screens shown = RunThrough(shape.window);
    const Screens reference = RunThrough({25, width});
    ExpectRowsLeftOut(shown.title, reference.title, shape, shape.titleRowsGone);
    ExpectRowsLeftOut(shown.editor, reference.editor, shape, shape.editorRowsGone);
    ExpectRowsLeftOut(shown.editorAgain, reference.editorAgain, shape, shape.editorRowsGone);
    EXPECT_TRUE(shown.editor.cursorVisible());
    EXPECT_NE(Picture(shown.title, shape.window).find("Press Spacebar"), std::string::npos);
  }
}

// The help in parts that fit: PgDn from the first to the last, PgUp back,
// each part with its footer on the window's last row naming the keys that
// reach the others and the Space bar that leaves.
TEST(ShortWindows, TheHelpComesInPartsThatFit) {
  for (const HelpPartPictures& expected : kHelpPartPictures) {
    SCOPED_TRACE(expected.shape);
    const ShortShape& shape =
        *std::find_if(std::begin(kShortShapes), std::end(kShortShapes),
                      [&](const ShortShape& s) { return s.name == expected.shape; });
    const std::size_t count = expected.parts.size();
    Rig rig;
    rig.terminal.size = shape.window;
    rig.PassTitle();
    rig.terminal.Type(ExtendedKey(scan::F1));
    for (std::size_t i = 0; i < count; ++i) rig.terminal.Type(ExtendedKey(scan::PgDn));
    for (std::size_t i = 0; i < count; ++i) rig.terminal.Type(ExtendedKey(scan::PgUp));
    rig.terminal.Type(CharKey(key::Space));
    ASSERT_TRUE(rig.Run());
    const auto& at = rig.terminal.screensAtWait();
    ASSERT_EQ(at.size(), 2 + 2 * count + 2);
    for (std::size_t i = 0; i <= 2 * count; ++i) {
      // Down to the last part, once more on it, and back up to the first.
      const std::size_t part = i < count ? i : i + 1 >= 2 * count ? 0 : 2 * count - 1 - i;
      SCOPED_TRACE("wait " + std::to_string(i) + ", part " + std::to_string(part));
      const PcScreen& view = at[2 + i];
      EXPECT_EQ(Picture(view, shape.window), expected.parts[part]);
      EXPECT_FALSE(view.cursorVisible());
      const int footer = shape.window.rows;
      // Above the footer every cell is a panel's, black on light grey, or
      // blank in light grey on black.
      const std::string picture = Picture(view, shape.window);
      for (int row = 1; row < footer; ++row) {
        for (int col = 1; col <= view.width(); ++col) {
          const char shown = picture[std::size_t((row - 1) * (view.width() + 1) + col - 1)];
          const Cell& cell = view.at(row, col);
          ASSERT_EQ(std::pair(int(cell.fg), int(cell.bg)),
                    shown == ' ' ? std::pair(7, 0) : std::pair(0, 7))
              << row << "," << col;
        }
      }
      if (footer >= 16) {
        EXPECT_EQ(view.RowText(footer, 22, 14), "Press Spacebar");
        EXPECT_EQ(view.at(footer, 22), (Cell{'P', 23, 0}));
        EXPECT_EQ(view.at(footer, 2), (Cell{'P', 7, 0}));
      }
    }
    EXPECT_NE(Picture(at.back(), shape.window).find("STORY"), std::string::npos)
        << "back in the editor";
  }
}

}  // namespace
}  // namespace glimwork::testing
