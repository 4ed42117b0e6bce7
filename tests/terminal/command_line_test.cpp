// The built program's command line: the options answer with and without a
// terminal and touch no file; other options are refused; after "--" a name
// is taken as it stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/key_table.h"
#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

using ::glimwork::testing::DirectoryEntries;
using ::glimwork::testing::ReadWholeFile;
using ::glimwork::testing::TempDir;

const std::string kUsage = "usage: glimwork [--] NAME\n";

// What an answer on standard output holds.
enum class Answer { None, Help, Version };

struct CommandLineCase {
  std::vector<std::string> args;
  int status;
  Answer answer;
  std::string err;  // standard error exactly
};

void ExpectAnswer(Answer answer, const std::string& out) {
  switch (answer) {
    case Answer::None:
      EXPECT_EQ(out, "");
      break;
    case Answer::Version:
      EXPECT_EQ(out, "glimwork " GLIMWORK_VERSION "\n");
      break;
    case Answer::Help:
      EXPECT_EQ(out.substr(0, kUsage.size()), kUsage);
      // Every key of the table, with what it does, on a line of its own.
      for (const KeyCommand& command : KeyCommands()) {
        const std::string purpose = std::string("  ") + command.purpose + "\n";
        const std::size_t at = out.find(purpose);
        ASSERT_NE(at, std::string::npos) << command.purpose;
        const std::size_t lineStart = out.rfind('\n', at) + 1;
        EXPECT_NE(out.substr(lineStart, at - lineStart).find(command.name), std::string::npos)
            << command.name << " on the line of " << command.purpose;
      }
      for (const char* line : {"-h, --help", "-V, --version", "Ctrl-U"}) {
        EXPECT_NE(out.find(line), std::string::npos) << line;
      }
      break;
  }
}

const std::string kNoTerminal = "glimwork: standard input and output must be a terminal\n";

const std::vector<CommandLineCase> kCases = {
    {{"--help"}, 0, Answer::Help, ""},
    {{"-h"}, 0, Answer::Help, ""},
    {{"--version"}, 0, Answer::Version, ""},
    {{"-V"}, 0, Answer::Version, ""},
    {{"story", "--help"}, 0, Answer::Help, ""},
    {{"--version", "--bogus"}, 0, Answer::Version, ""},
    {{"--bogus"}, 2, Answer::None, "glimwork: unknown option '--bogus'\n" + kUsage},
    {{"-x", "--help"}, 2, Answer::None, "glimwork: unknown option '-x'\n" + kUsage},
    {{"-"}, 2, Answer::None, "glimwork: unknown option '-'\n" + kUsage},
    {{"-H"}, 2, Answer::None, "glimwork: unknown option '-H'\n" + kUsage},
    {{"--HELP"}, 2, Answer::None, "glimwork: unknown option '--HELP'\n" + kUsage},
    {{"story", "-v"}, 2, Answer::None, "glimwork: unknown option '-v'\n" + kUsage},
};

std::string CaseName(const std::vector<std::string>& args) {
  std::string name;
  for (const std::string& arg : args) name += (name.empty() ? "" : " ") + arg;
  return name;
}

// Without a terminal: the answers, the refusals, and a name (even one after
// "--" that looks like an option) refused for want of a terminal.
TEST(CommandLine, AnswersWithoutATerminalAndTouchesNoFile) {
  std::vector<CommandLineCase> cases = kCases;
  cases.push_back({{"--", "--help"}, 1, Answer::None, kNoTerminal});
  cases.push_back({{"story"}, 1, Answer::None, kNoTerminal});
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(CaseName(c.args));
    TempDir dir;
    const PlainRun run = RunWithoutTerminal(GLIMWORK_BINARY, c.args, dir.path());
    ASSERT_TRUE(run.exit.exited);
    EXPECT_EQ(run.exit.exitCode, c.status);
    EXPECT_EQ(run.err, c.err);
    ExpectAnswer(c.answer, run.out);
    EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{});
  }
}

// An answer that cannot be written is a failure with its cause.
TEST(CommandLine, AnAnswerThatCannotBeWrittenIsToldWithItsCause) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    TempDir dir;
    const PlainRun run = RunWithoutTerminal(
        "/bin/sh", {"-c", "exec \"$0\" \"$1\" >/dev/full", GLIMWORK_BINARY, option}, dir.path());
    ASSERT_TRUE(run.exit.exited);
    EXPECT_EQ(run.exit.exitCode, 1);
    EXPECT_EQ(run.err, "glimwork: cannot write to standard output: No space left on device\n");
    EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{});
  }
}

// In a terminal the same, the answers shown on it; the screen is not taken.
TEST(CommandLine, AnswersInATerminalAndTouchesNoFile) {
  for (const CommandLineCase& c : kCases) {
    SCOPED_TRACE(CaseName(c.args));
    TempDir dir;
    SessionOptions options = ProgramOptions(dir.path(), c.args);
    options.stderrPath = dir.path() + ".err";
    PtySession session(options);
    const auto exit = session.WaitForExit();
    ASSERT_TRUE(exit);
    ASSERT_TRUE(exit->exited);
    EXPECT_EQ(exit->exitCode, c.status);
    EXPECT_EQ(ReadWholeFile(options.stderrPath).value_or("?"), c.err);
    std::filesystem::remove(options.stderrPath);
    std::string out = session.output();
    // The terminal turns each line end into CR LF.
    for (std::size_t at; (at = out.find("\r\n")) != std::string::npos;) out.erase(at, 1);
    ExpectAnswer(c.answer, out);
    EXPECT_FALSE(session.altScreen());
    EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{});
  }
}

// No argument: the message on the screen, told again with the usage once
// the screen is gone.
TEST(CommandLine, NoArgumentTellsTheNameIsMissingWithTheUsage) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{}, {"--"}}) {
    SCOPED_TRACE(CaseName(args));
    TempDir dir;
    SessionOptions options = ProgramOptions(dir.path(), args, 25, 80);
    options.stderrPath = dir.path() + ".err";
    PtySession session(options);
    const auto exit = session.WaitForExit();
    ASSERT_TRUE(exit);
    ASSERT_TRUE(exit->exited);
    EXPECT_EQ(exit->exitCode, 2);
    EXPECT_NE(session.output().find("Command line error: filename missing."), std::string::npos);
    EXPECT_EQ(ReadWholeFile(options.stderrPath).value_or("?"),
              "glimwork: Command line error: filename missing.\n" + kUsage);
    std::filesystem::remove(options.stderrPath);
    EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{});
  }
}

// After "--" a name that starts with "-" is a book's name.
TEST(CommandLine, NamesAfterTheDoubleDashAreTakenAsTheyStand) {
  struct NameCase {
    std::vector<std::string> args;
    const char* file;
  };
  const std::vector<NameCase> cases = {
      {{"--", "-x"}, "-X.DAT"},
      {{"--", "--help"}, "--HELP.DAT"},
      {{"--", "-V"}, "-V.DAT"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir dir;
    PtySession session(ProgramOptions(dir.path(), c.args));
    ASSERT_TRUE(PassTitleIfShown(session));
    ASSERT_TRUE(session.Send("a"));
    ASSERT_TRUE(session.Send("\x1b"));
    const auto exit = session.WaitForExit();
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->exitCode, 0);
    const auto book = ReadWholeFile(dir / c.file);
    ASSERT_TRUE(book) << "no " << c.file;
    EXPECT_EQ(book->substr(0, 2), "A ");
  }
}

}  // namespace
}  // namespace glimwork::terminal_test
