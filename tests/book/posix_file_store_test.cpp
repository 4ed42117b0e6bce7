#include "book/posix_file_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "support/child_answer.h"
#include "support/failure_text.h"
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
  EXPECT_EQ(store.Replace("NEW.DAT", "content"), std::nullopt);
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
  EXPECT_EQ(store.Replace("OLD.DAT", "new"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(dir / "OLD.DAT"), "new");
  EXPECT_EQ(ModeOf(dir / "OLD.DAT"), 0640u);
}

// A book its owner made read-only stays as it is, though its directory
// would let a new file be renamed over it.
TEST(PosixFileStore, LeavesAReadOnlyFileAsItIs) {
  TempDir dir;
  WriteWholeFile(dir / "RO.DAT", "old");
  ASSERT_EQ(chown(dir.path().c_str(), kUnprivilegedId, kUnprivilegedId), 0);
  ASSERT_EQ(chown((dir / "RO.DAT").c_str(), kUnprivilegedId, kUnprivilegedId), 0);
  ASSERT_EQ(chmod((dir / "RO.DAT").c_str(), 0444), 0);
  const auto result = AnswerAsUnprivilegedUser([&] {
    PosixFileStore store(dir.path());
    return FailureText(store.Replace("RO.DAT", "new"));
  });
  EXPECT_EQ(result, "EACCES: Permission denied");
  EXPECT_EQ(ReadWholeFile(dir / "RO.DAT"), "old");
  EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{"RO.DAT"});
}

// Root saving another user's book leaves it theirs, so they can still save it.
TEST(PosixFileStore, KeepsTheOldFilesOwnerWhereItMay) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  TempDir dir;
  PosixFileStore store(dir.path());
  WriteWholeFile(dir / "THEIRS.DAT", "old");
  ASSERT_EQ(chown((dir / "THEIRS.DAT").c_str(), kUnprivilegedId, kUnprivilegedId), 0);
  ASSERT_EQ(chmod((dir / "THEIRS.DAT").c_str(), 0640), 0);
  EXPECT_EQ(store.Replace("THEIRS.DAT", "new"), std::nullopt);
  struct stat info {};
  ASSERT_EQ(stat((dir / "THEIRS.DAT").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kUnprivilegedId);
  EXPECT_EQ(info.st_gid, kUnprivilegedId);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadWholeFile(dir / "THEIRS.DAT"), "new");
}

TEST(PosixFileStore, SavesThroughASymbolicLinkToItsTarget) {
  TempDir dir;
  PosixFileStore store(dir.path());
  fs::create_directory(dir / "books");
  WriteWholeFile(dir / "books/REAL.DAT", "old");
  fs::create_symlink("books/REAL.DAT", dir / "LINK.DAT");
  EXPECT_EQ(store.Replace("LINK.DAT", "new"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(dir / "LINK.DAT"));
  EXPECT_EQ(ReadWholeFile(dir / "books/REAL.DAT"), "new");
  EXPECT_EQ(DirectoryEntries(dir / "books"), std::vector<std::string>{"REAL.DAT"});
}

TEST(PosixFileStore, FailsCleanlyOnAMissingDirectoryOrADirectoryInPlace) {
  TempDir dir;
  PosixFileStore store(dir.path());
  EXPECT_EQ(FailureText(store.Replace("NODIR/STORY.DAT", "x")),
            "ENOENT: No such file or directory");
  fs::create_directory(dir / "STORY.DAT");
  EXPECT_EQ(FailureText(store.Replace("STORY.DAT", "x")), "EISDIR: Is a directory");
  EXPECT_TRUE(fs::is_directory(dir / "STORY.DAT"));
  EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{"STORY.DAT"});
}

// No room left for a save: a small tmpfs that is full (where one can be
// mounted), or a file size limit, past which a write fails once its signal
// is ignored, as the program ignores it.
enum class NoRoom { FullDisk, SizeLimit };

class NoRoomLeft {
 public:
  NoRoomLeft(const std::string& directory, NoRoom kind) : directory_(directory), kind_(kind) {}
  ~NoRoomLeft() {
    if (mounted_) umount(directory_.c_str());
    if (limited_) {
      setrlimit(RLIMIT_FSIZE, &old_);
      signal(SIGXFSZ, oldHandler_);
    }
  }
  // Leaves `old` as the file `name` and takes the room away; false when
  // that cannot be done here (no tmpfs can be mounted).
  bool Set(const std::string& name, const std::string& old) {
    if (kind_ == NoRoom::FullDisk) {
      if (mount("tmpfs", directory_.c_str(), "tmpfs", 0, "size=16k") != 0) return false;
      mounted_ = true;
      WriteWholeFile(directory_ + "/" + name, old);
      for (int i = 0; i < 16; ++i) {
        WriteWholeFile(directory_ + "/fill" + std::to_string(i), std::string(4096, 'f'));
      }
      return true;
    }
    WriteWholeFile(directory_ + "/" + name, old);
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_;
    small.rlim_cur = 4096;
    limited_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    return limited_;
  }
  // The store's failure (FailureText), and the editor's words for it.
  std::string cause() const {
    return kind_ == NoRoom::FullDisk ? "ENOSPC: No space left on device" : "EFBIG: File too large";
  }
  std::string words() const { return kind_ == NoRoom::FullDisk ? "Disk full" : "File size limit"; }

 private:
  std::string directory_;
  NoRoom kind_;
  bool mounted_ = false, limited_ = false;
  rlimit old_{};
  sighandler_t oldHandler_ = SIG_DFL;
};

class WithoutRoom : public ::testing::TestWithParam<NoRoom> {};

INSTANTIATE_TEST_SUITE_P(Kinds, WithoutRoom, ::testing::Values(NoRoom::FullDisk, NoRoom::SizeLimit),
                         [](const auto& info) {
                           return std::string(info.param == NoRoom::FullDisk ? "FullDisk"
                                                                             : "SizeLimit");
                         });

TEST_P(WithoutRoom, AReplaceFailsWithItsCauseAndLeavesTheOldFile) {
  TempDir dir;
  const std::string old = "old book\r\n";
  NoRoomLeft room(dir.path(), GetParam());
  if (!room.Set("STORY.DAT", old)) GTEST_SKIP() << "no tmpfs can be mounted here";
  const std::vector<std::string> before = DirectoryEntries(dir.path());
  PosixFileStore store(dir.path());
  EXPECT_EQ(FailureText(store.Replace("STORY.DAT", std::string(20000, 'n'))), room.cause());
  EXPECT_EQ(FailureText(store.CreateNew("STORY.SAV", std::string(20000, 'n')).failure),
            room.cause());
  EXPECT_EQ(ReadWholeFile(dir / "STORY.DAT"), old);
  EXPECT_EQ(DirectoryEntries(dir.path()), before) << "no temporary file is left";
}

// A directory that takes no new file (its mode, for an ordinary user) holds
// a book file that its user may write: the save writes over it in place.
struct InPlaceCase {
  const char* name;
  mode_t fileMode;
  std::string old, next;
  std::string expected;  // what Replace gives (FailureText)
  bool written;
};

class InPlace : public ::testing::TestWithParam<InPlaceCase> {};

TEST_P(InPlace, WritesOverTheFileOnlyWhereNoTemporaryFileCanBeMade) {
  const InPlaceCase& c = GetParam();
  TempDir dir;
  const std::string book = dir / "books";
  fs::create_directory(book);
  WriteWholeFile(book + "/STORY.DAT", c.old);
  ASSERT_EQ(chown((book + "/STORY.DAT").c_str(), kUnprivilegedId, kUnprivilegedId), 0);
  ASSERT_EQ(chmod((book + "/STORY.DAT").c_str(), c.fileMode), 0);
  ASSERT_EQ(chmod(book.c_str(), 0555), 0);
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  struct stat before {};
  ASSERT_EQ(stat((book + "/STORY.DAT").c_str(), &before), 0);

  const auto result = AnswerAsUnprivilegedUser([&] {
    PosixFileStore store(book);
    return FailureText(store.Replace("STORY.DAT", c.next));
  });
  chmod(book.c_str(), 0755);
  EXPECT_EQ(result, c.expected);
  EXPECT_EQ(ReadWholeFile(book + "/STORY.DAT"), c.written ? c.next : c.old);
  EXPECT_EQ(DirectoryEntries(book), std::vector<std::string>{"STORY.DAT"});
  struct stat after {};
  ASSERT_EQ(stat((book + "/STORY.DAT").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, written over";
  EXPECT_EQ(after.st_mode & 07777, c.fileMode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InPlace,
    ::testing::Values(
        InPlaceCase{"Longer", 0644, "old", "a longer new book", "", true},
        InPlaceCase{"ShorterIsCut", 0600, "a long old book that goes on", "short", "", true},
        InPlaceCase{"FileNotWritable", 0444, "old", "new", "EACCES: Permission denied", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InPlace, ANewFileInADirectoryThatTakesNoneIsRefused) {
  TempDir dir;
  ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
  const auto result = AnswerAsUnprivilegedUser([&] {
    PosixFileStore store(dir.path());
    return FailureText(store.Replace("STORY.DAT", "new"));
  });
  chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(result, "EACCES: Permission denied");
  EXPECT_TRUE(DirectoryEntries(dir.path()).empty());
}

// A write stops at the soft file-size limit even inside the old length: a
// save in place that the limit would cut off is refused before anything is
// written, whether the new content is longer, as long (a book is always
// 16,230 bytes) or shorter than the old.
struct SizeLimitCase {
  const char* name;
  std::size_t oldSize, newSize;
  rlim_t limit;
  bool written;
};

void PrintTo(const SizeLimitCase& c, std::ostream* os) {
  *os << c.name;
}

class InPlaceUnderASizeLimit : public ::testing::TestWithParam<SizeLimitCase> {};

TEST_P(InPlaceUnderASizeLimit, WritesOnlyWhatTheLimitAllowsWhole) {
  const SizeLimitCase& c = GetParam();
  TempDir dir;
  const std::string old(c.oldSize, 'o');
  const std::string next(c.newSize, 'n');
  WriteWholeFile(dir / "STORY.DAT", old);
  ASSERT_EQ(chown((dir / "STORY.DAT").c_str(), kUnprivilegedId, kUnprivilegedId), 0);
  ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
  const auto result = AnswerAsUnprivilegedUser([&] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit small{c.limit, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &small);
    PosixFileStore store(dir.path());
    return FailureText(store.Replace("STORY.DAT", next));
  });
  chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(result, c.written ? "" : "EFBIG: File too large");
  EXPECT_EQ(ReadWholeFile(dir / "STORY.DAT"), c.written ? next : old);
  EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{"STORY.DAT"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InPlaceUnderASizeLimit,
    ::testing::Values(SizeLimitCase{"Longer", 3000, 20000, 4096, false},
                      SizeLimitCase{"AsLongAsABook", 16230, 16230, 10000, false},
                      SizeLimitCase{"ShorterButStillOver", 20000, 5000, 4096, false},
                      SizeLimitCase{"ShorterAndUnder", 20000, 4000, 4096, true},
                      SizeLimitCase{"ExactlyTheLimit", 100, 4096, 4096, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A save that checks the file first, by the rename and in place: a file
// written into since it was read (the same size, and its time put back,
// too) is left as it is; an untouched one is saved.
struct AsReadCase {
  const char* name;
  bool inPlace;      // the directory takes no new file: the save goes in place
  bool changed;      // the file is written into after it was read
  bool timePutBack;  // and its modification time set back as it was
};

void PrintTo(const AsReadCase& c, std::ostream* os) {
  *os << c.name;
}

class ReplaceIfUnchanged : public ::testing::TestWithParam<AsReadCase> {};

TEST_P(ReplaceIfUnchanged, LeavesAFileChangedSinceItWasRead) {
  const AsReadCase& c = GetParam();
  TempDir dir;
  WriteWholeFile(dir / "STORY.DAT", "old book");
  ASSERT_EQ(chown((dir / "STORY.DAT").c_str(), kUnprivilegedId, kUnprivilegedId), 0);
  ASSERT_EQ(chown(dir.path().c_str(), kUnprivilegedId, kUnprivilegedId), 0);
  ASSERT_EQ(chmod(dir.path().c_str(), c.inPlace ? 0555 : 0755), 0);
  const auto outcome = AnswerAsUnprivilegedUser([&] {
    PosixFileStore store(dir.path());
    const FileRead read = store.Read("STORY.DAT");
    if (c.changed) {
      struct stat before {};
      stat((dir / "STORY.DAT").c_str(), &before);
      WriteWholeFile(dir / "STORY.DAT", "new book");
      if (c.timePutBack) {
        const decltype(before.st_mtim) times[2] = {before.st_atim, before.st_mtim};
        utimensat(AT_FDCWD, (dir / "STORY.DAT").c_str(), times, 0);
      }
    }
    const SaveResult saved = store.ReplaceIfUnchanged("STORY.DAT", "mine", read.identity);
    return std::string(saved.outcome == SaveResult::Outcome::Saved ? "saved"
                       : saved.outcome == SaveResult::Outcome::ChangedOnDisk
                           ? "changed"
                           : FailureText(saved.failure));
  });
  chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(outcome, c.changed ? "changed" : "saved");
  EXPECT_EQ(ReadWholeFile(dir / "STORY.DAT"), std::string(c.changed ? "new book" : "mine"));
  EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{"STORY.DAT"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceIfUnchanged,
    ::testing::Values(AsReadCase{"Untouched", false, false, false},
                      AsReadCase{"WrittenInto", false, true, false},
                      AsReadCase{"WrittenIntoWithItsTimePutBack", false, true, true},
                      AsReadCase{"UntouchedInPlace", true, false, false},
                      AsReadCase{"WrittenIntoInPlace", true, true, false},
                      AsReadCase{"WrittenIntoWithItsTimePutBackInPlace", true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be looked at again (its mode now, too many open files)
// is not said to have changed: the save fails with the cause.
TEST(ReplaceIfUnchanged, AFileThatCannotBeLookedAtFailsWithTheCause) {
  TempDir dir;
  WriteWholeFile(dir / "STORY.DAT", "old book");
  ASSERT_EQ(chown((dir / "STORY.DAT").c_str(), kUnprivilegedId, kUnprivilegedId), 0);
  ASSERT_EQ(chown(dir.path().c_str(), kUnprivilegedId, kUnprivilegedId), 0);
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  const auto outcome = AnswerAsUnprivilegedUser([&] {
    PosixFileStore store(dir.path());
    const FileRead read = store.Read("STORY.DAT");
    chmod((dir / "STORY.DAT").c_str(), 0200);
    const SaveResult saved = store.ReplaceIfUnchanged("STORY.DAT", "mine", read.identity);
    return saved.outcome == SaveResult::Outcome::Failed ? FailureText(saved.failure)
                                                        : std::string("not failed");
  });
  chmod((dir / "STORY.DAT").c_str(), 0644);
  EXPECT_EQ(outcome, "EACCES: Permission denied");
  EXPECT_EQ(ReadWholeFile(dir / "STORY.DAT"), std::string("old book"));
  EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{"STORY.DAT"});
}

// HOME set to an absolute path is taken as it stands; unset, empty or
// relative, the user database gives the home.
TEST(UserHomeDirectory, IsHomeWhenAbsoluteElseTheUsersOwnAsTheUserDatabaseGivesIt) {
  struct HomeCase {
    const char* home;  // nullptr: unset
    std::string expected;
  };
  const std::string fromDatabase = getpwuid(getuid())->pw_dir;
  const std::vector<HomeCase> cases = {
      {"/srv/elsewhere", "/srv/elsewhere"},
      {"/", "/"},
      {nullptr, fromDatabase},
      {"", fromDatabase},
      {"relative/home", fromDatabase},
      {"~/home", fromDatabase},
  };
  for (const HomeCase& c : cases) {
    SCOPED_TRACE(c.home ? c.home : "(unset)");
    EXPECT_EQ(AnswerFromChild([&] {
                if (c.home) {
                  setenv("HOME", c.home, 1);
                } else {
                  unsetenv("HOME");
                }
                return UserHomeDirectory();
              }),
              c.expected);
  }
  EXPECT_EQ(AnswerAsUnprivilegedUser([] {
              unsetenv("HOME");
              return UserHomeDirectory();
            }),
            std::string(getpwuid(kUnprivilegedId)->pw_dir));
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
  EXPECT_EQ(rig->app.endMessage, "cannot read 'STORY.DAT': Is a directory");
  rig.reset();
  EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{"STORY.DAT"});
  EXPECT_TRUE(fs::is_directory(dir / "STORY.DAT"));
}

// A shared directory (sticky, world-writable) where the book file is
// another user's: an ordinary user may read it but not replace it, so the
// book goes to STORY.SAV beside it, and a second Escape ends the program.
TEST(SaveFailureOnDisk, AnotherUsersBookInASharedDirectoryIsKeptBesideIt) {
  TempDir dir;
  const std::string blank = BlankBookFile();
  WriteWholeFile(dir / "STORY.DAT", blank);
  ASSERT_EQ(chmod(dir.path().c_str(), 01777), 0);
  const std::string outcome = AnswerAsUnprivilegedUser([&] {
    auto rig = Rig::OnDisk(dir.path());
    rig->PassTitle();
    rig->terminal.TypeText("mine\x1bq\x1b");
    rig->Run();
    return rig->terminal.screensAtWait().at(6).RowText(2, 3, 37) + "|" +
           std::to_string(rig->status) + "|" + rig->app.endMessage;
  });
  EXPECT_EQ(outcome,
            "Permission denied: kept in STORY.SAV |1|'STORY.DAT' could not be saved (Permission "
            "denied); the book is kept in 'STORY.SAV'");
  EXPECT_EQ(ReadWholeFile(dir / "STORY.DAT"), blank);
  EXPECT_EQ(ReadWholeFile(dir / "STORY.SAV").value_or("").substr(0, 4), "MINE");
  EXPECT_EQ(DirectoryEntries(dir.path()), (std::vector<std::string>{"STORY.DAT", "STORY.SAV"}));
}

TEST(SaveFailureOnDisk, AMissingDirectoryInTheBookNameKeepsTheCopyAtHome) {
  TempDir dir, home;
  auto rig = Rig::OnDisk(dir.path(), home.path());
  rig->PassTitle();
  rig->terminal.TypeText(
      "x\x1b"
      "q");
  ASSERT_TRUE(rig->Run("nodir/x"));
  EXPECT_EQ(rig->terminal.screensAtWait().at(3).RowText(2, 3, 37),
            "Path not found: kept in ~/X.SAV      ");
  EXPECT_TRUE(DirectoryEntries(dir.path()).empty());
  EXPECT_EQ(DirectoryEntries(home.path()), std::vector<std::string>{"X.SAV"});
}

TEST_P(WithoutRoom, ASaveAndEveryCopyFailingKeepsTheProgramEditing) {
  TempDir dir;
  NoRoomLeft room(dir.path(), GetParam());
  if (!room.Set("OTHER", "")) GTEST_SKIP() << "no tmpfs can be mounted here";
  const std::vector<std::string> before = DirectoryEntries(dir.path());
  auto rig = Rig::OnDisk(dir.path(), dir.path());
  rig->PassTitle();
  rig->terminal.TypeText(
      "hello\x1b"
      "q\x1b"
      "q");
  ASSERT_TRUE(rig->Run());
  EXPECT_FALSE(rig->app.ended) << "no copy anywhere: Escape keeps failing";
  EXPECT_EQ(rig->terminal.screensAtWait().at(7).RowText(2, 3, 26),
            room.words() + ": STORY.DAT" + std::string(15 - room.words().size(), ' '));
  EXPECT_EQ(rig->Solution(1), Line34("HELLO"));
  rig.reset();
  EXPECT_EQ(DirectoryEntries(dir.path()), before) << "no temporary file is left";
}

// A book directory on a read-only mount: the save fails, the copy goes to
// the home directory, and a second Escape ends the program.
TEST(SaveFailureOnDisk, AReadOnlyMountSendsTheCopyHomeAndASecondEscapeEnds) {
  TempDir dir, home;
  WriteWholeFile(dir / "placeholder", "");
  if (mount(dir.path().c_str(), dir.path().c_str(), nullptr, MS_BIND, nullptr) != 0) {
    GTEST_SKIP() << "no bind mount can be made here";
  }
  const bool readOnly =
      mount(nullptr, dir.path().c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  auto rig = Rig::OnDisk(dir.path(), home.path());
  rig->PassTitle();
  rig->terminal.TypeText(
      "ro\x1b"
      "q\x1b");
  rig->Run();
  umount(dir.path().c_str());
  ASSERT_TRUE(readOnly);
  EXPECT_EQ(rig->terminal.screensAtWait().at(4).RowText(2, 3, 37),
            "Permission denie: kept in ~/STORY.SAV");  // cut to fit
  EXPECT_TRUE(rig->app.ended);
  EXPECT_EQ(rig->status, 1);
  EXPECT_EQ(rig->app.endMessage,
            "'STORY.DAT' could not be saved (Permission denied); the book is kept in '" +
                home.path() + "/STORY.SAV'");
  EXPECT_EQ(ReadWholeFile(home / "STORY.SAV")->substr(0, 36), Line34("RO") + "\r\n");
  EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{"placeholder"});
}

// A shared directory (sticky, world-writable) where the settings file is
// another user's: an ordinary user's save writes the book, cannot replace
// the colours, and still ends.
TEST(SaveFailureOnDisk, AnotherUsersSettingsFileInASharedDirectoryStillEndsTheProgram) {
  TempDir dir;
  WriteWholeFile(dir / "glimwork.cfg", " 0 \r\n 7 \r\n 0 \r\n 7 \r\n 7 \r\n");
  ASSERT_EQ(chmod(dir.path().c_str(), 01777), 0);
  const auto outcome = AnswerAsUnprivilegedUser([&] {
    auto rig = Rig::OnDisk(dir.path());
    rig->PassTitle();
    rig->terminal.TypeText("w\x1b");
    rig->Run();
    return std::to_string(rig->status) + " " + rig->app.endMessage;
  });
  EXPECT_EQ(outcome, "1 the colours were not saved: Permission denied: glimwork.cfg");
  EXPECT_EQ(ReadWholeFile(dir / "STORY.DAT").value_or("").substr(0, 1), "W");
  EXPECT_EQ(ReadWholeFile(dir / "glimwork.cfg"), " 0 \r\n 7 \r\n 0 \r\n 7 \r\n 7 \r\n");
  EXPECT_EQ(DirectoryEntries(dir.path()), (std::vector<std::string>{"STORY.DAT", "glimwork.cfg"}));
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
  EXPECT_EQ(rig->status, 1);
  EXPECT_EQ(rig->app.endMessage,
            "the colours were not saved: cannot read 'glimwork.cfg': Is a directory");
  EXPECT_TRUE(fs::exists(dir / "STORY.DAT"));
  EXPECT_TRUE(fs::is_directory(dir / "glimwork.cfg"));
}

}  // namespace
}  // namespace glimwork::testing
