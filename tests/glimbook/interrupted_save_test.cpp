// Saves of the built program cut off by a signal or the file-size limit:
// no temporary file, no lock file, and the book whole.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "base/ending_signals.h"
#include "book/puzzle_file.h"
#include "editor_made_book.h"
#include "glimbook_run.h"
#include "support/rig.h"
#include "support/temp_dir.h"

namespace glimwork::testing {
namespace {

struct SavingCase {
  std::string name;
  std::vector<std::string> arguments;
  std::set<std::string> madeFiles;  // beside the book once the save is done
};

void PrintTo(const SavingCase& c, std::ostream* os) {
  *os << c.name;
}

const SavingCase kAdd{"Add", {"add", "STORY", "-"}, {}};
const SavingCase kPdf{"Pdf", {"pdf", "STORY", "-o", "s.pdf"}, {"s.pdf"}};

struct EditorBook {
  TempDir dir;
  std::string before;
  std::set<std::string> files;
  EditorBook() {
    before = MakeBookWithEditor(dir.path(), {{{"PAGE ONE"}}});
    files = FileNames(dir.path());
  }
};

std::vector<std::string> Glimbook(const std::vector<std::string>& arguments) {
  std::vector<std::string> command{kGlimbook};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

// The save's run under strace, which sends `signal` ("15", "SIGKILL") at its
// first flush to the disk.
GlimbookRun RunWithSignalAtTheFlush(const EditorBook& book, const SavingCase& saving,
                                    const std::string& signal) {
  std::vector<std::string> command{"strace",
                                   "-o",
                                   "/dev/null",
                                   "-e",
                                   "trace=fsync",
                                   "-e",
                                   "inject=fsync:signal=" + signal + ":when=1"};
  const std::vector<std::string> glimbook = Glimbook(saving.arguments);
  command.insert(command.end(), glimbook.begin(), glimbook.end());
  return RunCommandIn(book.dir.path(), command, "a quotation\n");
}

class InterruptedSave : public ::testing::TestWithParam<std::tuple<SavingCase, int>> {};

// strace sends each ending signal, the real-time ones too, at the save's
// flush to the disk, between writing the temporary file and renaming it.
// The save is finished, then the signal ends the program as it would have.
TEST_P(InterruptedSave, LeavesNoFileBehindAndTheBookWhole) {
  if (ShellOutput("command -v strace").empty()) GTEST_SKIP() << "strace is not installed";
  const auto& [saving, signal] = GetParam();
  EditorBook book;
  const GlimbookRun run = RunWithSignalAtTheFlush(book, saving, std::to_string(signal));
  EXPECT_EQ(run.status, 128 + signal) << run.err;
  std::set<std::string> expected = book.files;
  expected.insert(saving.madeFiles.begin(), saving.madeFiles.end());
  EXPECT_EQ(FileNames(book.dir.path()), expected);
  PuzzleBook saved;
  EXPECT_NO_THROW(ReadPuzzleFile(ReadWholeFile(book.dir / "STORY.DAT").value_or(""), saved));
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedSave,
                         ::testing::Combine(::testing::Values(kAdd, kPdf),
                                            ::testing::ValuesIn(EndingSignals())),
                         [](const auto& info) {
                           return std::get<0>(info.param).name +
                                  std::to_string(std::get<1>(info.param));
                         });

// SIGKILL cannot be held: a kill at the flush of the new file, once it is
// written, ends the program there. The new file has no name yet, so it goes
// with the program; the book stays as it was. A killed program's lock file
// may stay; it means nothing without its holder.
TEST(KilledSave, LeavesNoTemporaryFileAndTheBookAsItWas) {
  if (ShellOutput("command -v strace").empty()) GTEST_SKIP() << "strace is not installed";
  for (const SavingCase& saving : {kAdd, kPdf}) {
    EditorBook book;
    const GlimbookRun run = RunWithSignalAtTheFlush(book, saving, "SIGKILL");
    EXPECT_EQ(run.status, 128 + SIGKILL) << saving.name << run.err;
    std::set<std::string> left = FileNames(book.dir.path());
    left.erase("STORY.DAT.lock");
    EXPECT_EQ(left, book.files) << saving.name;
    EXPECT_TRUE(ReadWholeFile(book.dir / "STORY.DAT") == book.before) << saving.name;
  }
}

// Past the file-size limit the write fails instead of killing the program:
// a failed save told in one line, the temporary file removed, nothing else
// changed.
TEST(FileSizeLimit, MakesAFailedSaveNotAKill) {
  for (const auto& [saving, told] : std::vector<std::pair<SavingCase, std::string>>{
           {kAdd, "glimbook add: cannot save 'STORY.DAT': "},
           {kPdf, "glimbook pdf: cannot write 's.pdf': "}}) {
    EditorBook book;
    std::vector<std::string> command{"prlimit", "--fsize=4000", "--"};
    const std::vector<std::string> glimbook = Glimbook(saving.arguments);
    command.insert(command.end(), glimbook.begin(), glimbook.end());
    const GlimbookRun run = RunCommandIn(book.dir.path(), command, "a quotation\n");
    EXPECT_EQ(run.status, 1) << saving.name;
    EXPECT_EQ(run.err.substr(0, told.size()), told) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(FileNames(book.dir.path()), book.files) << saving.name;
    EXPECT_EQ(ReadWholeFile(book.dir / "STORY.DAT"), book.before) << saving.name;
  }
}

// A book, and a PDF to be replaced, in a directory that takes no new file
// for the user who owns them: the save goes in place. Under a size limit
// smaller than the new content the save is refused with nothing written,
// so a second try adds nothing twice.
TEST(FileSizeLimit, RefusesASaveInPlaceBeforeAnyWrite) {
  if (geteuid() != 0) GTEST_SKIP() << "setpriv needs root to run as another user";
  if (ShellOutput("command -v setpriv").empty()) GTEST_SKIP() << "setpriv is not installed";
  const std::string unprivileged = "65534";
  for (const auto& [saving, told] : std::vector<std::pair<SavingCase, std::string>>{
           {kAdd, "glimbook add: cannot save 'STORY.DAT': File too large\n"},
           {kPdf, "glimbook pdf: cannot write 's.pdf': File too large\n"}}) {
    EditorBook book;
    const std::string oldPdf(20000, 'p');
    WriteWholeFile(book.dir / "s.pdf", oldPdf);
    const std::set<std::string> files = FileNames(book.dir.path());
    for (const std::string& name : files) {
      ASSERT_EQ(chown((book.dir / name).c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(chmod(book.dir.path().c_str(), 0555), 0);
    std::vector<std::string> command{"setpriv",
                                     "--reuid=" + unprivileged,
                                     "--regid=" + unprivileged,
                                     "--clear-groups",
                                     "prlimit",
                                     "--fsize=10000",
                                     "--"};
    const std::vector<std::string> glimbook = Glimbook(saving.arguments);
    command.insert(command.end(), glimbook.begin(), glimbook.end());
    const GlimbookRun run = RunCommandIn(book.dir.path(), command, "a quotation\n");
    chmod(book.dir.path().c_str(), 0755);
    EXPECT_EQ(run.status, 1) << saving.name << run.err;
    EXPECT_EQ(run.err, told);
    EXPECT_EQ(FileNames(book.dir.path()), files) << saving.name;
    EXPECT_TRUE(ReadWholeFile(book.dir / "STORY.DAT") == book.before) << saving.name;
    EXPECT_TRUE(ReadWholeFile(book.dir / "s.pdf") == oldPdf) << saving.name;
  }
}

}  // namespace
}  // namespace glimwork::testing
