// The built program takes HOME for the home directory where an emergency
// copy goes when none can be written beside the book.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

using ::glimwork::testing::DirectoryEntries;
using ::glimwork::testing::ReadWholeFile;
using ::glimwork::testing::TempDir;

class HomeDirectory : public TerminalTest {};

TEST_F(HomeDirectory, AnEmergencyCopyThatCannotGoBesideTheBookGoesToHome) {
  TempDir home;
  // The book's directory does not exist, so nothing can be written beside it.
  PtySession& s = Start(25, 40, {"x/story"}, {{"HOME", home.path()}});
  TypeText("at home");
  Settle();
  s.Signal(SIGTERM);
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->exitCode, 128 + SIGTERM);
  EXPECT_EQ(DirectoryEntries(home.path()), std::vector<std::string>{"STORY.SAV"});
  EXPECT_EQ(ReadWholeFile(home / "STORY.SAV").value_or("").substr(0, 7), "AT HOME");
  EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace glimwork::terminal_test
