#include "book/posix_file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/path_parts.h"
#include "base/trusted_links.h"
#include "book/file_reading.h"
#include "book/file_writing.h"

namespace glimwork {

namespace {

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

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

std::optional<Failure> PosixFileStore::LockBook(const std::string& name) {
  return lock_.Acquire(PathOf(name));
}

std::optional<Failure> PosixFileStore::Replace(const std::string& name,
                                               const std::string& content) {
  const SaveResult saved = ReplaceFile(name, content, nullptr);
  if (saved.saved()) return std::nullopt;
  return saved.failure;
}

SaveResult PosixFileStore::ReplaceIfUnchanged(const std::string& name, const std::string& content,
                                              const FileIdentity& whenRead) {
  return ReplaceFile(name, content, &whenRead);
}

SaveResult PosixFileStore::ReplaceFile(const std::string& name, const std::string& content,
                                       const FileIdentity* whenRead) {
  using Outcome = SaveResult::Outcome;
  const auto failed = [](int error) { return SaveResult{Outcome::Failed, SystemFailure(error)}; };
  const std::optional<std::string> followed = FollowTrustedLinks(PathOf(name));
  if (!followed) return {Outcome::Failed, Failure{0, kLinkNotFollowed}};
  const std::string& target = *followed;
  const std::string directory = DirectoryPart(target);
  // Looked at before anything is written, and again at the last moment.
  const auto checkAsRead = [&]() -> std::optional<SaveResult> {
    if (whenRead == nullptr) return std::nullopt;
    const FileCheck check = CheckAsRead(target, *whenRead);
    if (check.outcome == FileCheck::Outcome::Changed) return SaveResult{Outcome::ChangedOnDisk, {}};
    if (check.outcome == FileCheck::Outcome::CannotTell) return failed(check.error);
    return std::nullopt;
  };
  if (const auto changed = checkAsRead()) return *changed;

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

  // A directory that keeps every name takes no file renamed over another;
  // a new one is linked in under its name (which fails if one came meanwhile).
  const bool keepsNames = DirectoryKeepsNames(directory);
  NewFile file;
  const int error =
      keepsNames && exists ? EPERM : file.Write(target, content, mode, exists ? &old : nullptr);
  if (error != 0) {
    // No new file can be made beside it: the file itself is all there is.
    if ((error == EACCES || error == EPERM) && S_ISREG(old.st_mode)) {
      const InPlaceWrite inPlace = OverwriteInPlace(target, content, whenRead);
      if (inPlace.outcome == InPlaceWrite::Outcome::Written) return {};
      if (inPlace.outcome == InPlaceWrite::Outcome::ChangedOnDisk) {
        return {Outcome::ChangedOnDisk, {}};
      }
      // Not allowed to write the file either: the directory's cause is told.
      if (inPlace.error != EACCES && inPlace.error != EPERM) return failed(inPlace.error);
    }
    return failed(error);
  }
  // The new file written and flushed: the last look.
  if (const auto changed = checkAsRead()) return *changed;
  if (const int moved = keepsNames ? file.LinkAs(target) : file.MoveOver(target); moved != 0) {
    return failed(moved);
  }
  SyncDirectory(directory);
  return {};
}

CreateResult PosixFileStore::CreateNew(const std::string& name, const std::string& content) {
  using Outcome = CreateResult::Outcome;
  const std::string target = PathOf(name);
  NewFile file;
  if (const int error = file.Write(target, content, NewFileMode(), nullptr); error != 0) {
    return {Outcome::Failed, SystemFailure(error)};
  }
  const int error = file.LinkAs(target);
  if (error == EEXIST) return {Outcome::NameTaken, {}};
  if (error != 0) return {Outcome::Failed, SystemFailure(error)};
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

}  // namespace glimwork
