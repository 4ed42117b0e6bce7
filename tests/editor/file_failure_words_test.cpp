/*
 * Runs one table of failures through both functions under test: the bare words, and the notice
 * that adds a colon and the file's name to them.
 */
#include "editor/file_failure_words.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "base/trusted_links.h"

namespace glimwork {
namespace {

// The store gives the system's error; the frame has room for short words.
TEST(FileFailureWords, GivesTheEditorsShortWordsForEachError) {
  // Several errors share words on purpose of the table: a full disk and a used-up quota both read
  // "Disk full", and ENAMETOOLONG reads the same as EIO.
  const std::vector<std::pair<Failure, std::string>> cases = {
      {SystemFailure(ENOSPC), "Disk full"},
      {SystemFailure(EDQUOT), "Disk full"},
      {SystemFailure(EFBIG), "File size limit"},
      {SystemFailure(ENOENT), "Path not found"},
      {SystemFailure(ENOTDIR), "Path not found"},
      {SystemFailure(EACCES), "Permission denied"},
      {SystemFailure(EPERM), "Permission denied"},
      {SystemFailure(EROFS), "Permission denied"},
      {SystemFailure(ETXTBSY), "Permission denied"},
      {SystemFailure(EISDIR), "Path/File access error"},
      {SystemFailure(EMFILE), "Too many open files"},
      {SystemFailure(ENFILE), "Too many open files"},
      {SystemFailure(EIO), "Device I/O error"},
      {SystemFailure(ENAMETOOLONG), "Device I/O error"},
      {Failure{0, kLinkNotFollowed}, "Link not followed"},
  };
  for (const auto& [failure, words] : cases) {
    // Since rows share words, the failure's own cause is printed to tell which row went wrong.
    EXPECT_EQ(FileFailureWords(failure), words) << failure.cause;
    EXPECT_EQ(FileFailureNotice(failure, "BOOKS/X.DAT"), words + ": BOOKS/X.DAT");
  }
}

}  // namespace
}  // namespace glimwork
