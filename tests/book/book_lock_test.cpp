#include "book/book_lock.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "support/child_answer.h"
#include "support/failure_text.h"
#include "support/temp_dir.h"

namespace glimwork::testing {
namespace {

namespace fs = std::filesystem;

// Whether a separate process can take the lock: flock is per open file, so a
// child process is the honest second program.
std::string AcquireInChild(const std::string& bookPath) {
  return AnswerFromChild([&] {
    BookLock lock;
    const std::optional<Failure> failure = lock.Acquire(bookPath);
    return failure ? failure->cause : "locked";
  });
}

TEST(BookLock, KeepsASecondProgramOffTheSameBookHoweverItIsNamed) {
  TempDir dir;
  fs::create_directory(dir / "books");
  fs::create_symlink(dir / "books/STORY.DAT", dir / "LINKED.DAT");
  BookLock lock;
  ASSERT_EQ(lock.Acquire(dir / "books/STORY.DAT"), std::nullopt);  // a new book: no file yet
  EXPECT_EQ(AcquireInChild(dir / "books/STORY.DAT"), kBookInUse);
  EXPECT_EQ(AcquireInChild(dir / "books/../books/STORY.DAT"), kBookInUse);
  EXPECT_EQ(AcquireInChild(dir / "LINKED.DAT"), kBookInUse);
  EXPECT_EQ(AcquireInChild(dir / "books/OTHER.DAT"), "locked");
  lock.Release();
  EXPECT_EQ(AcquireInChild(dir / "books/STORY.DAT"), "locked");
}

// What a user can do to a book on disk that gives it a name the lock file
// does not follow: a second, hard link, or the lock file removed by hand.
// The lock on the book file itself still keeps the second program out.
struct SecondWayInCase {
  const char* name;
  std::string secondName;  // what the second program opens
  bool removeLockFile;
};

void PrintTo(const SecondWayInCase& c, std::ostream* os) {
  *os << c.name;
}

class SecondWayIn : public ::testing::TestWithParam<SecondWayInCase> {};

TEST_P(SecondWayIn, IsRefusedWhileTheFirstProgramHoldsTheBook) {
  const SecondWayInCase& c = GetParam();
  TempDir dir;
  std::FILE* book = std::fopen((dir / "STORY.DAT").c_str(), "w");
  std::fclose(book);
  fs::create_hard_link(dir / "STORY.DAT", dir / "OTHER.DAT");
  BookLock lock;
  ASSERT_EQ(lock.Acquire(dir / "STORY.DAT"), std::nullopt);
  if (c.removeLockFile) {
    ASSERT_TRUE(fs::remove(dir / "STORY.DAT.lock"));
  }
  EXPECT_EQ(AcquireInChild(dir / c.secondName), kBookInUse);
  EXPECT_FALSE(fs::exists(dir / (c.secondName + ".lock")))
      << "the refused program leaves no lock file";
  lock.Release();
  EXPECT_EQ(AcquireInChild(dir / c.secondName), "locked");
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondWayIn,
                         ::testing::Values(SecondWayInCase{"HardLink", "OTHER.DAT", false},
                                           SecondWayInCase{"LockFileRemoved", "STORY.DAT", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BookLock, RemovesItsLockFileWhenLetGoAndNotBefore) {
  TempDir dir;
  {
    BookLock lock;
    ASSERT_EQ(lock.Acquire(dir / "STORY.DAT"), std::nullopt);
    EXPECT_TRUE(fs::exists(dir / "STORY.DAT.lock"));
    BookLock moved = std::move(lock);
    EXPECT_TRUE(fs::exists(dir / "STORY.DAT.lock")) << "a moved-from lock removes nothing";
    EXPECT_EQ(AcquireInChild(dir / "STORY.DAT"), kBookInUse);
  }
  EXPECT_FALSE(fs::exists(dir / "STORY.DAT.lock"));
  // One left behind by a killed program means nothing.
  std::FILE* stale = std::fopen((dir / "STORY.DAT.lock").c_str(), "w");
  std::fclose(stale);
  EXPECT_EQ(AcquireInChild(dir / "STORY.DAT"), "locked");
}

TEST(BookLock, DiesWithItsProcess) {
  TempDir dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    close(ready[0]);
    BookLock lock;
    const char answer = lock.Acquire(dir / "STORY.DAT") ? 'n' : 'y';
    [[maybe_unused]] ssize_t ignored = write(ready[1], &answer, 1);
    pause();
    _exit(0);
  }
  // The holder says when it has the lock; then it is killed the hard way.
  close(ready[1]);
  char answer = 0;
  ASSERT_EQ(read(ready[0], &answer, 1), 1);
  close(ready[0]);
  ASSERT_EQ(answer, 'y');
  EXPECT_EQ(AcquireInChild(dir / "STORY.DAT"), kBookInUse);
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(AcquireInChild(dir / "STORY.DAT"), "locked");
}

TEST(BookLock, LocksTheBookItselfWhereNoLockFileCanBeMade) {
  TempDir dir;
  fs::create_directory(dir / "ro");
  {
    std::FILE* f = std::fopen((dir / "ro/STORY.DAT").c_str(), "w");
    std::fclose(f);
  }
  chmod(dir.path().c_str(), 0755);
  chmod((dir / "ro").c_str(), 0555);
  // As an unprivileged user, for whom the directory really takes no file.
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    BookLock lock;
    if (lock.Acquire(dir / "ro/STORY.DAT")) _exit(3);
    if (AcquireInChild(dir / "ro/STORY.DAT") != kBookInUse) _exit(4);
    _exit(fs::exists(dir / "ro/STORY.DAT.lock") ? 5 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(BookLock, AnotherUsersLockFileStillKeepsThemOut) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to switch to an unprivileged user";
  TempDir dir;
  chmod(dir.path().c_str(), 0755);  // takes no new file from that user
  BookLock lock;
  ASSERT_EQ(lock.Acquire(dir / "STORY.DAT"), std::nullopt);
  const std::string answer = AnswerFromChild([&] {
    if (setgid(65534) != 0 || setuid(65534) != 0) return std::string("cannot become nobody");
    BookLock theirs;
    return FailureText(theirs.Acquire(dir / "STORY.DAT"));
  });
  EXPECT_EQ(answer, FailureText(Failure{EWOULDBLOCK, kBookInUse}));
  EXPECT_TRUE(fs::exists(dir / "STORY.DAT.lock"));
}

TEST(BookLock, LocksTheBookItselfOnAReadOnlyFileSystem) {
  TempDir dir;
  fs::create_directory(dir / "ro");
  std::FILE* f = std::fopen((dir / "ro/STORY.DAT").c_str(), "w");
  std::fclose(f);
  if (mount((dir / "ro").c_str(), (dir / "ro").c_str(), nullptr, MS_BIND, nullptr) != 0 ||
      mount(nullptr, (dir / "ro").c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) !=
          0) {
    umount((dir / "ro").c_str());
    GTEST_SKIP() << "cannot make a read-only bind mount here";
  }
  {
    BookLock lock;
    EXPECT_EQ(lock.Acquire(dir / "ro/STORY.DAT"), std::nullopt);
    EXPECT_EQ(AcquireInChild(dir / "ro/STORY.DAT"), kBookInUse);
    EXPECT_EQ(AcquireInChild(dir / "ro/NEW.DAT"), "locked")
        << "nothing to guard: no new book can be saved there";
    lock.Release();
    EXPECT_EQ(AcquireInChild(dir / "ro/STORY.DAT"), "locked") << "it was this lock that held it";
  }
  EXPECT_EQ(umount((dir / "ro").c_str()), 0);
}

TEST(BookLock, DoesNotFollowALinkAtTheLockFilesName) {
  TempDir dir;
  std::FILE* book = std::fopen((dir / "STORY.DAT").c_str(), "w");
  std::fclose(book);
  fs::create_symlink(dir / "elsewhere", dir / "STORY.DAT.lock");
  BookLock lock;
  EXPECT_NE(lock.Acquire(dir / "STORY.DAT"), std::nullopt);
  EXPECT_FALSE(fs::exists(dir / "elsewhere"));
  // The refused lock holds nothing: once the link is gone, another takes it.
  fs::remove(dir / "STORY.DAT.lock");
  EXPECT_EQ(AcquireInChild(dir / "STORY.DAT"), "locked");
}

}  // namespace
}  // namespace glimwork::testing
