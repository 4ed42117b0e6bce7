#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "book/file_store.h"

namespace glimwork {

// The steps of the store's saves on the real file system.

// A new file, written whole and flushed to the disk, not yet under the name
// it is meant for. Unnamed (O_TMPFILE) where the file system can make such
// a file, so that a program killed while it writes leaves nothing behind;
// elsewhere under a temporary name beside its target (`NAME.XXXXXX`).
class NewFile {
 public:
  // Writes `content` with `mode`, and the owner of the file it is to
  // replace (`replaced`, or null) where the system allows. Returns 0 or the
  // failure's error number; a failure leaves nothing.
  int Write(const std::string& target, const std::string& content, mode_t mode,
            const struct stat* replaced);
  // Puts the file in place of `target`: named (at the last moment, when it
  // was unnamed) and renamed over it. Returns 0 or the error number; a
  // failure leaves nothing of the new file.
  int MoveOver(const std::string& target);
  // Gives the file the name `target`, which fails with EEXIST rather than
  // replace a file that is there. A failure leaves nothing.
  int LinkAs(const std::string& target);

  NewFile() = default;
  ~NewFile();  // what was not put in place goes
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

 private:
  int Name(const std::string& path);
  void Discard();

  int fd_ = -1;                // open while the file has no name
  std::string temporaryPath_;  // the temporary name it has; empty: none
};

// Whether the directory keeps every name once it is there (the append-only
// or immutable attribute): a temporary name made in it could not be taken
// away again, nor a file renamed over another.
bool DirectoryKeepsNames(const std::string& directory);

// The rename or link itself is made durable by flushing the directory.
void SyncDirectory(const std::string& directory);

// What writing a file over in place came to.
struct InPlaceWrite {
  enum class Outcome { Written, ChangedOnDisk, Failed };
  Outcome outcome = Outcome::Written;
  int error = 0;  // when Failed
};

// Writes `content` over the regular file at `path` from its start, cuts it
// to that length and flushes it. Nothing is written until the whole write
// is sure to succeed: the file is open for writing, the soft file-size
// limit allows the new length, the room for it is taken on the disk; and,
// with `whenRead`, the file is still the one that was read.
InPlaceWrite OverwriteInPlace(const std::string& path, const std::string& content,
                              const FileIdentity* whenRead);

// Whether the file at `path` is still the one `whenRead` describes (or
// still missing, as it was); one that cannot be looked at (too many open
// files, an I/O error, its mode) is neither, and the error tells why.
struct FileCheck {
  enum class Outcome { AsRead, Changed, CannotTell };
  Outcome outcome = Outcome::AsRead;
  int error = 0;  // when CannotTell
};
FileCheck CheckAsRead(const std::string& path, const FileIdentity& whenRead);

}  // namespace glimwork
