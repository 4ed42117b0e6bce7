#include "book/posix_file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace glimwork {

namespace {

// The file a name finally stands for, following symbolic links, so that a
// save replaces the file and not the link.
std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t length = readlink(path.c_str(), target.data(), PATH_MAX);
    if (length < 0) return path;
    std::string next(target.data(), length);
    if (next.front() != '/') {
      const auto slash = path.rfind('/');
      if (slash != std::string::npos) next = path.substr(0, slash + 1) + next;
    }
    path = next;
  }
  return path;
}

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

std::optional<std::string> PosixFileStore::Read(const std::string& name) {
  const int fd = open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return content;
}

std::string PosixFileStore::Replace(const std::string& name, const std::string& content) {
  const std::string target = FollowLinks(PathOf(name));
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
