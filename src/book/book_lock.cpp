#include "book/book_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace glimwork {

namespace {

std::string DirectoryPart(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NamePart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The real path of a file that may not exist yet (a new book, or a link to
// one): the links at its name are followed, then its directory resolved.
std::string RealPathOf(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
    if (length <= 0) break;
    std::string next(target, static_cast<std::size_t>(length));
    if (next.front() != '/' && path.find('/') != std::string::npos) {
      next = DirectoryPart(path) + "/" + next;
    }
    path = next;
  }
  char resolved[PATH_MAX];
  if (realpath(DirectoryPart(path).c_str(), resolved) == nullptr) return path;
  const std::string directory = resolved;
  return (directory == "/" ? "" : directory) + "/" + NamePart(path);
}

// Locks fd without waiting; 0, or the error.
int LockWithoutWaiting(int fd) {
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace

BookLock::~BookLock() {
  Release();
}

BookLock::BookLock(BookLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

BookLock& BookLock::operator=(BookLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void BookLock::Release() {
  if (fd_ >= 0) close(fd_);  // closing the last descriptor drops the lock
  fd_ = -1;
}

std::string BookLock::LockPathOf(const std::string& bookPath) {
  return RealPathOf(bookPath) + ".lock";
}

std::string BookLock::Acquire(const std::string& bookPath) {
  Release();
  // A link at the lock file's name is not followed: nobody else's file is
  // created or locked through it.
  int fd = open(LockPathOf(bookPath).c_str(),
                O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    fd = open(RealPathOf(bookPath).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    // Neither a lock file nor the book can be had: nothing can be saved
    // there either, so there is nothing to guard.
    if (fd < 0 && errno == ENOENT) return {};
  }
  if (fd < 0) return std::strerror(errno);
  if (const int error = LockWithoutWaiting(fd); error != 0) {
    close(fd);
    return error == EWOULDBLOCK ? kBookInUse : std::strerror(error);
  }
  fd_ = fd;
  return {};
}

}  // namespace glimwork
