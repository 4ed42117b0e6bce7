#include "glimbook/book_loading.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <string>

#include "book/posix_file_store.h"
#include "book/puzzle_file.h"
#include "glimbook/command_errors.h"

namespace glimwork::glimbook {

namespace {

[[noreturn]] void CannotRead(const BookLocation& location, const std::string& cause) {
  throw CommandFailure("cannot read " + location.shownName + ": " + cause);
}

bool FileIsMissing(const BookLocation& location) {
  struct stat info;
  return stat(location.path().c_str(), &info) != 0 && errno == ENOENT;
}

PuzzleBook ReadExisting(const BookLocation& location) {
  PosixFileStore store(location.directory);
  const FileRead file = store.Read(location.fileName);
  if (file.refused()) CannotRead(location, file.cause);
  if (!file.read()) CannotRead(location, std::strerror(ENOENT));  // gone since the look
  PuzzleBook book = NewBook();
  try {
    ReadPuzzleFile(file.content, book);
  } catch (const std::exception&) {
    throw;
  } catch (...) {
    // The reader's one refusal: the data ends before the 300 lines of
    // solutions and ciphers.
    CannotRead(location, "Input past end of file");
  }
  return book;
}

}  // namespace

PuzzleBook NewBook() {
  PuzzleBook book;
  InitialiseBook(book);
  return book;
}

PuzzleBook LoadBook(const BookLocation& location) {
  if (FileIsMissing(location)) CannotRead(location, "No such file or directory");
  return ReadExisting(location);
}

PuzzleBook LoadBookOrStartNew(const BookLocation& location) {
  if (FileIsMissing(location)) return NewBook();
  return ReadExisting(location);
}

}  // namespace glimwork::glimbook
