/*
 * Checks the title picture cell by cell and which key ends it. An expected screen is built by
 * hand, then the program is run on a scripted terminal that keeps the picture shown at each wait
 * for a key, and the kept pictures are compared with the expected one. Keys and files have to be
 * set up before the run starts, because the run consumes them. The first picture kept is the title
 * and the last is the editor.
 */
#include "shell/title_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/key_codes.h"
#include "support/expected_screen.h"
#include "support/rig.h"
#include "support/screen_text.h"

namespace glimwork::testing {
namespace {

// The title as it must look with the frame's left column at originCol:
// a black-on-grey band, four texts, everything else blank in 7 on 0.
PcScreen ExpectedTitle(int originCol, int width) {
  // Columns count from originCol, so the 38-wide frame ends at originCol + 37: columns 2 to 39 for
  // origin 2, 22 to 59 for origin 22.
  ExpectedScreen title(width);
  title.Put(2, originCol, std::string(38, ' '), 0, 7)
      .Put(23, originCol, std::string(38, ' '), 0, 7);
  for (int row = 3; row <= 22; ++row) {
    title.Put(row, originCol, " ", 0, 7).Put(row, originCol + 37, " ", 0, 7);
  }
  title.Put(9, originCol + 5, " G L I M B O !   W O R K S", 14, 0)
      .Put(12, originCol + 6, "       Version 3.2 ", 14, 0)
      .Put(17, originCol + 6, kTitleNotice, 6, 0)
      .Put(22, originCol + 7, "     Press Spacebar", 23, 0);
  return title.screen();
}

void ExpectTitle(const PcScreen& screen, int originCol, int width) {
  const PcScreen expected = ExpectedTitle(originCol, width);
  // A wrong width ends this helper here, before the loops below use columns the screen may not
  // have. The calling test still goes on.
  ASSERT_EQ(screen.width(), width);
  EXPECT_EQ(ScreenText(screen), ScreenText(expected));
  // The text comparison gives a readable difference; this pass also catches wrong colours. Rows
  // and columns count from 1.
  for (int row = 1; row <= PcScreen::kRows; ++row) {
    for (int col = 1; col <= width; ++col) {
      EXPECT_EQ(screen.at(row, col), expected.at(row, col)) << "row " << row << " col " << col;
    }
  }
  EXPECT_FALSE(screen.cursorVisible());
}

TEST(TitleNotice, IsTwentyFiveCharactersOfPlainText) {
  EXPECT_EQ(kTitleNotice.size(), 25u);
  for (char c : kTitleNotice) EXPECT_TRUE(c >= 32 && c <= 126);
}

struct LayoutCase {
  bool narrowPossible;
  int originCol;
  int width;
};

class TitlePicture : public ::testing::TestWithParam<LayoutCase> {};

// A book on file puts the loading notice on row 12 first; the version line
// covers it. The colours in the settings file do not reach the title.
TEST_P(TitlePicture, IsTheSameInFixedColoursWhateverTheSchemeAndCoversTheLoadingNotice) {
  const LayoutCase& layout = GetParam();
  for (const char* settings : {"", "14,3,5,1,2", "31,15,15,0,0"}) {
    SCOPED_TRACE(settings);
    Rig rig(layout.narrowPossible);
    // 300 records of 36 characters: 34 blanks, then CR LF at offsets 34, 70 and so on up to 10798.
    rig.files.files["STORY.DAT"] = std::string(300 * 36, ' ');
    for (std::size_t i = 34; i < 300 * 36; i += 36)
      rig.files.files["STORY.DAT"].replace(i, 2, "\r\n");
    if (*settings) rig.files.files["glimwork.cfg"] = settings;
    rig.PassTitle();
    ASSERT_TRUE(rig.Run());
    // One wait on the title for the space, one in the editor once the keys have run out.
    ASSERT_EQ(rig.terminal.waitingReads(), 2);
    ExpectTitle(rig.terminal.screensAtWait().front(), layout.originCol, layout.width);
    // The editor's first painting covers every text of the title.
    const std::string editor = ScreenText(rig.screen());
    EXPECT_EQ(editor.find("Spacebar"), std::string::npos);
    EXPECT_EQ(editor.find("Version"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, TitlePicture,
                         ::testing::Values(LayoutCase{true, 2, 40}, LayoutCase{false, 22, 80}),
                         [](const auto& info) {
                           return info.param.narrowPossible ? "Forty" : "EightyFallback";
                         });

TEST(TitleScreen, OnlyTheSpaceBarContinues) {
  Rig rig;
  // The last entry is an extended key whose scan code equals the character code of a space; it
  // must not pass for one.
  const std::vector<KeyText> ignored = {CharKey(key::Enter),    CharKey(key::Escape),
                                        CharKey('a'),           ExtendedKey(scan::F1),
                                        ExtendedKey(scan::F10), ExtendedKey(32)};
  rig.terminal.Type(ignored);
  rig.PassTitle();
  ASSERT_TRUE(rig.Run());
  const auto& screens = rig.terminal.screensAtWait();
  // Six ignored keys, the space and the final wait in the editor make eight pictures; the first
  // seven, 0 to 6, must all be the title.
  ASSERT_EQ(screens.size(), ignored.size() + 2);
  for (std::size_t i = 0; i <= ignored.size(); ++i) {
    SCOPED_TRACE("wait " + std::to_string(i));
    ExpectTitle(screens[i], 2, 40);
  }
  // None of them reached the editor: nothing typed, saved, enciphered or shown.
  EXPECT_FALSE(rig.app.ended);
  EXPECT_TRUE(rig.files.files.empty()) << "not even an emergency copy: nothing changed";
  EXPECT_EQ(rig.Solution(1), Line34(""));
  EXPECT_EQ(rig.random.seeds, 0);
  EXPECT_EQ(screens.back().RowText(2, 3, 5), "STORY");
  EXPECT_TRUE(screens.back().cursorVisible());
}

TEST(TitleScreen, ASpaceTypedWhileTheBookWasLoadingEndsItAtOnce) {
  Rig rig;
  rig.terminal.TypeAhead(CharKey(key::Space));
  rig.terminal.TypeText("k");
  ASSERT_TRUE(rig.Run());
  // The waits are the title, the editor before "k" and the editor after it, so the early space
  // still leaves a full title picture.
  EXPECT_EQ(rig.terminal.waitingReads(), 3);
  ExpectTitle(rig.terminal.screensAtWait().front(), 2, 40);
  // The space is used up by the title: had it reached the editor too, the K would not stand first.
  EXPECT_EQ(rig.Solution(1), Line34("K"));
}

}  // namespace
}  // namespace glimwork::testing
