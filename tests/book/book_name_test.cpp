// The book name rule that the editor and glimbook share.
#include "book/book_name.h"

#include <gtest/gtest.h>

namespace glimwork::testing {
namespace {

// The stem is given for refused names too, because the check runs on the built stem and not on the
// tail as typed.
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

// Leading spaces are dropped and ASCII letters raised, while a trailing space stays and is
// refused. A dot is told before the other faults: ABC DEF.X also has a space and nine characters,
// yet gets the extension message. Eight characters pass, nine are too long. A tab does not count
// as a space, and the byte \xe9 goes through unchanged.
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

}  // namespace
}  // namespace glimwork::testing
