#include "book/book_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace glimwork::testing {
namespace {

namespace fs = std::filesystem;

// Whether a separate process can take the lock: flock is per open file, so a
// child process is the honest second program.
std::string AcquireInChild(const std::string& bookPath) {
  return TextFromChild([&] {
           BookLock lock;
           const std::string cause = lock.Acquire(bookPath);
           return cause.empty() ? std::string("locked") : cause;
         })
      .value_or("the child failed");
}

TEST(BookLock, KeepsASecondProgramOffTheSameBookHoweverItIsNamed) {
  TempDir dir;
  fs::create_directory(dir / "books");
  fs::create_symlink(dir / "books/STORY.DAT", dir / "LINKED.DAT");
  BookLock lock;
  ASSERT_EQ(lock.Acquire(dir / "books/STORY.DAT"), "");  // a new book: no file yet
  EXPECT_EQ(AcquireInChild(dir / "books/STORY.DAT"), kBookInUse);
  EXPECT_EQ(AcquireInChild(dir / "books/../books/STORY.DAT"), kBookInUse);
  EXPECT_EQ(AcquireInChild(dir / "LINKED.DAT"), kBookInUse);
  EXPECT_EQ(AcquireInChild(dir / "books/OTHER.DAT"), "locked");
  lock.Release();
  EXPECT_EQ(AcquireInChild(dir / "books/STORY.DAT"), "locked");
}

TEST(BookLock, DiesWithItsProcess) {
  TempDir dir;
  const pid_t holder = fork();
  if (holder == 0) {
    BookLock lock;
    if (!lock.Acquire(dir / "STORY.DAT").empty()) _exit(1);
    pause();
    _exit(0);
  }
  // Wait until the holder has it, then kill it the hard way.
  for (int i = 0; i < 500 && AcquireInChild(dir / "STORY.DAT") != kBookInUse; ++i) usleep(10000);
  ASSERT_EQ(AcquireInChild(dir / "STORY.DAT"), kBookInUse);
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
    if (!lock.Acquire(dir / "ro/STORY.DAT").empty()) _exit(3);
    if (AcquireInChild(dir / "ro/STORY.DAT") != kBookInUse) _exit(4);
    _exit(fs::exists(dir / "ro/STORY.DAT.lock") ? 5 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(BookLock, DoesNotFollowALinkAtTheLockFilesName) {
  TempDir dir;
  fs::create_symlink(dir / "elsewhere", dir / "STORY.DAT.lock");
  BookLock lock;
  EXPECT_NE(lock.Acquire(dir / "STORY.DAT"), "");
  EXPECT_FALSE(lock.held());
  EXPECT_FALSE(fs::exists(dir / "elsewhere"));
}

}  // namespace
}  // namespace glimwork::testing
