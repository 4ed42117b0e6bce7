// glimbook add while the real editor has the book open in a terminal.
#include <gtest/gtest.h>

#include "support/rig.h"
#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

using GlimbookBesideTheEditor = TerminalTest;

// The book is tried twice with the same command, first while the editor holds it and then after
// Escape has saved it, so only the editor's state differs.
TEST_F(GlimbookBesideTheEditor, AddLeavesAnOpenBookAloneAndFillsItOnceTheEditorHasSaved) {
  ::glimwork::testing::WriteWholeFile(dir / "quotes.txt", "A quotation.\n");
  PtySession& s = Start();
  TypeText("typed in the editor");
  ASSERT_TRUE(s.WaitUntilWaiting());

  const PlainRun refused =
      RunWithoutTerminal(GLIMBOOK_BINARY, {"add", "story", "quotes.txt"}, dir.path());
  EXPECT_EQ(refused.exit.exitCode, 1);
  EXPECT_EQ(refused.err,
            "glimbook add: cannot change 'STORY.DAT': it is open in another glimwork program\n");
  // The typed text exists only in the editor so far. A missing file shows that the refused command
  // did not create one.
  EXPECT_FALSE(::glimwork::testing::ReadWholeFile(dir / "STORY.DAT")) << "nothing written";

  s.SendNow("\x1b");
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->exitCode, 0);
  const PlainRun added =
      RunWithoutTerminal(GLIMBOOK_BINARY, {"add", "story", "quotes.txt"}, dir.path());
  EXPECT_EQ(added.exit.exitCode, 0) << added.err;
  EXPECT_EQ(added.out, "page 2: paragraph 1\n");
  const std::string book = ::glimwork::testing::ReadWholeFile(dir / "STORY.DAT").value_or("");
  EXPECT_EQ(book.substr(0, 19), "TYPED IN THE EDITOR") << "the editor's page kept";
  // A page takes six lines of 36 characters, so page 2 begins at byte 216, behind the editor's
  // untouched page 1.
  EXPECT_EQ(book.substr(6 * 36, 12), "A QUOTATION.");
}

}  // namespace
}  // namespace glimwork::terminal_test
