#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "book/book_lock.h"
#include "book/file_store.h"

namespace glimwork {

// Files on the real file system, named relative to a directory.
class PosixFileStore : public FileStore {
 public:
  // The home directory where emergency copies go when the book's own
  // directory takes none; empty for none.
  explicit PosixFileStore(std::string directory = ".", std::string home = {})
      : directory_(std::move(directory)), home_(std::move(home)) {}
  // The running user's home directory, looked up only when a copy needs it,
  // so that start-up does not read the user database.
  struct UsersHome {};
  PosixFileStore(std::string directory, UsersHome)
      : directory_(std::move(directory)), homeLookedUp_(false) {}

  // Follows a link at the name only when it is trusted (MayFollowLink).
  FileRead Read(const std::string& name) override;
  FileRead ReadList(const std::string& name) override;
  // Writes the new file beside the target, unnamed where the file system
  // allows (NewFile), flushes it to the disk, names it and renames it over
  // the target, so a failure at any point leaves the old file as it was and
  // nothing else. Keeps the old file's permission bits and writes through a
  // symbolic link to the file it names, when the link is trusted. Where no
  // new file can replace the old (a directory that takes no new file, or
  // keeps every name) but the file itself can be written, it is written
  // over in place, once the whole write is sure to succeed
  // (OverwriteInPlace): the one save that is not atomic.
  std::optional<Failure> Replace(const std::string& name, const std::string& content) override;
  // The same, looking at the file before anything is written and again just
  // before the rename.
  SaveResult ReplaceIfUnchanged(const std::string& name, const std::string& content,
                                const FileIdentity& whenRead) override;
  // The same steps, but the finished file is linked in under its name,
  // which fails rather than replace a file that exists.
  CreateResult CreateNew(const std::string& name, const std::string& content) override;
  std::optional<Failure> LockBook(const std::string& name) override;
  // Lets the book's lock go before the program ends: once the terminal is
  // given back, a second hang-up signal would end it before its lock file
  // went.
  void UnlockBook() { lock_.Release(); }
  std::string HomeDirectory() override;

  std::string PathOf(const std::string& name) const;

 private:
  SaveResult ReplaceFile(const std::string& name, const std::string& content,
                         const FileIdentity* whenRead);

  std::string directory_;
  std::string home_;
  bool homeLookedUp_ = true;
  BookLock lock_;
};

// The running user's home directory: HOME when that is an absolute path,
// else as the user database (/etc/passwd) gives it; else an empty text.
std::string UserHomeDirectory();

}  // namespace glimwork
