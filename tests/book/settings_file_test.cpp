/*
 * Checks how the colour settings are read and written, first through ReadSettingsFile alone, then
 * through whole runs in a Rig. The direct tests show two outcomes of bad content: too few values
 * throw a FatalFailure, while an unusable value gives way to that setting's default. The run tests
 * queue keys, and where needed a glimwork.cfg, before calling Run, and afterwards look at the
 * file, the colours or the recorded screens.
 */
#include "book/settings_file.h"

#include <gtest/gtest.h>

#include <string>

#include "book/fatal_failure.h"
#include "console/key_codes.h"
#include "shell/title_screen.h"
#include "support/rig.h"
#include "support/screen_text.h"

namespace glimwork::testing {
namespace {

// The defaults 0, 7, 0, 7, 7 as written: a blank in the sign place, the number, a trailing blank,
// CR LF. The unusable cases below expect the same five numbers.
const std::string kDefaultFile = " 0 \r\n 7 \r\n 0 \r\n 7 \r\n 7 \r\n";

// Reads into a fresh ColourScheme, so a value that cannot be used shows up as its default. A
// FatalFailure passes through to the caller.
ColourScheme Read(const std::string& content) {
  ColourScheme colours;
  ReadSettingsFile(content, colours);
  return colours;
}

TEST(ReadingSettings, TakesTheFirstFiveValuesInAnyOfTheirForms) {
  const ColourScheme expected{1, 2, 3, 4, 5};
  for (const std::string content : {
           "1,2,3,4,5",
           "1,2,3,4,5\r\n",
           "1 2 3 4 5",
           " 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n",
           "  1  ,2 , 3\r\n4\r\n5",
           "1,2,3,4,5,6",
           " 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n 6 \r\n 7 \r\n",
           "1 2 3 4 5 and then anything",
           // Line feeds alone, as editors on this system write them.
           " 1 \n 2 \n 3 \n 4 \n 5 \n",
           "1\n2\n3\n4\n5\n",
           "1 \n2,3 \r\n4\n5",
       }) {
    EXPECT_EQ(Read(content), expected) << '"' << content << '"';
  }
}

TEST(ReadingSettings, FewerThanFiveValuesIsInputPastEndOfFile) {
  // The comma at the end of "0,7,0,7," does not open an empty fifth value, and 0x1A ends the
  // input, so the 5 behind it does not count.
  for (const std::string content : {"", "\r\n", "1,2,3,4", " 1 \r\n 2 \r\n 3 \r\n 4 \r\n",
                                    "0,7,0,7,", "1 2 3 4\x1a 5", " 1 \n 2 \n 3 \n 4 \n"}) {
    try {
      Read(content);
      ADD_FAILURE() << '"' << content << "\" should have failed";
    } catch (const FatalFailure& failure) {
      EXPECT_EQ(failure.message, "Input past end of file") << '"' << content << '"';
    }
  }
}

struct UnusableCase {
  const char* content;
  ColourScheme expected;
};

class UnusableValues : public ::testing::TestWithParam<UnusableCase> {};

// Each setting that is not a number, or a colour the console would refuse,
// keeps its own default; the others stay as read.
TEST_P(UnusableValues, GiveThatSettingItsDefault) {
  EXPECT_EQ(Read(GetParam().content), GetParam().expected) << GetParam().content;
}

// A value has to be a whole decimal number: 7x, 1e1 and 0x3 give the defaults 0, 7 and 0. 31 still
// passes as first, fourth and fifth value, 15 as second and third; 16 as second and 32 as fourth
// do not. Signs are accepted, and the 0 from -0 was really read, as the second default is 7. An
// empty place between two commas counts as a value and gets the default.
INSTANTIATE_TEST_SUITE_P(GarbageAndOutOfRange, UnusableValues,
                         ::testing::Values(UnusableCase{"x,2,3,4,5", {0, 2, 3, 4, 5}},
                                           UnusableCase{"1.5,2,3,4,5", {0, 2, 3, 4, 5}},
                                           UnusableCase{"1,16,3,4,5", {1, 7, 3, 4, 5}},
                                           UnusableCase{"1,2,-1,4,5", {1, 2, 0, 4, 5}},
                                           UnusableCase{"1,2,3,32,5", {1, 2, 3, 7, 5}},
                                           UnusableCase{"1,2,3,4,99999", {1, 2, 3, 4, 7}},
                                           UnusableCase{"1,,3,4,5", {1, 7, 3, 4, 5}},
                                           UnusableCase{"7x,1e1,0x3,4,5", {0, 7, 0, 4, 5}},
                                           UnusableCase{"31,15,15,31,31", {31, 15, 15, 31, 31}},
                                           UnusableCase{"+3,-0,0,14,8", {3, 0, 0, 14, 8}}));

TEST(SettingsFile, FourValuesStopTheProgramBeforeTheTitleScreen) {
  Rig rig;
  rig.files.files["glimwork.cfg"] = "1,2,3,4";
  rig.terminal.TypeText("  ");
  EXPECT_FALSE(rig.Run());
  EXPECT_EQ(rig.app.endMessage, "Input past end of file in LoadFiles");
  EXPECT_EQ(rig.files.files.at("glimwork.cfg"), "1,2,3,4");
  EXPECT_FALSE(rig.files.Exists("STORY.DAT"));
  for (const PcScreen& screen : rig.terminal.screensAtWait()) {
    EXPECT_EQ(ScreenText(screen).find(kTitleNotice), std::string::npos) << ScreenText(screen);
  }
}

TEST(SettingsFile, IsWrittenWithTheDefaultsWhenThereWasNone) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.Type(CharKey(key::Escape));
  ASSERT_FALSE(rig.Run());
  EXPECT_TRUE(rig.app.flags.SettingsFileMissing);
  EXPECT_EQ(rig.files.files.at("glimwork.cfg"), kDefaultFile);
}

TEST(SettingsFile, AfterF5ItsFirstLineIsFourteen) {
  Rig rig;
  rig.files.files["glimwork.cfg"] = kDefaultFile;
  rig.PassTitle();
  rig.terminal.Type({ExtendedKey(scan::F5), CharKey(key::Escape)});
  ASSERT_FALSE(rig.Run());
  EXPECT_EQ(rig.files.files.at("glimwork.cfg"), " 14 \r\n 7 \r\n 0 \r\n 7 \r\n 7 \r\n");
}

TEST(SettingsFile, TwoBooksOneAfterTheOtherShareTheColours) {
  Rig first;
  first.files.files["glimwork.cfg"] = "-5 , 99 ,2,3,4";  // garbage kept out on reading
  first.PassTitle();
  // Reading gave 0, 7, 2, 3, 4, with defaults in place of -5 and 99; these five function keys
  // together turn that into 14, 0, 3, 2, 3.
  first.terminal.Type({ExtendedKey(scan::F5), ExtendedKey(scan::ShiftF5), ExtendedKey(scan::F6),
                       ExtendedKey(scan::F7), ExtendedKey(scan::F8), CharKey(key::Escape)});
  ASSERT_FALSE(first.Run("first"));
  const ColourScheme left{14, 0, 3, 2, 3};
  EXPECT_EQ(first.app.colours, left);

  Rig second(false);
  // Copied after the first run, so that the second book starts from the settings file that run
  // left behind.
  second.files = first.files;
  second.PassTitle();
  second.terminal.Type(CharKey(key::Escape));
  ASSERT_FALSE(second.Run("second"));
  EXPECT_EQ(second.app.colours, left);
  EXPECT_EQ(second.files.files.at("glimwork.cfg"), " 14 \r\n 0 \r\n 3 \r\n 2 \r\n 3 \r\n");
  // The editor opened in them: the frame, the area and a solution line.
  const PcScreen& editor = second.terminal.screensAtWait().back();
  // 14, 0 and 2 each occur once in the scheme, so they tie these cells to its first, second and
  // fourth values.
  EXPECT_EQ(editor.at(2, 22), (Cell{' ', 14, 0}));
  EXPECT_EQ(editor.at(3, 23), (Cell{' ', 0, 3}));
  EXPECT_EQ(editor.at(5, 24), (Cell{' ', 2, 3}));
  EXPECT_EQ(editor.at(6, 24), (Cell{' ', 3, 3}));
}

}  // namespace
}  // namespace glimwork::testing
