#pragma once

#include <optional>
#include <string>

#include "book/failure.h"

namespace glimwork {

// The cause given when another program holds a book's lock.
inline constexpr const char* kBookInUse = "it is open in another glimwork program";

// Keeps two programs (two editors, or the editor and the companion command)
// from changing one book at the same time. The lock is an advisory lock on a
// lock file beside the book's real file, `NAME.DAT.lock`, so it is the same
// lock however the book was named (another directory, a symbolic link).
// The book file itself is locked too, when it is there: a hard link gives
// it a second real name, and a lock file can be removed by hand. The kernel
// drops it when the process ends, so a crashed or killed program never
// leaves the book locked; the lock file is removed when the lock is let go,
// and one left by a killed program means nothing without a holder.
class BookLock {
 public:
  BookLock() = default;
  ~BookLock();
  BookLock(BookLock&& other) noexcept;
  BookLock& operator=(BookLock&& other) noexcept;
  BookLock(const BookLock&) = delete;
  BookLock& operator=(const BookLock&) = delete;

  // Takes the lock of the book kept in the file at `bookPath` (which need not
  // exist yet). Returns nothing on success; else the failure: EWOULDBLOCK
  // with kBookInUse when another program holds it, kLinkNotFollowed for a
  // link at the book's name that belongs to someone else (see
  // MayFollowLink), else the system's cause, which names the lock file when
  // that is what could not be had. Where no lock file can be made beside
  // the book (a directory that takes no new file), the book file itself is
  // locked.
  std::optional<Failure> Acquire(const std::string& bookPath);
  void Release();

 private:
  int fd_ = -1;
  int bookFd_ = -1;       // the lock on the book file beside the lock file's
  std::string lockPath_;  // the lock file to remove at release; empty on the book itself
};

}  // namespace glimwork
