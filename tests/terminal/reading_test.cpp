// The built program on book and colour files that are there but cannot be
// had, and on a book another window has open: it refuses at once with the
// cause on standard error, leaves every file as it was and gives the
// terminal back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

namespace fs = std::filesystem;
using ::glimwork::testing::BlankBookFile;
using ::glimwork::testing::DirectoryEntries;
using ::glimwork::testing::ReadWholeFile;
using ::glimwork::testing::TempDir;
using ::glimwork::testing::WriteWholeFile;

constexpr uid_t kNobody = 65534;

class Reading : public TerminalTest {
 protected:
  // The program on `args` with standard error caught; as the unprivileged
  // user when asked (through setpriv, as a user would be).
  PtySession& Launch(std::vector<std::string> args = {"story"}, bool asNobody = false) {
    SessionOptions options = ProgramOptions(dir.path(), std::move(args));
    if (asNobody) {
      options.args.insert(options.args.begin(),
                          {"--reuid=65534", "--regid=65534", "--clear-groups", options.program});
      options.program = "/usr/bin/setpriv";
    }
    options.stderrPath = errPath;
    sessions_.push_back(std::make_unique<PtySession>(options));
    return *sessions_.back();
  }
  std::string Err() const { return ReadWholeFile(errPath).value_or(""); }
  void TearDown() override { fs::remove(errPath); }

  // Ends with a non-zero status, `told` on standard error, the terminal
  // restored and the directory as it was.
  void ExpectRefused(PtySession& s, const std::string& told,
                     const std::vector<std::string>& entriesBefore) {
    const auto exit = s.WaitForExit();
    ASSERT_TRUE(exit) << "still running:\n" << s.Text();
    EXPECT_TRUE(exit->exited) << "killed by signal " << exit->signal;
    EXPECT_EQ(exit->exitCode, 1);
    EXPECT_EQ(Err(), "glimwork: " + told + "\n");
    EXPECT_EQ(DirectoryEntries(dir.path()), entriesBefore);
    // The screen was never taken over, or was given back.
    const termios now = s.Modes();
    EXPECT_EQ(now.c_lflag, s.initialModes().c_lflag);
    EXPECT_EQ(now.c_iflag, s.initialModes().c_iflag);
    EXPECT_FALSE(s.altScreen());
    EXPECT_TRUE(s.cursorVisible());
    EXPECT_EQ(s.output().find("\x1b[?1049h") == std::string::npos,
              s.output().find("\x1b[?1049l") == std::string::npos);
  }

  std::string errPath = dir.path() + ".err";

 private:
  std::vector<std::unique_ptr<PtySession>> sessions_;
};

struct RefusedCase {
  const char* name;
  std::function<void(const TempDir&)> make;  // puts something at STORY.DAT
  const char* told;                          // on standard error, after "glimwork: "
  bool asNobody = false;
  bool needsRoot = false;  // to become nobody, or to give a link to nobody
};

class RefusedBook : public Reading, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedBook, EndsAtOnceWithTheCauseAndWritesNothing) {
  if (GetParam().needsRoot && geteuid() != 0) GTEST_SKIP() << "needs root";
  chmod(dir.path().c_str(), 0755);
  GetParam().make(dir);
  const std::vector<std::string> before = DirectoryEntries(dir.path());
  PtySession& s = Launch({"story"}, GetParam().asNobody);
  ExpectRefused(s, GetParam().told, before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedBook,
    ::testing::Values(
        RefusedCase{"Fifo", [](const TempDir& d) { mkfifo((d / "STORY.DAT").c_str(), 0666); },
                    "cannot read 'STORY.DAT': Not a regular file"},
        RefusedCase{"LinkToDevZero",
                    [](const TempDir& d) { fs::create_symlink("/dev/zero", d / "STORY.DAT"); },
                    "cannot read 'STORY.DAT': Not a regular file"},
        RefusedCase{"LinkToDevTty",
                    [](const TempDir& d) { fs::create_symlink("/dev/tty", d / "STORY.DAT"); },
                    "cannot read 'STORY.DAT': Not a regular file"},
        RefusedCase{"Directory", [](const TempDir& d) { fs::create_directory(d / "STORY.DAT"); },
                    "cannot read 'STORY.DAT': Is a directory"},
        RefusedCase{"LoopOfLinks",
                    [](const TempDir& d) {
                      fs::create_symlink("OTHER.DAT", d / "STORY.DAT");
                      fs::create_symlink("STORY.DAT", d / "OTHER.DAT");
                    },
                    "cannot read 'STORY.DAT': Too many levels of symbolic links"},
        RefusedCase{"OneGigabyte",
                    [](const TempDir& d) {
                      WriteWholeFile(d / "STORY.DAT", "");
                      fs::resize_file(d / "STORY.DAT", std::uintmax_t{1} << 30);
                    },
                    "cannot read 'STORY.DAT': File larger than 4 MiB"},
        RefusedCase{"UnreadableToTheUser",
                    [](const TempDir& d) {
                      WriteWholeFile(d / "STORY.DAT", BlankBookFile());
                      chmod((d / "STORY.DAT").c_str(), 0600);
                    },
                    "cannot read 'STORY.DAT': Permission denied", true, true},
        // Someone else's link beside the user's books, to a file of root's:
        // not even a lock file is made beside that file.
        RefusedCase{"LinkOfAnotherUser",
                    [](const TempDir& d) {
                      WriteWholeFile(d / "secret", BlankBookFile());
                      fs::create_symlink("secret", d / "STORY.DAT");
                      if (lchown((d / "STORY.DAT").c_str(), kNobody, kNobody) != 0) std::abort();
                    },
                    "cannot open 'STORY.DAT': Link not followed", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A book name is echoed quoted: an escape sequence in it is shown, not
// sent to the terminal that reads standard error.
TEST_F(Reading, ABookNameWithAnEscapeSequenceIsEchoedQuoted) {
  ASSERT_EQ(mkdir((dir / "A\x1b[2J.DAT").c_str(), 0700), 0);
  const std::vector<std::string> before = DirectoryEntries(dir.path());
  PtySession& s = Launch({"A\x1b[2J"});
  ExpectRefused(s, "cannot read 'A\\e[2J.DAT': Is a directory", before);
}

TEST_F(Reading, ASecondWindowOnTheSameBookIsRefusedHoweverItIsNamed) {
  WriteWholeFile(dir / "STORY.DAT", BlankBookFile());
  fs::create_symlink("STORY.DAT", dir / "LINK.DAT");
  PtySession& first = Launch();
  ASSERT_TRUE(PassTitleIfShown(first));
  const std::vector<std::string> whileOpen = DirectoryEntries(dir.path());
  for (const char* name : {"story", "link"}) {
    PtySession& second = Launch({name});
    const std::string file = name[0] == 's' ? "STORY.DAT" : "LINK.DAT";
    ExpectRefused(second, "cannot open '" + file + "': it is open in another glimwork program",
                  whileOpen);
    fs::remove(errPath);
  }
  // The first window goes on and saves as ever; the lock goes with it.
  ASSERT_TRUE(first.Send("a"));
  ASSERT_TRUE(first.Send("\x1b"));
  const auto exit = first.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->exitCode, 0);
  EXPECT_EQ(ReadWholeFile(dir / "STORY.DAT")->substr(0, 2), "A ");
  EXPECT_EQ(DirectoryEntries(dir.path()),
            (std::vector<std::string>{"LINK.DAT", "STORY.DAT", "glimwork.cfg"}));
}

TEST_F(Reading, AKilledWindowLeavesTheBookFreeForTheNext) {
  PtySession& first = Launch();
  ASSERT_TRUE(PassTitleIfShown(first));
  first.Signal(SIGKILL);
  ASSERT_TRUE(first.WaitForExit());
  PtySession& next = Launch();
  EXPECT_TRUE(PassTitleIfShown(next)) << Err();
  EXPECT_NE(next.Row(2).find("STORY"), std::string::npos) << next.Text();
}

TEST_F(Reading, AColoursFileThatIsAFifoKeepsTheDefaultsAndIsLeftAlone) {
  mkfifo((dir / "glimwork.cfg").c_str(), 0666);
  PtySession& s = Launch();
  ASSERT_TRUE(PassTitleIfShown(s)) << "start-up waits on the FIFO";
  EXPECT_EQ(s.At(2, 2).bg, 7) << "the frame in its default grey";
  ASSERT_TRUE(s.Send("x"));
  ASSERT_TRUE(s.Send("\x1b"));
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->exitCode, 1) << "the colours were not saved";
  EXPECT_EQ(
      Err(),
      "glimwork: the colours were not saved: cannot read 'glimwork.cfg': Not a regular file\n");
  EXPECT_EQ(fs::status(dir / "glimwork.cfg").type(), fs::file_type::fifo);
  EXPECT_EQ(ReadWholeFile(dir / "STORY.DAT")->substr(0, 2), "X ");
  ExpectTerminalRestored(s);
}

// A link planted at the book's name while the program runs is caught at the
// save, and the file it names is left alone.
TEST_F(Reading, ALinkSwappedInDuringTheSessionIsNotWrittenThrough) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
  WriteWholeFile(dir / "secret", "secret");
  PtySession& s = Launch();
  ASSERT_TRUE(PassTitleIfShown(s));
  ASSERT_TRUE(s.Send("x"));
  ASSERT_TRUE(s.WaitUntilWaiting());
  fs::create_symlink("secret", dir / "STORY.DAT");
  ASSERT_EQ(lchown((dir / "STORY.DAT").c_str(), kNobody, kNobody), 0);
  ASSERT_TRUE(s.Send("\x1b"));
  // The book goes to an emergency copy at once.
  ASSERT_TRUE(s.WaitForText("Link not followed: kept in STORY.SAV")) << s.Text();
  EXPECT_EQ(ReadWholeFile(dir / "STORY.SAV").value_or("").substr(0, 2), "X ");
  EXPECT_EQ(ReadWholeFile(dir / "secret"), "secret");
  EXPECT_TRUE(fs::is_symlink(dir / "STORY.DAT"));
  // Once the link is gone the save goes through.
  fs::remove(dir / "STORY.DAT");
  ASSERT_TRUE(s.Send("y"));
  ASSERT_TRUE(s.Send("\x1b"));
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->exitCode, 0);
  EXPECT_EQ(ReadWholeFile(dir / "secret"), "secret");
  EXPECT_TRUE(fs::is_regular_file(dir / "STORY.DAT"));
}

}  // namespace
}  // namespace glimwork::terminal_test
