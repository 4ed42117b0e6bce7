#pragma once

#include <string>

#include "book/file_store.h"

namespace glimwork {

// Files on the real file system, named relative to a directory.
class PosixFileStore : public FileStore {
 public:
  explicit PosixFileStore(std::string directory = ".") : directory_(std::move(directory)) {}

  std::optional<std::string> Read(const std::string& name) override;
  // Writes a temporary file beside the target, flushes it to the disk and
  // renames it over the target, so a failure at any point leaves the old
  // file as it was. Keeps the old file's permission bits and writes through
  // a symbolic link to the file it names.
  std::string Replace(const std::string& name, const std::string& content) override;
  bool Exists(const std::string& name) override;

  std::string PathOf(const std::string& name) const;

 private:
  std::string directory_;
};

// The message for a failed file operation's error number.
std::string FileErrorMessage(int error);

}  // namespace glimwork
