// A book that was not saved with Escape survives its terminal going away or
// the program being told to stop: it is written beside the puzzle file as
// STORY.SAV, and nothing else is touched.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

using ::glimwork::testing::BlankBookFile;
using ::glimwork::testing::ReadWholeFile;
using ::glimwork::testing::WriteWholeFile;

class EmergencyCopy : public TerminalTest {
 protected:
  // Starts on STORY with its puzzle file there already and standard error
  // caught, and passes the title.
  PtySession& StartOnBook() {
    WriteWholeFile(dir / "STORY.DAT", BlankBookFile());
    SessionOptions options = ProgramOptions(dir.path(), {"story"});
    options.stderrPath = errPath_;
    session = std::make_unique<PtySession>(options);
    EXPECT_TRUE(PassTitleIfShown(*session));
    return *session;
  }
  void TearDown() override { std::filesystem::remove(errPath_); }

  // After the program has ended: the copy holds the typed text, the puzzle
  // file and the settings file are as they were, and the user was told.
  void ExpectCopyOf(const std::string& typed) {
    const auto copy = ReadWholeFile(dir / "STORY.SAV");
    ASSERT_TRUE(copy) << "no STORY.SAV";
    EXPECT_EQ(copy->size(), 450u * 36 + 6 * 5);
    EXPECT_EQ(copy->substr(0, typed.size()), typed);
    EXPECT_EQ(ReadWholeFile(dir / "STORY.DAT"), BlankBookFile());
    EXPECT_FALSE(std::filesystem::exists(dir / "glimwork.cfg"));
    const std::string err = ReadWholeFile(errPath_).value_or("");
    EXPECT_NE(err.find("the book was saved to 'STORY.SAV'"), std::string::npos) << err;
  }

 private:
  std::string errPath_ = dir.path() + ".err";
};

class EmergencyCopyOnSignal : public EmergencyCopy, public ::testing::WithParamInterface<int> {};

TEST_P(EmergencyCopyOnSignal, WritesTheChangedBookAndRestoresTheTerminal) {
  PtySession& s = StartOnBook();
  TypeText("keep me");
  Settle();
  s.Signal(GetParam());
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->exited);
  EXPECT_EQ(exit->exitCode, 128 + GetParam());
  ExpectCopyOf("KEEP ME");
  ExpectTerminalRestored(s);
}

INSTANTIATE_TEST_SUITE_P(Signals, EmergencyCopyOnSignal,
                         ::testing::Values(SIGHUP, SIGTERM, SIGINT, SIGQUIT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST_F(EmergencyCopy, WritesTheChangedBookWhenTheTerminalIsClosed) {
  PtySession& s = StartOnBook();
  TypeText("closed");
  Settle();
  s.CloseMaster();
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit) << "still running after its terminal went away";
  EXPECT_TRUE(exit->exited);
  ExpectCopyOf("CLOSED");
}

TEST_F(EmergencyCopy, AnUnchangedBookWritesNothing) {
  PtySession& s = StartOnBook();
  TypeKeys({"\x1b[B", "\x1b[6~"});  // down a line, next page
  Settle();
  s.Signal(SIGTERM);
  ASSERT_TRUE(s.WaitForExit());
  EXPECT_FALSE(std::filesystem::exists(dir / "STORY.SAV"));
  EXPECT_EQ(ReadWholeFile(dir / "STORY.DAT"), BlankBookFile());
  ExpectTerminalRestored(s);
}

}  // namespace
}  // namespace glimwork::terminal_test
