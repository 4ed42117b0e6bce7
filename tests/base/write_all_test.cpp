#include "base/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

#include "support/temp_dir.h"

namespace glimwork {
namespace {

// More than a pipe holds: the writer waits for the reader and goes on.
TEST(WriteAll, WritesEverythingThroughAPipeThatTakesItInParts) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::string content(1 << 20, '\0');
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 % 251);
  std::string received;
  std::thread reader([&] {
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) received.append(buffer, n);
  });
  const bool written = WriteAll(ends[1], content);
  close(ends[1]);
  reader.join();
  close(ends[0]);
  EXPECT_TRUE(written);
  EXPECT_TRUE(received == content) << received.size() << " bytes of " << content.size();
}

TEST(WriteAll, TellsAFullDeviceAndAReaderGone) {
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  errno = 0;
  EXPECT_FALSE(WriteAll(full, "text"));
  EXPECT_EQ(errno, ENOSPC);
  close(full);

  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  errno = 0;
  EXPECT_FALSE(WriteAll(ends[1], "text"));
  EXPECT_EQ(errno, EPIPE);
  std::signal(SIGPIPE, previous);
  close(ends[1]);
}

// Under the file-size limit the first write stops short at the limit and
// the next one fails: the cause is the limit's, and what fitted is there.
TEST(WriteAll, AShortWriteAtTheSizeLimitGoesOnAndTellsTheLimit) {
  const testing::TempDir dir;
  const std::string path = dir / "limited";
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(100);
    errno = 0;
    const bool written = WriteAll(fd, std::string(250, 'x'));
    _exit(written ? 101 : errno);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), EFBIG);
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_size, 100);
}

}  // namespace
}  // namespace glimwork
