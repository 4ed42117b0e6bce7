// The built program when a save cannot be done: the book is never lost,
// the terminal always given back.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

using ::glimwork::testing::DirectoryEntries;
using ::glimwork::testing::ReadWholeFile;

class FailedSave : public TerminalTest {
 protected:
  PtySession& StartCatchingErrors(SessionOptions options) {
    options.stderrPath = errPath_;
    session = std::make_unique<PtySession>(options);
    EXPECT_TRUE(PassTitleIfShown(*session)) << session->Text();
    return *session;
  }
  void TearDown() override { std::filesystem::remove(errPath_); }
  std::string Errors() const { return ReadWholeFile(errPath_).value_or(""); }

 private:
  std::string errPath_ = dir.path() + ".err";
};

// A file size limit smaller than a book: the save fails with its cause on
// the frame instead of the program being killed, no copy fits anywhere
// either, so Escape keeps failing and editing goes on.
TEST_F(FailedSave, AFileSizeLimitIsAFailedSaveNotAKill) {
  SessionOptions options = ProgramOptions(dir.path(), {"--fsize=4096", GLIMWORK_BINARY, "story"});
  options.program = "/usr/bin/prlimit";
  PtySession& s = StartCatchingErrors(options);
  TypeText("limited");
  for (int escape = 0; escape < 2; ++escape) {
    Type("\x1b");
    ASSERT_TRUE(s.WaitForText("File size limit: STORY.DAT")) << s.Text();
    Type("q");  // takes the message away
    Settle();
    EXPECT_EQ(Cells(s, 2, 3, 26), "STORY                     ");
  }
  EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{"STORY.DAT.lock"})
      << "no temporary file is left";
  s.Signal(SIGTERM);
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->exited) << "killed by signal " << exit->signal;
  EXPECT_EQ(exit->exitCode, 128 + SIGTERM);
  EXPECT_EQ(Errors(),
            "glimwork: stopped by SIGTERM: the book could not be saved: File size limit: "
            "STORY.SAV\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  ExpectTerminalRestored(s);
}

}  // namespace
}  // namespace glimwork::terminal_test
