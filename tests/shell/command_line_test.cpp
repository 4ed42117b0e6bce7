#include "shell/command_line.h"

#include <gtest/gtest.h>

#include "support/rig.h"

namespace glimwork::testing {
namespace {

struct CommandLineCase {
  std::string tail;
  std::string stem;
  std::string message;  // empty: accepted
};

class CommandLineTable : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTable, BuildsAndChecksTheBookName) {
  const CommandLineCase& c = GetParam();
  EXPECT_EQ(BuildFileStem(c.tail), c.stem);
  EXPECT_EQ(FileStemError(BuildFileStem(c.tail)), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CommandLineTable,
    ::testing::Values(CommandLineCase{"", "", "filename missing."},
                      CommandLineCase{"   ", "", "filename missing."},
                      CommandLineCase{"  story", "STORY", ""},
                      CommandLineCase{"story ", "STORY ", "space(s) used in filename"},
                      CommandLineCase{"my.dat", "MY.DAT", "file extension used in filename"},
                      CommandLineCase{"a.b c", "A.B C", "file extension used in filename"},
                      CommandLineCase{"one two", "ONE TWO", "space(s) used in filename"},
                      CommandLineCase{"abcdefgh", "ABCDEFGH", ""},
                      CommandLineCase{"abcdefghi", "ABCDEFGHI", "filename too long"},
                      CommandLineCase{"abc def.x", "ABC DEF.X", "file extension used in filename"},
                      CommandLineCase{"a\tb", "A\tB", ""}, CommandLineCase{"c:\\x", "C:\\X", ""},
                      CommandLineCase{"\xe9t\xe9", "\xe9T\xe9", ""}));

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
