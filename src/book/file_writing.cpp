#include "book/file_writing.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "base/path_parts.h"
#include "base/write_all.h"

namespace glimwork {

namespace {

// The new file keeps the owner and group of the one it replaces where the
// system lets us (root saving another user's book); where it does not, the
// file is the saver's, as any new file is. Then its mode, content, flush.
int FillNewFile(int fd, const std::string& content, mode_t mode, const struct stat* replaced) {
  if (replaced != nullptr && (replaced->st_uid != geteuid() || replaced->st_gid != getegid())) {
    [[maybe_unused]] const int kept = fchown(fd, replaced->st_uid, replaced->st_gid);
  }
  if (fchmod(fd, mode) != 0 || !WriteAll(fd, content) || fsync(fd) != 0) return errno;
  return 0;
}

// `target`.XXXXXX with six random letters or digits.
std::string TemporaryName(const std::string& target) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[6] = {};
  if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != sizeof bytes) {
    // No entropy yet at early boot: the process and the clock will do, as
    // a name taken only means another try.
    const unsigned long mixed =
        static_cast<unsigned long>(getpid()) * 2654435761UL ^ static_cast<unsigned long>(clock());
    for (std::size_t i = 0; i < sizeof bytes; ++i) bytes[i] ^= mixed >> (8 * i);
  }
  std::string name = target + ".";
  for (const unsigned char byte : bytes) name += kLetters[byte % (sizeof kLetters - 1)];
  return name;
}

constexpr int kMostNameTries = 100;

// Links the unnamed file open at fd in under `path`: through /proc, as any
// user may; else by the descriptor itself, which needs a privilege.
int LinkUnnamed(int fd, const std::string& path) {
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  if (linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  const int error = errno;
  if (error == EEXIST) return error;
  if (linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return 0;
  return error;
}

bool SameFile(const struct stat& now, const FileIdentity& whenRead) {
  return whenRead.exists && static_cast<std::uint64_t>(now.st_dev) == whenRead.device &&
         static_cast<std::uint64_t>(now.st_ino) == whenRead.inode &&
         static_cast<std::uint64_t>(now.st_size) == whenRead.size &&
         static_cast<std::int64_t>(now.st_mtim.tv_sec) * 1000000000 + now.st_mtim.tv_nsec ==
             whenRead.modifiedNanoseconds;
}

// 0 when `size` bytes fit under the soft file-size limit, else EFBIG.
int WithinSizeLimit(std::size_t size) {
  struct rlimit limit {};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return size > limit.rlim_cur ? EFBIG : 0;
}

// Takes the room for `size` bytes from the file's start without changing its
// length; 0 or the error. A file system that cannot reserve room is left to
// the writing to tell.
int ReserveRoom(int fd, off_t size) {
  if (size == 0) return 0;
  if (fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0) return 0;
  const int error = errno;
  return error == EOPNOTSUPP || error == ENOSYS ? 0 : error;
}

}  // namespace

NewFile::~NewFile() {
  Discard();
}

void NewFile::Discard() {
  if (fd_ >= 0) close(fd_);  // an unnamed file goes with its last descriptor
  fd_ = -1;
  if (!temporaryPath_.empty()) unlink(temporaryPath_.c_str());
  temporaryPath_.clear();
}

int NewFile::Write(const std::string& target, const std::string& content, mode_t mode,
                   const struct stat* replaced) {
  Discard();
  const std::string directory = DirectoryPart(target);
  // An unnamed file is named through /proc (LinkUnnamed); without it
  // mounted (a bare chroot), a named file it is.
  int fd = -1;
  int openError = EOPNOTSUPP;
  if (access("/proc/self/fd", X_OK) == 0) {
    fd = open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd < 0) openError = errno;
  }
  if (fd >= 0) {
    const int error = FillNewFile(fd, content, mode, replaced);
    if (error != 0) {
      close(fd);
      return error;
    }
    fd_ = fd;
    return 0;
  }
  // EISDIR: a kernel that knows no O_TMPFILE takes it for O_DIRECTORY.
  if (openError != EOPNOTSUPP && openError != EISDIR) return openError;
  // A named file could not be taken away again from such a directory.
  if (DirectoryKeepsNames(directory)) return EPERM;
  std::string temporary = target + ".XXXXXX";
  fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  temporaryPath_ = temporary;
  int error = FillNewFile(fd, content, mode, replaced);
  if (close(fd) != 0 && error == 0) error = errno;
  if (error != 0) Discard();
  return error;
}

// A temporary name for an unnamed file, linked in just before it is used.
int NewFile::Name(const std::string& path) {
  if (fd_ < 0) return temporaryPath_.empty() ? EBADF : 0;
  for (int attempt = 0; attempt < kMostNameTries; ++attempt) {
    const std::string name = TemporaryName(path);
    const int error = LinkUnnamed(fd_, name);
    if (error == EEXIST) continue;
    if (error != 0) return error;
    temporaryPath_ = name;
    close(fd_);
    fd_ = -1;
    return 0;
  }
  return EEXIST;
}

int NewFile::MoveOver(const std::string& target) {
  if (const int error = Name(target); error != 0) {
    Discard();
    return error;
  }
  if (rename(temporaryPath_.c_str(), target.c_str()) != 0) {
    const int error = errno;
    Discard();
    return error;
  }
  temporaryPath_.clear();
  return 0;
}

int NewFile::LinkAs(const std::string& target) {
  int error = 0;
  if (fd_ >= 0) {
    error = LinkUnnamed(fd_, target);
  } else if (link(temporaryPath_.c_str(), target.c_str()) != 0) {
    error = errno;
  }
  Discard();
  return error;
}

bool DirectoryKeepsNames(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  const bool keeps =
      ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
  close(fd);
  return keeps;
}

void SyncDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

FileCheck CheckAsRead(const std::string& path, const FileIdentity& whenRead) {
  using Outcome = FileCheck::Outcome;
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {whenRead.exists ? Outcome::Changed : Outcome::AsRead, 0};
    // A link, a FIFO or the like in the book's place is not what was read.
    if (errno == ELOOP || errno == ENXIO) return {Outcome::Changed, 0};
    return {Outcome::CannotTell, errno};
  }
  FileCheck check{Outcome::Changed, 0};
  struct stat info;
  if (fstat(fd, &info) != 0) {
    check = {Outcome::CannotTell, errno};
  } else if (S_ISREG(info.st_mode) && SameFile(info, whenRead)) {
    // The same file at the same size and time: its content tells the rest.
    std::string content(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t got = 0;
    while (got < content.size()) {
      const ssize_t n = read(fd, content.data() + got, content.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        check = {Outcome::CannotTell, errno};
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    content.resize(got);
    if (check.outcome != Outcome::CannotTell && ContentHash(content) == whenRead.contentHash) {
      check = {Outcome::AsRead, 0};
    }
  }
  close(fd);
  return check;
}

InPlaceWrite OverwriteInPlace(const std::string& path, const std::string& content,
                              const FileIdentity* whenRead) {
  using Outcome = InPlaceWrite::Outcome;
  if (whenRead != nullptr) {
    const FileCheck check = CheckAsRead(path, *whenRead);
    if (check.outcome == FileCheck::Outcome::Changed) return {Outcome::ChangedOnDisk, 0};
    if (check.outcome == FileCheck::Outcome::CannotTell) return {Outcome::Failed, check.error};
  }
  const int fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {Outcome::Failed, errno};
  struct stat info;
  InPlaceWrite result;
  const off_t size = static_cast<off_t>(content.size());
  // The first and the last step fail alike, and must stay first and last.
  if (fstat(fd, &info) != 0) {  // NOLINT(bugprone-branch-clone)
    result = {Outcome::Failed, errno};
  } else if (!S_ISREG(info.st_mode)) {
    result = {Outcome::Failed, EISDIR};
  } else if (whenRead != nullptr && !SameFile(info, *whenRead)) {
    result = {Outcome::ChangedOnDisk, 0};
  } else if (const int limit = WithinSizeLimit(content.size()); limit != 0) {
    // A write stops at the limit even inside the old length.
    result = {Outcome::Failed, limit};
  } else if (const int room = ReserveRoom(fd, size); room != 0) {
    // Room taken in part is given back.
    [[maybe_unused]] const int restored = ftruncate(fd, info.st_size);
    result = {Outcome::Failed, room};
  } else if (lseek(fd, 0, SEEK_SET) != 0 || !WriteAll(fd, content) || ftruncate(fd, size) != 0 ||
             fsync(fd) != 0) {
    result = {Outcome::Failed, errno};
  }
  if (close(fd) != 0 && result.outcome == Outcome::Written) result = {Outcome::Failed, errno};
  return result;
}

}  // namespace glimwork
