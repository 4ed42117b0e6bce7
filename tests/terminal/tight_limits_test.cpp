// The built program started under limits too tight for it (prlimit): it
// ends with one line on standard error, a status that is not success, the
// terminal as it was and nothing left in the directory, even when it is the
// stack that overflows. The program without
// the sanitizers runs here, as their runtimes fail under such limits first.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

using ::glimwork::testing::DirectoryEntries;
using ::glimwork::testing::ReadWholeFile;

struct LimitCase {
  const char* name;
  std::string limit;   // prlimit's option
  std::string told;    // the start of the one line on standard error
  int signal;          // that ends it, or 0: it exits with status 1
  bool terminalTaken;  // before the end came
};

void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << c.name;
}

// Descriptors this process was given (a test runner's pipes) would count
// against the child's limit: they are kept from it.
void KeepInheritedDescriptorsFromChildren() {
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::atoi(entry.path().filename().c_str());
    if (fd > STDERR_FILENO) fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);
  }
}

class TightLimit : public ::testing::TestWithParam<LimitCase> {
 protected:
  void SetUp() override { KeepInheritedDescriptorsFromChildren(); }
};

TEST_P(TightLimit, EndsInOneLineWithTheTerminalAsItWas) {
  const LimitCase& c = GetParam();
  ::glimwork::testing::TempDir dir;
  SessionOptions options =
      ProgramOptions(dir.path(), {c.limit, GLIMWORK_UNSANITIZED_BINARY, "story"});
  options.program = "/usr/bin/prlimit";
  const std::string errPath = dir.path() + ".err";
  options.stderrPath = errPath;
  PtySession session(options);
  const auto exit = session.WaitForExit();
  ASSERT_TRUE(exit) << "still running: " << session.Text();
  const std::string err = ReadWholeFile(errPath).value_or("");
  std::filesystem::remove(errPath);
  EXPECT_EQ(err.substr(0, c.told.size()), c.told) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(err.back(), '\n');
  if (c.signal != 0) {
    EXPECT_EQ(exit->signal, c.signal);
  } else {
    EXPECT_TRUE(exit->exited);
    EXPECT_EQ(exit->exitCode, 1);
  }
  if (c.terminalTaken) {
    ExpectTerminalRestored(session);
  } else {
    EXPECT_EQ(session.output(), "") << "nothing sent to the terminal";
    const termios now = session.Modes(), before = session.initialModes();
    EXPECT_EQ(now.c_lflag, before.c_lflag);
    EXPECT_EQ(now.c_iflag, before.c_iflag);
  }
  EXPECT_TRUE(DirectoryEntries(dir.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Limits, TightLimit,
    ::testing::Values(
        // The terminal library's loading overflows a stack this small.
        LimitCase{"Stack128KiB", "--stack=131072", "glimwork: crashed by SIGSEGV (", SIGSEGV,
                  false},
        LimitCase{"Stack32KiB", "--stack=32768", "glimwork: crashed by SIGSEGV (", SIGSEGV, false},
        // No descriptor for the wake pipe; none for the lock file.
        LimitCase{"FourFiles", "--nofile=4",
                  "glimwork: cannot set up the terminal: Too many open files", 0, false},
        LimitCase{"FiveFiles", "--nofile=5",
                  "glimwork: cannot open 'STORY.DAT': Too many open files", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimwork::terminal_test
