// The built program on a book that other programs and users touch on the
// real file system: a book changed behind its back, a second name for it, a
// lock file removed by hand, a terminal closed at the title, a directory
// that keeps every name.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

using ::glimwork::testing::BlankBookFile;
using ::glimwork::testing::DirectoryEntries;
using ::glimwork::testing::ReadWholeFile;
using ::glimwork::testing::WriteWholeFile;

class BookOnDisk : public TerminalTest {
 protected:
  PtySession& StartOnBook(const std::string& stem = "story", bool passTitle = true) {
    SessionOptions options = ProgramOptions(dir.path(), {stem});
    options.stderrPath = errPath_;
    session = std::make_unique<PtySession>(options);
    if (passTitle) {
      EXPECT_TRUE(PassTitleIfShown(*session)) << session->Text();
    } else {
      EXPECT_TRUE(session->WaitForText("G L I M B O")) << session->Text();
    }
    return *session;
  }
  void TearDown() override { std::filesystem::remove(errPath_); }
  std::string Errors() const { return ReadWholeFile(errPath_).value_or(""); }

 private:
  std::string errPath_ = dir.path() + ".err";
};

// What another program does to the book while the editor has it open.
enum class Behind { RenamedOver, WrittenInto, Removed };

class ChangedBehindTheEditor : public BookOnDisk, public ::testing::WithParamInterface<Behind> {};

TEST_P(ChangedBehindTheEditor, KeepsTheOtherVersionAndTheEditorsInTheCopy) {
  WriteWholeFile(dir / "STORY.DAT", BlankBookFile());
  PtySession& s = StartOnBook();
  TypeText("mine");
  Settle();
  const std::string theirs = "THEIRS" + BlankBookFile().substr(6);
  switch (GetParam()) {
    case Behind::RenamedOver:
      WriteWholeFile(dir / "theirs.tmp", theirs);
      std::filesystem::rename(dir / "theirs.tmp", dir / "STORY.DAT");
      break;
    case Behind::WrittenInto:  // the same file, the same size
      WriteWholeFile(dir / "STORY.DAT", theirs);
      break;
    case Behind::Removed:
      std::filesystem::remove(dir / "STORY.DAT");
      break;
  }
  Type("\x1b");
  ASSERT_TRUE(s.WaitForText("STORY.DAT changed: kept in STORY.SAV")) << s.Text();
  Type("\x1b");
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->exitCode, 1);
  EXPECT_EQ(Errors(), "glimwork: 'STORY.DAT' changed on disk; the book is kept in 'STORY.SAV'\n");
  if (GetParam() == Behind::Removed) {
    EXPECT_FALSE(std::filesystem::exists(dir / "STORY.DAT"));
  } else {
    EXPECT_TRUE(ReadWholeFile(dir / "STORY.DAT") == theirs) << "the other version is kept";
  }
  EXPECT_EQ(ReadWholeFile(dir / "STORY.SAV").value_or("").substr(0, 4), "MINE");
  EXPECT_FALSE(std::filesystem::exists(dir / "glimwork.cfg"));
  ExpectTerminalRestored(s);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangedBehindTheEditor,
                         ::testing::Values(Behind::RenamedOver, Behind::WrittenInto,
                                           Behind::Removed),
                         [](const auto& info) {
                           switch (info.param) {
                             case Behind::RenamedOver:
                               return "RenamedOver";
                             case Behind::WrittenInto:
                               return "WrittenInto";
                             case Behind::Removed:
                               return "Removed";
                           }
                           return "";
                         });

// A second editor on the open book, by a hard link to it or after the lock
// file was removed by hand, is refused before it shows anything.
TEST_F(BookOnDisk, ASecondEditorIsRefusedByAHardLinkOrWithTheLockFileRemoved) {
  WriteWholeFile(dir / "STORY.DAT", BlankBookFile());
  std::filesystem::create_hard_link(dir / "STORY.DAT", dir / "OTHER.DAT");
  StartOnBook();
  for (const auto& [stem, removeLock] :
       std::vector<std::pair<std::string, bool>>{{"other", false}, {"story", true}}) {
    if (removeLock) {
      ASSERT_TRUE(std::filesystem::remove(dir / "STORY.DAT.lock"));
    }
    SessionOptions options = ProgramOptions(dir.path(), {stem});
    const std::string err = dir.path() + ".second";
    options.stderrPath = err;
    PtySession second(options);
    const auto exit = second.WaitForExit();
    ASSERT_TRUE(exit) << stem;
    EXPECT_EQ(exit->exitCode, 1) << stem;
    const std::string name = stem == "other" ? "OTHER.DAT" : "STORY.DAT";
    EXPECT_EQ(ReadWholeFile(err).value_or(""),
              "glimwork: cannot open '" + name + "': it is open in another glimwork program\n");
    std::filesystem::remove(err);
  }
  EXPECT_EQ(DirectoryEntries(dir.path()), (std::vector<std::string>{"OTHER.DAT", "STORY.DAT"}))
      << "the refused editors leave no lock file";
}

// Closing the terminal at the title: the kernel's hang-up signal, and the
// shell's after it, which may come after the terminal has been given back.
// Hang-ups are sent until the program has ended; it leaves no lock file.
TEST_F(BookOnDisk, ClosingTheTerminalAtTheTitleLeavesNoLockFile) {
  WriteWholeFile(dir / "STORY.DAT", BlankBookFile());
  PtySession& s = StartOnBook("story", false);
  ASSERT_TRUE(std::filesystem::exists(dir / "STORY.DAT.lock"));
  s.CloseMaster();
  siginfo_t info{};
  while (waitid(P_PID, s.pid(), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0) {
    kill(s.pid(), SIGHUP);
  }
  ASSERT_TRUE(s.WaitForExit());
  EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{"STORY.DAT"});
}

// A directory with the append-only attribute takes new names but lets none
// go: a save there goes in place, and a failed one leaves no temporary file
// of the book's or of its copy's.
class AppendOnlyDirectory : public BookOnDisk {
 protected:
  void SetUp() override {
    WriteWholeFile(dir / "STORY.DAT", BlankBookFile());
    if (std::system(("chattr +a " + dir.path() + " 2>/dev/null").c_str()) != 0) {
      GTEST_SKIP() << "the file system here takes no append-only attribute (chattr +a)";
    }
    attributed_ = true;
  }
  void TearDown() override {
    if (attributed_) {
      [[maybe_unused]] const int ignored =
          std::system(("chattr -a -i " + dir.path() + " " + dir.path() + "/* 2>/dev/null").c_str());
    }
    BookOnDisk::TearDown();
  }

 private:
  bool attributed_ = false;
};

TEST_F(AppendOnlyDirectory, TheSaveGoesInPlaceAndLeavesNothing) {
  PtySession& s = StartOnBook();
  TypeText("kept");
  Type("\x1b");
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->exitCode, 0) << Errors();
  EXPECT_EQ(ReadWholeFile(dir / "STORY.DAT").value_or("").substr(0, 4), "KEPT");
  EXPECT_EQ(DirectoryEntries(dir.path()), (std::vector<std::string>{"STORY.DAT", "glimwork.cfg"}));
}

TEST_F(AppendOnlyDirectory, AFailedSaveLeavesOnlyTheCopy) {
  // The book itself immutable: not even root may write it.
  ASSERT_EQ(std::system(("chattr +i " + dir.path() + "/STORY.DAT").c_str()), 0);
  PtySession& s = StartOnBook();
  TypeText("kept");
  Type("\x1b");
  ASSERT_TRUE(s.WaitForText("Permission denied: kept in STORY.SAV")) << s.Text();
  EXPECT_EQ(DirectoryEntries(dir.path()), (std::vector<std::string>{"STORY.DAT", "STORY.SAV"}));
  Type("\x1b");
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->exitCode, 1);
  EXPECT_EQ(ReadWholeFile(dir / "STORY.SAV").value_or("").substr(0, 4), "KEPT");
  EXPECT_EQ(DirectoryEntries(dir.path()), (std::vector<std::string>{"STORY.DAT", "STORY.SAV"}));
  ExpectTerminalRestored(s);
}

}  // namespace
}  // namespace glimwork::terminal_test
