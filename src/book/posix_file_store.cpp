#include "book/posix_file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "book/file_reading.h"
#include "book/path_parts.h"
#include "book/trusted_links.h"

namespace glimwork {

namespace {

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

// Writes content over the file at `path` from its start, cuts it to that
// length and flushes it to the disk. Room for a longer content is taken
// first, so that a full disk or a size limit fails before anything of the
// old content is overwritten. Returns 0 or the failure's error number.
int OverwriteInPlace(const std::string& path, const std::string& content) {
  const int fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat info;
  int error = 0;
  if (fstat(fd, &info) != 0) {
    error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    error = EISDIR;
  } else if (static_cast<off_t>(content.size()) > info.st_size) {
    error = posix_fallocate(fd, 0, static_cast<off_t>(content.size()));
    if (error == EOPNOTSUPP || error == EINVAL) error = 0;  // the writing itself tells
    // Room taken in part is given back: the old length is put back.
    if (error != 0) {
      [[maybe_unused]] const int restored = ftruncate(fd, info.st_size);
    }
  }
  if (error == 0 && (lseek(fd, 0, SEEK_SET) != 0 || !WriteAll(fd, content) ||
                     ftruncate(fd, static_cast<off_t>(content.size())) != 0 || fsync(fd) != 0)) {
    error = errno;
  }
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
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
      return "Disk full";
    case EFBIG:
      return "File size limit";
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

FileRead PosixFileStore::ReadList(const std::string& name) {
  const std::optional<std::string> path = FollowTrustedLinks(PathOf(name));
  if (!path) return FileRead::Refusal(kLinkNotFollowed);
  return ReadRegularFile(*path, kMostListBytes);
}

std::string PosixFileStore::LockBook(const std::string& name) {
  return lock_.Acquire(PathOf(name));
}

std::string PosixFileStore::Replace(const std::string& name, const std::string& content) {
  // Told in the editor's short words; the system's own kept for a caller
  // that has room for them.
  const auto failed = [&](int error) {
    lastFailureCause_ = std::strerror(error);
    return FileErrorMessage(error) + ": " + name;
  };
  lastFailureCause_.clear();
  const std::optional<std::string> followed = FollowTrustedLinks(PathOf(name));
  if (!followed) {
    lastFailureCause_ = kLinkNotFollowed;
    return std::string(kLinkNotFollowed) + ": " + name;
  }
  const std::string& target = *followed;
  const std::string directory = DirectoryPart(target);

  struct stat old {};
  mode_t mode = NewFileMode();
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists) {
    if (S_ISDIR(old.st_mode)) return failed(EISDIR);
    // A file its owner made read-only is not replaced behind its back,
    // though the directory would allow it.
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES) {
      return failed(EACCES);
    }
    mode = old.st_mode & 07777;
  }

  const std::string temporary = WriteTemporary(target, content, mode, exists ? &old : nullptr);
  if (temporary.empty()) {
    const int error = errno;
    // No new file can be made beside it: the file itself is all there is.
    if ((error == EACCES || error == EPERM) && S_ISREG(old.st_mode)) {
      const int inPlace = OverwriteInPlace(target, content);
      if (inPlace == 0) return {};
      // Not allowed to write the file either: the directory's cause is told.
      if (inPlace != EACCES && inPlace != EPERM) return failed(inPlace);
    }
    return failed(error);
  }
  if (rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    return failed(error);
  }
  SyncDirectory(directory);
  return {};
}

CreateResult PosixFileStore::CreateNew(const std::string& name, const std::string& content) {
  using Outcome = CreateResult::Outcome;
  const std::string target = PathOf(name);
  const std::string temporary = WriteTemporary(target, content, NewFileMode(), nullptr);
  if (temporary.empty()) return {Outcome::Failed, FileErrorMessage(errno) + ": " + name};
  const int error = link(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
  unlink(temporary.c_str());
  if (error == EEXIST) return {Outcome::NameTaken, {}};
  if (error != 0) return {Outcome::Failed, FileErrorMessage(error) + ": " + name};
  SyncDirectory(DirectoryPart(target));
  return {};
}

std::string PosixFileStore::HomeDirectory() {
  if (!homeLookedUp_) {
    home_ = UserHomeDirectory();
    homeLookedUp_ = true;
  }
  return home_;
}

std::string UserHomeDirectory() {
  // HOME first, as shells and every program that keeps files at home take
  // it: the user (or a test) who sets it finds the copy there. A relative
  // one names no fixed place.
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  // The user database's own file, read as text: a program linked
  // statically cannot load the system's name-service modules. C's own
  // reading: the streams library would cost the program's start-up time and
  // memory for its locales.
  std::string text;
  if (std::FILE* passwd = std::fopen("/etc/passwd", "re")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, passwd)) > 0;) {
      text.append(buffer, n);
    }
    std::fclose(passwd);
  }
  const std::string uid = std::to_string(getuid());
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string entry = text.substr(start, end - start);
    start = end + 1;
    // name:password:uid:gid:comment:home:shell
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t colon; (colon = entry.find(':', from)) != std::string::npos;
         from = colon + 1) {
      fields.push_back(entry.substr(from, colon - from));
    }
    fields.push_back(entry.substr(from));
    if (fields.size() >= 6 && fields[2] == uid && !fields[5].empty() && fields[5].front() == '/') {
      return fields[5];
    }
  }
  return "";
}

std::string PosixFileStore::WriteTemporary(const std::string& target, const std::string& content,
                                           mode_t mode, const struct stat* replaced) {
  std::string temporary = target + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return {};
  // The new file keeps the owner and group of the one it replaces where the
  // system lets us (root saving another user's book); where it does not,
  // the file is the saver's, as any new file is.
  if (replaced != nullptr && (replaced->st_uid != geteuid() || replaced->st_gid != getegid())) {
    [[maybe_unused]] const int kept = fchown(fd, replaced->st_uid, replaced->st_gid);
  }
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
