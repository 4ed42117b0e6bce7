/*
 * Checks how the program's arguments become the one text the editor takes as its name, by direct
 * calls, and then that a name with an extension ends a whole run in the rig with an error screen
 * and status 2.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/rig.h"

namespace glimwork::testing {
namespace {

// The words of the name are joined by single blanks; the first "--" ends
// the options and is no word, a later one is.
TEST(ReadCommandLine, JoinsTheNamesWordsWithSingleBlanks) {
  struct TailCase {
    std::vector<const char*> argv;
    std::string tail;
  };
  // An empty argument still counts as a word, so "" and "x" give " x" with its leading blank.
  const std::vector<TailCase> cases = {
      {{"glimwork", "one", "two"}, "one two"},
      {{"glimwork"}, ""},
      {{"glimwork", "", "x"}, " x"},
      {{"glimwork", "--", "-x", "y"}, "-x y"},
      {{"glimwork", "a", "--", "--", "-h"}, "a -- -h"},
  };
  for (const TailCase& c : cases) {
    // The vector has no closing null pointer, unlike the argv of main, so the count alone bounds
    // the reading.
    const CommandLine line = ReadCommandLine(static_cast<int>(c.argv.size()), c.argv.data());
    EXPECT_EQ(line.request, CommandLine::Request::Edit) << c.tail;
    EXPECT_EQ(line.tail, c.tail);
  }
}

TEST(RefusedCommandLine, ShowsTheMessageAndTouchesNoFile) {
  Rig rig;
  rig.files.files["glimwork.cfg"] = " 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n";
  // Two keys, x and Escape, wait in the queue so that the last check can tell whether the refused
  // run took one.
  rig.terminal.TypeText("x\x1b");
  EXPECT_FALSE(rig.Run("my.dat"));
  EXPECT_EQ(rig.status, 2);
  EXPECT_EQ(rig.screen().width(), 80);
  // The message has 51 characters, and 29 blanks fill the row to its 80 columns.
  EXPECT_EQ(
      rig.screen().RowText(1),
      std::string("Command line error: file extension used in filename") + std::string(29, ' '));
  EXPECT_EQ(rig.screen().at(1, 1).fg, 7);
  EXPECT_EQ(rig.screen().at(1, 1).bg, 0);
  EXPECT_EQ(rig.screen().cursorRow(), 2);
  // The configuration put in above is the one file, so a my.dat made beside it would raise the
  // count to 2.
  EXPECT_EQ(rig.files.files.size(), 1u);
  EXPECT_EQ(rig.terminal.KeysLeft(), 2u) << "no key is read";
}

}  // namespace
}  // namespace glimwork::testing
