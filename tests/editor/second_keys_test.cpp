#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "support/rig.h"

namespace glimwork::testing {
namespace {

KeyText Ctrl(char letter) {
  return CharKey(static_cast<char>(letter - 'A' + 1));
}

// Everything a run leaves behind that a command can change.
struct Outcome {
  std::vector<PcScreen> screens;
  std::string printed;
  std::vector<std::string> lines;
  int line = 0, column = 0;
};

// A page with a cipher, the cursor on line 2, column 3, then the keys.
Outcome RunWith(const std::vector<KeyText>& keys) {
  Rig rig;
  rig.files.files["STORY.DAT"] =
      BookWithPageOne({"THE QUICK BROWN FOX", "JUMPS OVER", "THE LAZY DOG"},
                      {"ABC DEFGH IJKLM NOP", "QRSTU VWXY", "ABC ZYXW VUT"});
  rig.PassTitle();
  rig.terminal.Type({ExtendedKey(scan::Down), ExtendedKey(scan::Right), ExtendedKey(scan::Right)});
  rig.terminal.Type(keys);
  rig.terminal.Type("z");  // the first edit afterwards
  EXPECT_TRUE(rig.Run());
  Outcome outcome{rig.terminal.screensAtWait(), rig.printer.received, {}, rig.line(), rig.column()};
  for (int l = 1; l <= 6; ++l) {
    outcome.lines.push_back(rig.Solution(l));
    outcome.lines.push_back(rig.Cipher(l));
  }
  return outcome;
}

bool operator==(const Outcome& a, const Outcome& b) {
  return a.screens.size() == b.screens.size() &&
         std::equal(
             a.screens.begin(), a.screens.end(), b.screens.begin(),
             [](const PcScreen& x, const PcScreen& y) { return Differences(x, y).empty(); }) &&
         a.printed == b.printed && a.lines == b.lines && a.line == b.line && a.column == b.column;
}

struct SecondKeyCase {
  const char* command;
  KeyText first, second;
  std::vector<KeyText> after;  // what the command itself waits for
};

// Each second key runs its function key's command: the same screens at
// every wait, the same printout, the same page and edit position.
TEST(SecondKeys, RunTheCommandOfTheirFunctionKey) {
  const std::vector<SecondKeyCase> cases = {
      {"help", ExtendedKey(scan::F1), Ctrl('G'), {" "}},
      {"check the page", ExtendedKey(scan::F2), Ctrl('T'), {" "}},
      {"encipher", ExtendedKey(scan::F10), Ctrl('K'), {}},
      {"delete the page", ExtendedKey(scan::ShiftF10), Ctrl('W'), {}},
      {"print the solution", ExtendedKey(scan::CtrlF2), Ctrl('N'), {}},
      {"print the cipher", ExtendedKey(scan::CtrlF3), Ctrl('O'), {}},
      {"print both", ExtendedKey(scan::CtrlF4), Ctrl('P'), {}},
      {"print the solution double wide", ExtendedKey(scan::ShiftF2), Ctrl('D'), {}},
      {"print the cipher double wide", ExtendedKey(scan::ShiftF3), Ctrl('E'), {}},
      {"print both double wide", ExtendedKey(scan::ShiftF4), Ctrl('F'), {}},
  };
  const Outcome without = RunWith({});
  for (const SecondKeyCase& c : cases) {
    SCOPED_TRACE(c.command);
    std::vector<KeyText> first = {c.first}, second = {c.second};
    first.insert(first.end(), c.after.begin(), c.after.end());
    second.insert(second.end(), c.after.begin(), c.after.end());
    const Outcome byFirst = RunWith(first);
    EXPECT_FALSE(byFirst == without) << "the function key does something";
    EXPECT_TRUE(RunWith(second) == byFirst);
  }
}

// The Ctrl-letters outside the scheme stay ignored, those with
// conventions of their own (Ctrl-C, Ctrl-Z, Ctrl-S, Ctrl-Q, Ctrl-\) and the
// multiplexers' prefixes (Ctrl-A, Ctrl-B) among them.
TEST(SecondKeys, OtherControlKeysDoNothing) {
  const Outcome without = RunWith({});
  for (const char letter : std::string("ABCILQRSUVXYZ\\]^_")) {
    SCOPED_TRACE(std::string("Ctrl-") + letter);
    Outcome with = RunWith({Ctrl(letter)});
    // One more wait for the key itself; the screen at it is unchanged.
    ASSERT_EQ(with.screens.size(), without.screens.size() + 1);
    with.screens.erase(with.screens.end() - 2);
    EXPECT_TRUE(with == without);
  }
}

}  // namespace
}  // namespace glimwork::testing
