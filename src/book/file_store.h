#pragma once

#include <optional>
#include <string>

namespace glimwork {

inline constexpr const char* kFileExists = "File already exists";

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
  // Writes a new file in one step; never replaces one that exists. Returns an
  // empty text on success, kFileExists when the name is taken, else the
  // failure's message.
  virtual std::string CreateNew(const std::string& name, const std::string& content) = 0;
  virtual bool Exists(const std::string& name) = 0;
  // The user's home directory, where an emergency copy goes when none can
  // be written beside the book; empty when there is none.
  virtual std::string HomeDirectory() = 0;
};

}  // namespace glimwork
