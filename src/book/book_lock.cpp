#include "book/book_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>

#include "base/path_parts.h"
#include "base/trusted_links.h"
#include "book/file_writing.h"
#include "book/quoted_text.h"

namespace glimwork {

namespace {

// The real path of a file that may not exist yet (a new book, or a link to
// one): the links at its name are followed, those it trusts, then its
// directory resolved. Nothing when a link is not to be followed.
std::optional<std::string> RealPathOf(const std::string& bookPath) {
  std::optional<std::string> path = FollowTrustedLinks(bookPath);
  if (!path) return std::nullopt;
  char resolved[PATH_MAX];
  if (realpath(DirectoryPart(*path).c_str(), resolved) == nullptr) return path;
  const std::string directory = resolved;
  return (directory == "/" ? "" : directory) + "/" + LastPart(*path);
}

constexpr int kMostAttempts = 10;

// Whether the open file fd is still the one at `path`.
bool StillNamed(int fd, const std::string& path) {
  struct stat held, named;
  return fstat(fd, &held) == 0 && lstat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
         held.st_dev == named.st_dev;
}

// Locks fd without waiting; 0, or the error.
int LockWithoutWaiting(int fd) {
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

// The book file itself, locked beside its lock file, so that a second name
// for it (a hard link) or a lock file removed by hand does not let a second
// program in. Returns the descriptor, -1 when there is no regular file to
// lock or the file system locks none; EWOULDBLOCK in `error` when another
// program holds it.
int LockBookFile(const std::string& path, int& error) {
  error = 0;
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  error = LockWithoutWaiting(fd);
  if (error == 0) return fd;
  close(fd);
  if (error != EWOULDBLOCK) error = 0;
  return -1;
}

// Opens (or makes) the lock file, or gives -1 with the cause in error.
int OpenLockFile(const std::string& lockPath, int& error) {
  // A link at the lock file's name is not followed: nobody else's file is
  // created or locked through it.
  int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
  // Another user's lock file still takes a lock when it can only be read.
  if (fd < 0 && errno == EACCES) fd = open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  error = fd < 0 ? errno : 0;
  return fd;
}

}  // namespace

BookLock::~BookLock() {
  Release();
}

BookLock::BookLock(BookLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      bookFd_(std::exchange(other.bookFd_, -1)),
      lockPath_(std::move(other.lockPath_)) {
  other.lockPath_.clear();
}

BookLock& BookLock::operator=(BookLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    bookFd_ = std::exchange(other.bookFd_, -1);
    lockPath_ = std::move(other.lockPath_);
    other.lockPath_.clear();
  }
  return *this;
}

void BookLock::Release() {
  // The lock file goes while it is still held, so no one takes a lock on a
  // file that is about to vanish (StillNamed catches one who opened it).
  if (!lockPath_.empty()) unlink(lockPath_.c_str());
  lockPath_.clear();
  if (fd_ >= 0) close(fd_);  // closing the last descriptor drops the lock
  fd_ = -1;
  if (bookFd_ >= 0) close(bookFd_);
  bookFd_ = -1;
}

std::optional<Failure> BookLock::Acquire(const std::string& bookPath) {
  const Failure inUse{EWOULDBLOCK, kBookInUse};
  Release();
  // A link someone else planted at the book's name leads nowhere: no lock
  // file is made beside the file it names.
  const std::optional<std::string> realPath = RealPathOf(bookPath);
  if (!realPath) return Failure{0, kLinkNotFollowed};
  const std::string lockPath = *realPath + ".lock";
  // A directory that keeps every name (append-only) would keep the lock
  // file too, once its program has ended: the book there is locked alone.
  struct stat book;
  const bool lockFileWouldStay = DirectoryKeepsNames(DirectoryPart(*realPath)) &&
                                 lstat(realPath->c_str(), &book) == 0 && S_ISREG(book.st_mode);
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    int openError = EPERM;
    int fd = lockFileWouldStay ? -1 : OpenLockFile(lockPath, openError);
    bool onTheBook = false;
    // A directory that takes no new file (its mode, a read-only or full file
    // system) still lets the book itself be locked. A missing directory takes
    // no lock file, and no book either: the save that tries it tells why.
    if (fd < 0 && (openError == EACCES || openError == EPERM || openError == EROFS ||
                   openError == ENOSPC || openError == EDQUOT || openError == ENOENT)) {
      fd = open(realPath->c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
      // Neither a lock file nor the book can be had: a book that is not
      // there cannot be saved there either, and one that cannot be opened is
      // refused by the reading, which tells why.
      if (fd < 0) return std::nullopt;
      onTheBook = true;
    }
    if (fd < 0) {
      // The caller named the book, not its lock file: the cause says which.
      Failure failure = SystemFailure(openError);
      failure.cause += " (" + Quoted(lockPath) + ")";
      return failure;
    }
    if (const int error = LockWithoutWaiting(fd); error != 0) {
      close(fd);
      if (error == EWOULDBLOCK) return inUse;
      return SystemFailure(error);
    }
    // The holder before us removed the lock file as it let go: this lock
    // guards nothing, so start again with a fresh file.
    if (!onTheBook && !StillNamed(fd, lockPath)) {
      close(fd);
      continue;
    }
    fd_ = fd;
    if (onTheBook) return std::nullopt;
    lockPath_ = lockPath;
    int error = 0;
    bookFd_ = LockBookFile(*realPath, error);
    if (error != 0) {
      Release();
      return inUse;
    }
    return std::nullopt;
  }
  return inUse;
}

}  // namespace glimwork
