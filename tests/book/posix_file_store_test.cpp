#include "book/posix_file_store.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "support/rig.h"

namespace glimwork::testing {
namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const std::string& path) {
  struct stat info;
  EXPECT_EQ(stat(path.c_str(), &info), 0);
  return info.st_mode & 07777;
}

TEST(PosixFileStore, ReadsWholeFilesAndTellsAMissingOneFromARefusedOne) {
  TempDir dir;
  PosixFileStore store(dir.path());
  WriteWholeFile(dir / "A.DAT", std::string("x\0y\x1a", 4));
  EXPECT_EQ(store.Read("A.DAT"), FileRead::Of(std::string("x\0y\x1a", 4)));
  EXPECT_EQ(store.Read("MISSING.DAT"), FileRead::Missing());
  fs::create_directory(dir / "D.DAT");
  EXPECT_EQ(store.Read("D.DAT"), FileRead::Refusal("Is a directory"));
  EXPECT_EQ(store.Read("NODIR/A.DAT"), FileRead::Missing());
}

TEST(PosixFileStore, CreatesANewFileWithTheUsualPermissions) {
  TempDir dir;
  PosixFileStore store(dir.path());
  const mode_t oldMask = umask(022);
  EXPECT_EQ(store.Replace("NEW.DAT", "content"), "");
  umask(oldMask);
  EXPECT_EQ(ReadWholeFile(dir / "NEW.DAT"), "content");
  EXPECT_EQ(ModeOf(dir / "NEW.DAT"), 0644u);
  EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{"NEW.DAT"});
}

TEST(PosixFileStore, KeepsTheOldFilesPermissionBits) {
  TempDir dir;
  PosixFileStore store(dir.path());
  WriteWholeFile(dir / "OLD.DAT", "old");
  chmod((dir / "OLD.DAT").c_str(), 0640);
  EXPECT_EQ(store.Replace("OLD.DAT", "new"), "");
  EXPECT_EQ(ReadWholeFile(dir / "OLD.DAT"), "new");
  EXPECT_EQ(ModeOf(dir / "OLD.DAT"), 0640u);
}

TEST(PosixFileStore, SavesThroughASymbolicLinkToItsTarget) {
  TempDir dir;
  PosixFileStore store(dir.path());
  fs::create_directory(dir / "books");
  WriteWholeFile(dir / "books/REAL.DAT", "old");
  fs::create_symlink("books/REAL.DAT", dir / "LINK.DAT");
  EXPECT_EQ(store.Replace("LINK.DAT", "new"), "");
  EXPECT_TRUE(fs::is_symlink(dir / "LINK.DAT"));
  EXPECT_EQ(ReadWholeFile(dir / "books/REAL.DAT"), "new");
  EXPECT_EQ(DirectoryEntries(dir / "books"), std::vector<std::string>{"REAL.DAT"});
}

TEST(PosixFileStore, FailsCleanlyOnAMissingDirectoryOrADirectoryInPlace) {
  TempDir dir;
  PosixFileStore store(dir.path());
  EXPECT_EQ(store.Replace("NODIR/STORY.DAT", "x"), "Path not found: NODIR/STORY.DAT");
  fs::create_directory(dir / "STORY.DAT");
  EXPECT_EQ(store.Replace("STORY.DAT", "x"), "Path/File access error: STORY.DAT");
  EXPECT_TRUE(fs::is_directory(dir / "STORY.DAT"));
  EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{"STORY.DAT"});
}

// A file system with no room left: a small tmpfs where one can be mounted,
// else a file size limit, which makes a long write fail the same way.
class FullDisk {
 public:
  explicit FullDisk(const std::string& directory) : directory_(directory) {
    if (mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=16k") == 0) {
      mounted_ = true;
      return;
    }
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() {
    if (mounted_) {
      umount(directory_.c_str());
    } else {
      setrlimit(RLIMIT_FSIZE, &old_);
      signal(SIGXFSZ, oldHandler_);
    }
  }
  // Fills what room a tmpfs has left, leaving `old` as the file `name`.
  void FillWith(const std::string& name, const std::string& old) {
    WriteWholeFile(directory_ + "/" + name, old);
    if (!mounted_) return;
    for (int i = 0; i < 16; ++i)
      WriteWholeFile(directory_ + "/fill" + std::to_string(i), std::string(4096, 'f'));
  }

 private:
  std::string directory_;
  bool mounted_ = false;
  rlimit old_{};
  sighandler_t oldHandler_ = SIG_DFL;
};

TEST(PosixFileStore, LeavesTheOldFileWhenTheDiskIsFull) {
  TempDir dir;
  const std::string old = "old book\r\n";
  FullDisk disk(dir.path());
  disk.FillWith("STORY.DAT", old);
  const std::vector<std::string> before = DirectoryEntries(dir.path());
  PosixFileStore store(dir.path());
  EXPECT_EQ(store.Replace("STORY.DAT", std::string(20000, 'n')), "Disk full: STORY.DAT");
  EXPECT_EQ(ReadWholeFile(dir / "STORY.DAT"), old);
  EXPECT_EQ(DirectoryEntries(dir.path()), before) << "no temporary file is left";
}

// The program on the real file system: a save that fails keeps the program
// editing with the book as it was, and a second Escape once the cause is
// mended saves it.
TEST(SaveFailureOnDisk, KeepsEditingAndSavesOnceMended) {
  TempDir dir;
  auto rig = Rig::OnDisk(dir.path());
  rig->PassTitle();
  rig->terminal.TypeText("abc\x1b");
  rig->terminal.Type("q");  // the key that takes the message away, dropped
  rig->terminal.TypeText("d");
  ASSERT_TRUE(rig->Run("b/story"));
  EXPECT_FALSE(rig->app.ended);
  EXPECT_EQ(rig->Solution(1), Line34("ABCD"));
  const PcScreen& atFailure = rig->terminal.screensAtWait().at(5);
  EXPECT_EQ(atFailure.RowText(2, 3, 37), "Path not found: B/STORY.DAT          ");
  EXPECT_EQ(atFailure.at(2, 3), (Cell{'P', 0, 7}));
  EXPECT_EQ(rig->screen().RowText(2, 2, 38), " B/STORY" + std::string(20, ' ') + "Insert    ");
  rig.reset();
  EXPECT_TRUE(DirectoryEntries(dir.path()).empty());

  fs::create_directory(dir / "B");
  auto again = Rig::OnDisk(dir.path());
  again->PassTitle();
  again->terminal.TypeText("abc\x1b");
  ASSERT_FALSE(again->Run("b/story"));
  EXPECT_EQ(again->status, 0);
  EXPECT_EQ(ReadWholeFile(dir / "B/STORY.DAT")->substr(0, 36), Line34("ABC") + "\r\n");
  again.reset();
  EXPECT_EQ(DirectoryEntries(dir / "B"), std::vector<std::string>{"STORY.DAT"})
      << "lock file removed";
}

// A directory where the book should be is refused at start-up, not taken
// for a new book, and left as it is.
TEST(LoadingOnDisk, ADirectoryInPlaceOfTheBookIsRefused) {
  TempDir dir;
  fs::create_directory(dir / "STORY.DAT");
  auto rig = Rig::OnDisk(dir.path());
  rig->PassTitle();
  rig->terminal.TypeText("abc\x1b");
  ASSERT_FALSE(rig->Run());
  EXPECT_EQ(rig->status, 1);
  EXPECT_EQ(rig->app.endMessage, "cannot read STORY.DAT: Is a directory");
  rig.reset();
  EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{"STORY.DAT"});
  EXPECT_TRUE(fs::is_directory(dir / "STORY.DAT"));
}

TEST(SaveFailureOnDisk, AMissingDirectoryInTheBookNameIsReportedOnTheFrame) {
  TempDir dir;
  auto rig = Rig::OnDisk(dir.path());
  rig->PassTitle();
  rig->terminal.TypeText(
      "\x1b"
      "q");
  ASSERT_TRUE(rig->Run("nodir/x"));
  EXPECT_EQ(rig->terminal.screensAtWait().at(2).RowText(2, 3, 34),
            "Path not found: NODIR/X.DAT       ");
  EXPECT_TRUE(DirectoryEntries(dir.path()).empty());
}

TEST(SaveFailureOnDisk, AFullDiskLeavesBothFilesAndTheBook) {
  TempDir dir;
  const std::string old = "old book\r\n";
  FullDisk disk(dir.path());
  disk.FillWith("STORY.DAT", old);
  const std::vector<std::string> before = DirectoryEntries(dir.path());
  auto rig = Rig::OnDisk(dir.path());
  rig->PassTitle();
  rig->terminal.TypeText(
      "\x1b"
      "q");
  ASSERT_FALSE(rig->Run());  // the old file is too short to load
  EXPECT_EQ(rig->app.endMessage, "Input past end of file in LoadFiles");
  EXPECT_EQ(ReadWholeFile(dir / "STORY.DAT"), old);

  fs::remove(dir / "STORY.DAT");
  rig.reset();
  auto fresh = Rig::OnDisk(dir.path());
  fresh->PassTitle();
  fresh->terminal.TypeText(
      "hello\x1b"
      "q");
  ASSERT_TRUE(fresh->Run()) << fresh->app.endMessage;
  EXPECT_EQ(fresh->terminal.screensAtWait().at(7).RowText(2, 3, 20), "Disk full: STORY.DAT");
  EXPECT_EQ(fresh->Solution(1), Line34("HELLO"));
  fresh.reset();
  std::vector<std::string> after = before;
  after.erase(std::find(after.begin(), after.end(), "STORY.DAT"));
  EXPECT_EQ(DirectoryEntries(dir.path()), after) << "no temporary file is left";
}

// A settings file that cannot even be read (a directory in its place) is
// left alone: the book is saved and the program ends, saying so.
TEST(SaveFailureOnDisk, ASettingsFileThatCannotBeReadIsLeftAndTheBookSaved) {
  TempDir dir;
  fs::create_directory(dir / "glimwork.cfg");
  auto rig = Rig::OnDisk(dir.path());
  rig->PassTitle();
  rig->terminal.TypeText(
      "\x1b"
      "q");
  ASSERT_FALSE(rig->Run());
  EXPECT_EQ(rig->status, 0);
  EXPECT_EQ(rig->app.endMessage,
            "the colours were not saved: cannot read glimwork.cfg: Is a directory");
  EXPECT_TRUE(fs::exists(dir / "STORY.DAT"));
  EXPECT_TRUE(fs::is_directory(dir / "glimwork.cfg"));
}

}  // namespace
}  // namespace glimwork::testing
