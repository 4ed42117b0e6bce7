#include "shell/command_line.h"

#include <gtest/gtest.h>

#include "support/rig.h"

namespace glimwork::testing {
namespace {

TEST(CommandTail, JoinsArgumentsWithSingleBlanks) {
  const char* argv[] = {"glimwork", "one", "two"};
  EXPECT_EQ(CommandTail(3, argv), "one two");
  EXPECT_EQ(CommandTail(1, argv), "");
}

TEST(RefusedCommandLine, ShowsTheMessageAndTouchesNoFile) {
  Rig rig;
  rig.files.files["glimwork.cfg"] = " 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n";
  rig.terminal.TypeText("x\x1b");
  EXPECT_FALSE(rig.Run("my.dat"));
  EXPECT_EQ(rig.status, 2);
  EXPECT_EQ(rig.screen().width(), 80);
  EXPECT_EQ(
      rig.screen().RowText(1),
      std::string("Command line error: file extension used in filename") + std::string(29, ' '));
  EXPECT_EQ(rig.screen().at(1, 1).fg, 7);
  EXPECT_EQ(rig.screen().at(1, 1).bg, 0);
  EXPECT_EQ(rig.screen().cursorRow(), 2);
  EXPECT_EQ(rig.files.files.size(), 1u);
  EXPECT_EQ(rig.terminal.KeysLeft(), 2u) << "no key is read";
}

}  // namespace
}  // namespace glimwork::testing
