// Every way the program ends gives the terminal back as it was found.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

// Runs the built program on a pseudo-terminal, ends it by a key, a signal, a hang-up or a refusal
// to start, and checks how it exits, what it reports and how it leaves the terminal. A typical
// test starts a session with standard error sent to a file, brings the program to a known point,
// ends it and waits for the exit. The error file is read only after that wait, when the program
// can add nothing more. The parameterised suites derive from one fixture and repeat a single test
// body for each signal or terminal type.
std::string FileText(const std::string& path) {
  // A file that cannot be opened gives an empty string, the same as an empty file.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> FilesIn(const std::string& directory) {
  std::vector<std::string> names;
  // The directory is walked in no fixed order, so a comparison with more than one name would have
  // to sort first.
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// The error file lies next to the book's directory, not in it, so that tests can demand that the
// directory stays empty. Its name is built from the directory's own name, which keeps the files of
// different directories apart, and the removal at the end does no harm when no file was made.
class Ending : public TerminalTest {
 protected:
  // The program on STORY, with its standard error caught in a file.
  PtySession& StartCatchingErrors(std::vector<std::string> args = {"story"}, int cols = 40) {
    SessionOptions options = ProgramOptions(dir.path(), std::move(args), 25, cols);
    options.stderrPath = errPath();
    session = std::make_unique<PtySession>(options);
    return *session;
  }
  std::string errPath() const { return dir.path() + "/../" + errName(); }
  std::string errName() const {
    return "glimwork-err-" + std::filesystem::path(dir.path()).filename().string();
  }
  void TearDown() override { std::filesystem::remove(errPath()); }
};

TEST_F(Ending, EscapeSavesAndQuitsAtOnce) {
  PtySession& s = Start();
  TypeText("hi");
  ASSERT_TRUE(s.WaitUntilWaiting());
  // Marks the end of what was sent before Escape. Taken while the program waits for a key, it
  // leaves only the closing output to be searched and measured below.
  const std::size_t shown = s.output().size();
  s.SendNow("\x1b");
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->exited);
  EXPECT_EQ(exit->exitCode, 0);
  const std::string book = FileText(dir / "STORY.DAT");
  // 450 * 36 + 30 makes 16230 bytes: the full size is written although only two letters were
  // typed.
  EXPECT_EQ(book.size(), 450u * 36 + 6 * 5);
  EXPECT_EQ(book.substr(0, 4), "HI  ");
  ExpectTerminalRestored(s);
  // The cleared screen the program ends on is thrown away with the
  // alternate screen: it is not sent.
  EXPECT_EQ(s.output().find("\x1b[2J", shown), std::string::npos);
  EXPECT_LT(s.output().size() - shown, 128u) << "more than the saving notice and the reset";
}

TEST_F(Ending, AFatalFailureIsReportedAndTheTerminalRestoredAfterAKey) {
  // These 18 bytes are far short of the 16230 of a whole book, so reading it runs into the end of
  // the file.
  std::ofstream(dir / "STORY.DAT") << "A BOOK CUT SHORT\r\n";
  PtySession& s = StartCatchingErrors();
  ASSERT_TRUE(s.WaitForText("Input past end of file")) << s.Text();
  // The program holds the message on the screen until a key comes, so the key is sent only once
  // the text has been seen.
  Type("x");
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->exited);
  EXPECT_EQ(exit->exitCode, 1);
  ExpectTerminalRestored(s);
  EXPECT_NE(FileText(errPath()).find("Input past end of file"), std::string::npos);
}

class StopSignal : public Ending, public ::testing::WithParamInterface<int> {};

TEST_P(StopSignal, EndsTheProgramWithTheTerminalRestored) {
  PtySession& s = StartCatchingErrors();
  ASSERT_TRUE(PassTitleIfShown(s));
  Type("a");
  Settle();
  s.Signal(GetParam());
  s.SendNow("abc");  // typed too late: left neither to the program nor to the shell
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  // Nothing may be left in the terminal's input queue, or the shell would read "abc" as a command.
  EXPECT_EQ(s.UnreadInput(), 0u);
  // Ended by the program itself, not by the signal.
  EXPECT_TRUE(exit->exited) << "killed by signal " << exit->signal;
  EXPECT_NE(exit->exitCode, 0);
  ExpectTerminalRestored(s);
  const std::string err = FileText(errPath());
  // Searching backwards from position 0 can match only at the very start, so this is a test for a
  // prefix. With the count of line ends below it means one line and nothing before it.
  EXPECT_EQ(err.rfind("glimwork: stopped by SIG", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

class CrashSignal : public Ending, public ::testing::WithParamInterface<int> {};

TEST_P(CrashSignal, PutsTheTerminalBackBeforeTheProgramDies) {
  PtySession& s = StartCatchingErrors();
  ASSERT_TRUE(PassTitleIfShown(s));
  s.Signal(GetParam());
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  // Killed by the signal, or ended by the address sanitizer's report of it.
  EXPECT_TRUE(exit->signal == GetParam() || (exit->exited && exit->exitCode != 0))
      << "wait status " << exit->waitStatus;
  // The modes belong to the terminal, not to the process, so they can still be read after the
  // program has died. Line input, echo, the input flags, the cursor and the alternate screen are
  // checked one by one.
  const termios now = s.Modes();
  EXPECT_TRUE(now.c_lflag & ICANON);
  EXPECT_TRUE(now.c_lflag & ECHO);
  EXPECT_EQ(now.c_iflag, s.initialModes().c_iflag);
  EXPECT_TRUE(s.cursorVisible());
  EXPECT_FALSE(s.altScreen());
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashSignal, ::testing::Values(SIGABRT, SIGSEGV, SIGBUS),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST_F(Ending, ATerminalThatHangsUpEndsTheProgram) {
  PtySession& s = StartCatchingErrors();
  ASSERT_TRUE(PassTitleIfShown(s));
  // Closing the master side hangs the terminal up. Nothing is left to restore afterwards, so only
  // the exit is checked.
  s.CloseMaster();
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit) << "still running after its terminal went away";
  EXPECT_TRUE(exit->exited) << "killed by signal " << exit->signal;
  EXPECT_NE(exit->exitCode, 0);
}

TEST_F(Ending, ARefusedBookNameIsToldAgainOnceTheScreenIsGone) {
  // The message stands on the 80-column screen, which the window shows whole.
  PtySession& s = StartCatchingErrors({"my.dat"}, 80);
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->exited);
  EXPECT_NE(exit->exitCode, 0);
  // Looked for in all the bytes sent, not on the screen, which has been put away by now. The
  // message is 51 characters long, too wide for one row of a 40-column window.
  EXPECT_NE(s.output().find("Command line error: file extension used in filename"),
            std::string::npos);
  EXPECT_EQ(FileText(errPath()), "glimwork: Command line error: file extension used in filename\n");
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{});
  ExpectTerminalRestored(s);
}

// The fatal report asks for a key on the terminal: with the output going
// elsewhere the program does not start, not even as far as the book.
TEST_F(Ending, OutputIntoAFileIsRefusedBeforeTheBookIsRead) {
  // The damaged book is a tripwire: a program that read it before checking its output would report
  // the end of the file instead of the terminal.
  std::ofstream(dir / "STORY.DAT") << "A BOOK CUT SHORT\r\n";
  SessionOptions options = ProgramOptions(dir.path(), {"story"});
  options.stdoutPath = dir / "screen.out";
  options.stderrPath = errPath();
  PtySession s(options);
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->exited);
  EXPECT_EQ(exit->exitCode, 1);
  EXPECT_EQ(FileText(errPath()), "glimwork: standard input and output must be a terminal\n");
  EXPECT_EQ(FileText(dir / "screen.out"), "");
  EXPECT_EQ(FileText(dir / "STORY.DAT"), "A BOOK CUT SHORT\r\n");
  EXPECT_EQ(s.Modes().c_lflag, s.initialModes().c_lflag);
}

// One value for TERM and the text expected after "glimwork: " on standard error.
struct TypeCase {
  const char* type;
  const char* message;
};

class UnusableTerminal : public Ending, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(UnusableTerminal, IsToldInOneLineAndFails) {
  SessionOptions options = ProgramOptions(dir.path(), {"story"});
  options.env["TERM"] = GetParam().type;
  options.stderrPath = errPath();
  PtySession s(options);
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->exited);
  EXPECT_NE(exit->exitCode, 0);
  EXPECT_EQ(FileText(errPath()), std::string("glimwork: ") + GetParam().message + "\n");
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{});
  EXPECT_EQ(s.Modes().c_lflag, s.initialModes().c_lflag);
}

// The test's name comes from the first letter of the type: "dumb" gives Dumb, anything else
// Unknown. A further type needs a name of its own here, since names within a suite must differ.
INSTANTIATE_TEST_SUITE_P(
    Types, UnusableTerminal,
    ::testing::Values(TypeCase{"no-such-terminal",
                               "cannot drive a terminal of type \"no-such-terminal\""},
                      TypeCase{"dumb", "a terminal of type \"dumb\" cannot place the cursor"}),
    [](const auto& info) { return std::string(info.param.type[0] == 'd' ? "Dumb" : "Unknown"); });

// Here there is no pseudo-terminal at all, so the output is captured directly and no modes are
// compared.
TEST(NotATerminal, IsToldInOneLineAndFails) {
  ::glimwork::testing::TempDir dir;
  const PlainRun run = RunWithoutTerminal(GLIMWORK_BINARY, {"story"}, dir.path());
  EXPECT_TRUE(run.exit.exited);
  EXPECT_NE(run.exit.exitCode, 0);
  EXPECT_EQ(run.err, "glimwork: standard input and output must be a terminal\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace glimwork::terminal_test
