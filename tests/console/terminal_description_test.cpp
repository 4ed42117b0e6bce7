/*
 * Loads terminal descriptions by type name and compares what the program relies on with the values
 * expected of each type. A load comes first, since the key strings are then asked for by name
 * alone; a release follows in the tests whose loads succeed. The results depend on the terminfo
 * entries installed where the tests run.
 */
#include "console/terminal_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace glimwork {
namespace {

struct DescriptionCase {
  const char* type;
  bool erasesInColour;  // ech and bce
  const char* pasteOn;  // "" when not asked for
};

class TerminalDescriptionOf : public ::testing::TestWithParam<DescriptionCase> {
 protected:
  void TearDown() override { ReleaseTerminalDescription(); }
};

TEST_P(TerminalDescriptionOf, TellsWhatTheProgramUses) {
  const TerminalDescription d = LoadTerminalDescription(GetParam().type);
  EXPECT_TRUE(d.placesCursor);
  EXPECT_EQ(d.erasesCharacters && d.clearsInColour, GetParam().erasesInColour);
  EXPECT_EQ(d.pasteOn, GetParam().pasteOn);
  // Paste mode needs both strings or neither: what is switched on must be switched off again.
  EXPECT_EQ(d.pasteOn.empty(), d.pasteOff.empty());
  // Each key once, without padding.
  const auto keys = LoadedKeyStrings({"kcuu1", "kf1", "kf63", "kHOM5", "nonesuch"});
  // Counting, not just finding, shows a key listed twice. kf63 and kHOM5 have no count here, so an
  // entry may lack them.
  const auto has = [&keys](const std::string& name) {
    return std::count_if(keys.begin(), keys.end(),
                         [&](const auto& key) { return key.first == name; });
  };
  EXPECT_EQ(has("kcuu1"), 1);
  EXPECT_EQ(has("kf1"), 1);
  EXPECT_EQ(has("nonesuch"), 0) << "names the entry has not are left out";
  for (const auto& [name, bytes] : keys) {
    // Terminfo writes a delay as $<5>; left in, it would not match the bytes a key sends.
    EXPECT_EQ(bytes.find("$<"), std::string::npos) << name << " keeps its padding";
  }
}

INSTANTIATE_TEST_SUITE_P(Types, TerminalDescriptionOf,
                         ::testing::Values(DescriptionCase{"xterm-256color", true, "\x1b[?2004h"},
                                           DescriptionCase{"screen-256color", false, "\x1b[?2004h"},
                                           DescriptionCase{"tmux-256color", false, "\x1b[?2004h"},
                                           DescriptionCase{"linux", true, ""}),
                         [](const auto& info) {
                           // Test names cannot hold a hyphen: xterm-256color becomes xterm, and
                           // linux stays whole because find gives npos. Two types with the same
                           // first part would clash.
                           std::string name = info.param.type;
                           return name.substr(0, name.find('-'));
                         });

TEST(TerminalDescription, TheColoursAreTheEntrysOwnNotCutTo16) {
  EXPECT_EQ(LoadTerminalDescription("xterm-256color").colours, 256);
  EXPECT_EQ(LoadTerminalDescription("xterm").colours, 8);
  ReleaseTerminalDescription();
}

// Where the terminal has no screen of its own to leave (the Linux console),
// leaving clears the program's picture, so what is told after it stands on
// a clean screen; elsewhere the main screen comes back as it was.
TEST(TerminalDescription, LeavingWithoutAScreenOfItsOwnClears) {
  // The cursor goes home before the erase, which runs from the cursor to the end; the other way
  // round would leave what stands above it.
  EXPECT_EQ(LoadTerminalDescription("linux").leaveScreen, "\x1b[H\x1b[J");
  EXPECT_EQ(LoadTerminalDescription("xterm-256color").leaveScreen, "\x1b[?1049l\x1b[23;0;0t");
  ReleaseTerminalDescription();
}

TEST(TerminalDescription, AnUnknownOrUnusableTypeIsRefusedInWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"no-such-terminal", "cannot drive a terminal of type \"no-such-terminal\""},
      {"", "cannot drive a terminal of type \"\""},
      {"dumb", "a terminal of type \"dumb\" cannot place the cursor"}};
  for (const auto& [type, message] : cases) {
    try {
      LoadTerminalDescription(type);
      // No exception came; the loop still goes on to the other types.
      ADD_FAILURE() << type << " was taken";
    } catch (const std::runtime_error& refused) {
      EXPECT_STREQ(refused.what(), message);
    }
  }
}

}  // namespace
}  // namespace glimwork
