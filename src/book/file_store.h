#pragma once

#include <optional>
#include <string>

namespace glimwork {

// What creating a new file came to; the failure's message when it failed.
struct CreateResult {
  enum class Outcome { Written, NameTaken, Failed };
  Outcome outcome = Outcome::Written;
  std::string failure;
};

// Where the program's files live: the current directory for the real
// program, a temporary directory or memory in tests. Names are relative to
// the store's directory unless they are absolute.
class FileStore {
 public:
  virtual ~FileStore() = default;
  // The whole content, or nothing when the file cannot be opened for reading.
  virtual std::optional<std::string> Read(const std::string& name) = 0;
  // Replaces the file with `content` in one step: afterwards it holds either
  // the old content or the new, never a part. Returns an empty text on
  // success, else the failure's message.
  virtual std::string Replace(const std::string& name, const std::string& content) = 0;
  // Writes a new file in one step; never replaces one that exists.
  virtual CreateResult CreateNew(const std::string& name, const std::string& content) = 0;
  // The user's home directory, where an emergency copy goes when none can
  // be written beside the book; empty when there is none.
  virtual std::string HomeDirectory() = 0;
};

}  // namespace glimwork
