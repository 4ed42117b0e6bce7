#pragma once

#include <string>
#include <utility>

#include "book/quoted_text.h"

namespace glimwork {

// What creating a new file came to; the failure's message when it failed.
struct CreateResult {
  enum class Outcome { Written, NameTaken, Failed };
  Outcome outcome = Outcome::Written;
  std::string failure;
};

// What reading a file gave. Only a file that is not there is Missing; one
// that is there but cannot be had (its mode, an I/O error, not a regular
// file, far too large, a link not to be followed) is Refused with the cause.
struct FileRead {
  enum class Outcome { Missing, Read, Refused };
  Outcome outcome = Outcome::Missing;
  std::string content;  // when Read
  std::string cause;    // when Refused, e.g. "Permission denied"

  static FileRead Missing() { return {}; }
  static FileRead Of(std::string content) { return {Outcome::Read, std::move(content), {}}; }
  static FileRead Refusal(std::string cause) { return {Outcome::Refused, {}, std::move(cause)}; }
  bool read() const { return outcome == Outcome::Read; }
  bool refused() const { return outcome == Outcome::Refused; }
  bool operator==(const FileRead&) const = default;
};

// What to tell of a refused file, e.g. "cannot read 'STORY.DAT': Permission denied".
inline std::string CannotRead(const std::string& name, const FileRead& result) {
  return "cannot read " + Quoted(name) + ": " + result.cause;
}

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
  // the old content or the new, never a part. Returns an empty text on
  // success, else the failure's message.
  virtual std::string Replace(const std::string& name, const std::string& content) = 0;
  // Writes a new file in one step; never replaces one that exists.
  virtual CreateResult CreateNew(const std::string& name, const std::string& content) = 0;
  // Takes the lock of the book kept in the file `name` and holds it as long
  // as the store lives, so that no second program changes the book. Returns
  // an empty text, or why the book cannot be had.
  virtual std::string LockBook(const std::string& name) = 0;
  // The user's home directory, where an emergency copy goes when none can
  // be written beside the book; empty when there is none.
  virtual std::string HomeDirectory() = 0;
};

}  // namespace glimwork
