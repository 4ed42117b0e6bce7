/*
 * Checks the colour keys at three depths: the value each press leaves in the scheme, the screen
 * cells it repaints, and a whole run that starts from a settings file. Foregrounds count down
 * within 0 to 14 and backgrounds count up within 0 to 7, each wrapping at its end. The tests of
 * values and cells prepare the app with PrepareStart and then call RunKeyCommand or a cycle
 * function directly, without the key loop. The last test goes through Rig::Run, so its settings
 * file and keys must be in place first.
 */
#include "editor/colour_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "console/key_codes.h"
#include "editor/edit_loop.h"
#include "editor/painting.h"
#include "editor_fixture.h"
#include "shell/start_up.h"
#include "support/case_name.h"
#include "support/rig.h"

namespace glimwork::testing {
namespace {

using Setting = std::int16_t ColourScheme::*;

// One key's walk: afterEachPress holds the value after each press from start, so {0, 1} from 7
// means that the first press wraps.
struct CycleCase {
  const char* key;
  int scanCode;
  Setting setting;
  int start;
  std::vector<int> afterEachPress;
};

class ColourCycle : public ::testing::TestWithParam<CycleCase> {};

TEST_P(ColourCycle, StepsAndWrapsAsTheKeyIsPressed) {
  const CycleCase& c = GetParam();
  Rig rig;
  ASSERT_TRUE(PrepareStart(rig.app, "STORY"));
  rig.app.colours.*c.setting = static_cast<std::int16_t>(c.start);
  for (int expected : c.afterEachPress) {
    RunKeyCommand(rig.app, ExtendedKey(c.scanCode));
    EXPECT_EQ(rig.app.colours.*c.setting, expected) << c.key;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ColourCycle,
    ::testing::Values(
        CycleCase{"F5", scan::F5, &ColourScheme::BorderFg, 0, {14, 13}},
        CycleCase{"Shift-F5", scan::ShiftF5, &ColourScheme::BorderBg, 7, {0, 1}},
        CycleCase{"F6", scan::F6, &ColourScheme::PuzzleBg, 0, {1, 2}},
        CycleCase{"F7", scan::F7, &ColourScheme::SolutionFg, 7, {6, 5, 4, 3, 2, 1, 0, 14}},
        CycleCase{"F8", scan::F8, &ColourScheme::CipherFg, 1, {0, 14, 13}},
        // Backgrounds from a hand-edited settings file come straight back to 0.
        CycleCase{"Shift-F5 from 8", scan::ShiftF5, &ColourScheme::BorderBg, 8, {0, 1}},
        CycleCase{"Shift-F5 from 15", scan::ShiftF5, &ColourScheme::BorderBg, 15, {0}},
        CycleCase{"F6 from 12", scan::F6, &ColourScheme::PuzzleBg, 12, {0, 1}}),
    [](const auto& info) { return CaseName(info.param.key); });

TEST(ColourCycles, NeverLeaveTheirRangesFromAnyValueInThem) {
  const std::vector<std::pair<void (*)(App&), Setting>> foregrounds = {
      {CycleBorderFg, &ColourScheme::BorderFg},
      {CycleSolutionFg, &ColourScheme::SolutionFg},
      {CycleCipherFg, &ColourScheme::CipherFg}};
  const std::vector<std::pair<void (*)(App&), Setting>> backgrounds = {
      {CycleBorderBg, &ColourScheme::BorderBg}, {CyclePuzzleBg, &ColourScheme::PuzzleBg}};
  Rig rig;
  ASSERT_TRUE(PrepareStart(rig.app, "STORY"));
  // A failed ASSERT leaves this lambda only; the other group is still checked.
  auto check = [&](auto& commands, int highest) {
    for (auto [command, setting] : commands) {
      for (int start = 0; start <= highest; ++start) {
        rig.app.colours.*setting = static_cast<std::int16_t>(start);
        std::set<int> seen;
        for (int press = 1; press <= highest + 1; ++press) {
          command(rig.app);
          const int value = rig.app.colours.*setting;
          ASSERT_GE(value, 0);
          ASSERT_LE(value, highest);
          seen.insert(value);
        }
        EXPECT_EQ(rig.app.colours.*setting, start) << "one full round comes back";
        // Every value lies in 0 to highest, so highest + 1 different ones mean that none was
        // skipped: 15 for foregrounds, 8 for backgrounds.
        EXPECT_EQ(static_cast<int>(seen.size()), highest + 1);
      }
    }
  };
  check(foregrounds, 14);
  check(backgrounds, 7);
}

TEST(SetBlackAndWhite, RestoresTheStartUpColoursFromAnyScheme) {
  Rig rig;
  ASSERT_TRUE(PrepareStart(rig.app, "STORY"));
  // 31 lies beyond both cycle ranges, so F9 has to assign its values, not step towards them.
  rig.app.colours = ColourScheme{14, 3, 12, 0, 31};
  RunKeyCommand(rig.app, ExtendedKey(scan::F9));
  const ColourScheme& c = rig.app.colours;
  EXPECT_EQ(c.BorderFg, 0);
  EXPECT_EQ(c.BorderBg, 7);
  EXPECT_EQ(c.PuzzleBg, 0);
  EXPECT_EQ(c.SolutionFg, 7);
  EXPECT_EQ(c.CipherFg, 7);
}

// Which cells of the editor's screen an element covers.
using Region = std::function<bool(const ScreenLayout&, int row, int col)>;

// The top and bottom rows count in full; between them only the two side columns do.
bool InFrame(const ScreenLayout& l, int row, int col) {
  if (row == l.OriginRow || row == l.FrameBottomRow) {
    return col >= l.OriginCol && col <= l.FrameRightCol;
  }
  return row > l.OriginRow && row < l.FrameBottomRow &&
         (col == l.OriginCol || col == l.FrameRightCol);
}
bool InPuzzleArea(const ScreenLayout& l, int row, int col) {
  return row > l.OriginRow && row <= l.OriginRow + 20 && col > l.OriginCol && col < l.FrameRightCol;
}
// offset is 0 for solution rows and 1 for the cipher rows below them. With a first row of 5 and a
// step of 3, offset 1 takes 6, 9, 12 and so on. The test for fromFirst >= 0 is needed because -3 %
// 3 is also 0. One cell on either side of the text belongs to the row too.
bool OnTextRow(const ScreenLayout& l, int row, int col, int offset) {
  const int fromFirst = row - l.FirstTextRow - offset;
  return fromFirst >= 0 && fromFirst % l.RowStep == 0 && row <= l.LastTextRow + offset &&
         col >= l.FirstTextCol - 1 && col <= l.LastTextCol + 1;
}

struct RepaintCase {
  const char* key;
  int scanCode;
  Region region;
};

class ColourRepaint : public ::testing::TestWithParam<std::tuple<RepaintCase, bool>> {};

// The book is changed behind the screen first, so a routine that repainted
// more than its own elements would show it.
TEST_P(ColourRepaint, RepaintsExactlyTheElementsThatUseTheSetting) {
  const auto& [c, narrow] = GetParam();
  Rig rig(narrow);
  ASSERT_TRUE(PrepareStart(rig.app, "STORY"));
  // None of these is 0 or 7, the values F9 sets, so F9 changes every field and each cell of its
  // region can show it.
  rig.app.colours = ColourScheme{3, 5, 2, 6, 4};
  RedrawScreen(rig.app);
  const PcScreen before = rig.screen();
  for (int line = 1; line <= 6; ++line) {
    rig.Solution(line) = Line34("NEW SOLUTION");
    rig.Cipher(line) = Line34("NEW CIPHER");
  }
  RunKeyCommand(rig.app, ExtendedKey(c.scanCode));
  const ScreenLayout& layout = rig.app.layout;
  std::set<std::pair<int, int>> expected;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      if (c.region(layout, row, col)) expected.emplace(row, col);
    }
  }
  const auto differences = Differences(before, rig.screen());
  const std::set<std::pair<int, int>> changed(differences.begin(), differences.end());
  // Equality works both ways: a cell changed outside the region fails, and so does a region cell
  // left as it was.
  EXPECT_EQ(changed, expected) << c.key;
}

INSTANTIATE_TEST_SUITE_P(
    EachKey, ColourRepaint,
    ::testing::Combine(
        ::testing::Values(
            RepaintCase{"F5", scan::F5, InFrame}, RepaintCase{"Shift-F5", scan::ShiftF5, InFrame},
            RepaintCase{"F6", scan::F6, InPuzzleArea},
            RepaintCase{"F7", scan::F7,
                        [](const ScreenLayout& l, int r, int c) { return OnTextRow(l, r, c, 0); }},
            RepaintCase{"F8", scan::F8,
                        [](const ScreenLayout& l, int r, int c) { return OnTextRow(l, r, c, 1); }},
            RepaintCase{"F9", scan::F9,
                        [](const ScreenLayout& l, int r,
                           int c) { return InFrame(l, r, c) || InPuzzleArea(l, r, c); }}),
        ::testing::Bool()),
    [](const auto& info) {
      // Each key runs in both layouts, and the suffix keeps the two names apart; GoogleTest
      // refuses equal names.
      return CaseName(std::get<0>(info.param).key) +
             (std::get<1>(info.param) ? "Forty" : "EightyFallback");
    });

TEST(ColourKeys, ABackgroundFromAHandEditedFileComesBackToZeroWithoutAFailure) {
  Rig rig;
  // The second and third numbers are the two backgrounds. Shift-F5 takes 12 to 0; the first F6
  // takes 15 to 0 and the second steps to 1.
  rig.files.files["glimwork.cfg"] = "0,12,15,7,7\r\n";
  rig.PassTitle();
  rig.terminal.Type(ExtendedKey(scan::ShiftF5));
  rig.terminal.Type(ExtendedKey(scan::F6));
  rig.terminal.Type(ExtendedKey(scan::F6));
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.app.colours.BorderBg, 0);
  EXPECT_EQ(rig.app.colours.PuzzleBg, 1);
  EXPECT_EQ(rig.screen().at(2, 2).bg, 0);
  EXPECT_EQ(rig.screen().at(3, 3).bg, 1);
}

}  // namespace
}  // namespace glimwork::testing
