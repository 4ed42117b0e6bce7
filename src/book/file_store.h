#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "book/failure.h"

namespace glimwork {

// What creating a new file came to.
struct CreateResult {
  enum class Outcome { Written, NameTaken, Failed };
  Outcome outcome = Outcome::Written;
  Failure failure;  // when Failed
};

// A file as it stood when it was read, to tell at a save whether another
// program has changed or replaced it since: its device and inode (a rename
// over it), its size and modification time (a write into it), and a hash of
// its content (a write that put the time back). A file that was not there
// has exists false.
struct FileIdentity {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNanoseconds = 0;
  std::uint64_t contentHash = 0;
  bool operator==(const FileIdentity&) const = default;
};

// FNV-1a, 64 bits: a changed byte changes it, which is all it is for.
inline std::uint64_t ContentHash(std::string_view content) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : content) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

// What reading a file gave. Only a file that is not there is Missing; one
// that is there but cannot be had (its mode, an I/O error, not a regular
// file, far too large, a link not to be followed) is Refused with the cause.
struct FileRead {
  enum class Outcome { Missing, Read, Refused };
  Outcome outcome = Outcome::Missing;
  std::string content;  // when Read
  std::string cause;    // when Refused, e.g. "Permission denied"
  // What was read (or found missing), for a later save to check against;
  // not part of what a comparison looks at.
  FileIdentity identity;

  static FileRead Missing() { return {}; }
  static FileRead Of(std::string content) { return {Outcome::Read, std::move(content), {}, {}}; }
  static FileRead Refusal(std::string cause) {
    return {Outcome::Refused, {}, std::move(cause), {}};
  }
  bool read() const { return outcome == Outcome::Read; }
  bool refused() const { return outcome == Outcome::Refused; }
  bool operator==(const FileRead& other) const {
    return outcome == other.outcome && content == other.content && cause == other.cause;
  }
};

// What a save that checks the file first came to.
struct SaveResult {
  enum class Outcome { Saved, ChangedOnDisk, Failed };
  Outcome outcome = Outcome::Saved;
  Failure failure;  // when Failed, as Replace gives it
  bool saved() const { return outcome == Outcome::Saved; }
};

// Where the program's files live: the current directory for the real
// program, a temporary directory or memory in tests. Names are relative to
// the store's directory unless they are absolute.
class FileStore {
 public:
  virtual ~FileStore() = default;
  // The whole content of a regular file, or why there is none.
  virtual FileRead Read(const std::string& name) = 0;
  // The same for a list the program only reads, such as a word list, which
  // may be far larger than any file it writes (kMostListBytes).
  virtual FileRead ReadList(const std::string& name) = 0;
  // Replaces the file with `content` in one step: afterwards it holds either
  // the old content or the new, never a part. Returns the failure, if any.
  virtual std::optional<Failure> Replace(const std::string& name, const std::string& content) = 0;
  // Replace, but only while the file is still the one `whenRead` describes:
  // one that another program has changed, replaced, made or removed since
  // is left as it is (ChangedOnDisk), so that its version is not lost.
  virtual SaveResult ReplaceIfUnchanged(const std::string& name, const std::string& content,
                                        const FileIdentity& whenRead) = 0;
  // Writes a new file in one step; never replaces one that exists.
  virtual CreateResult CreateNew(const std::string& name, const std::string& content) = 0;
  // Takes the lock of the book kept in the file `name` and holds it as long
  // as the store lives, so that no second program changes the book. Returns
  // why the book cannot be had, if it cannot (BookLock::Acquire).
  virtual std::optional<Failure> LockBook(const std::string& name) = 0;
  // The user's home directory, where an emergency copy goes when none can
  // be written beside the book; empty when there is none.
  virtual std::string HomeDirectory() = 0;
};

}  // namespace glimwork
