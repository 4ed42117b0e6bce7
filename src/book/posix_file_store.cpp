#include "book/posix_file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "book/file_reading.h"
#include "book/trusted_links.h"

namespace glimwork {

namespace {

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, const std::string& content) {
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t n = write(fd, content.data() + written, content.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// The rename or link itself is made durable by flushing the directory.
void SyncDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string FileErrorMessage(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "Disk full";
    case ENOENT:
    case ENOTDIR:
      return "Path not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return "Permission denied";
    case EISDIR:
      return "Path/File access error";
    default:
      return "Device I/O error";
  }
}

std::string PosixFileStore::PathOf(const std::string& name) const {
  if (!name.empty() && name.front() == '/') return name;
  return directory_ + "/" + name;
}

FileRead PosixFileStore::Read(const std::string& name) {
  const std::optional<std::string> path = FollowTrustedLinks(PathOf(name));
  if (!path) return FileRead::Refusal(kLinkNotFollowed);
  return ReadRegularFile(*path);
}

std::string PosixFileStore::LockBook(const std::string& name) {
  return lock_.Acquire(PathOf(name));
}

std::string PosixFileStore::Replace(const std::string& name, const std::string& content) {
  const std::optional<std::string> followed = FollowTrustedLinks(PathOf(name));
  if (!followed) return std::string(kLinkNotFollowed) + ": " + name;
  const std::string& target = *followed;
  const std::string directory = DirectoryOf(target);

  struct stat old;
  mode_t mode = NewFileMode();
  if (stat(target.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) return FileErrorMessage(EISDIR) + ": " + name;
    mode = old.st_mode & 07777;
  }

  const std::string temporary = WriteTemporary(target, content, mode);
  if (temporary.empty()) return FileErrorMessage(errno) + ": " + name;
  if (rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    return FileErrorMessage(error) + ": " + name;
  }
  SyncDirectory(directory);
  return {};
}

CreateResult PosixFileStore::CreateNew(const std::string& name, const std::string& content) {
  using Outcome = CreateResult::Outcome;
  const std::string target = PathOf(name);
  const std::string temporary = WriteTemporary(target, content, NewFileMode());
  if (temporary.empty()) return {Outcome::Failed, FileErrorMessage(errno) + ": " + name};
  const int error = link(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
  unlink(temporary.c_str());
  if (error == EEXIST) return {Outcome::NameTaken, {}};
  if (error != 0) return {Outcome::Failed, FileErrorMessage(error) + ": " + name};
  SyncDirectory(DirectoryOf(target));
  return {};
}

std::string PosixFileStore::WriteTemporary(const std::string& target, const std::string& content,
                                           mode_t mode) {
  std::string temporary = target + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return {};
  int error = 0;
  if (fchmod(fd, mode) != 0 || !WriteAll(fd, content) || fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    errno = error;
    return {};
  }
  return temporary;
}

}  // namespace glimwork
