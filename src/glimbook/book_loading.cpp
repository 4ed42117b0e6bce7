/*
 * Reads a book file into a PuzzleBook, or starts an empty one. Both loaders go through ReadBook,
 * which tells a missing file from an unreadable one: LoadBook refuses a missing file, while
 * LoadBookOrStartNew begins a new book if the editor could open that name. Failures leave as
 * CommandFailure with the name as the user knows it.
 */
#include "glimbook/book_loading.h"

#include <optional>
#include <string>

#include "book/fatal_failure.h"
#include "book/posix_file_store.h"
#include "book/puzzle_file.h"
#include "book/quoted_text.h"
#include "glimbook/command_errors.h"

namespace glimwork::glimbook {

namespace {

[[noreturn]] void RefuseBook(const BookLocation& location, const std::string& cause) {
  throw CommandFailure("cannot read " + Quoted(location.shownName) + ": " + cause);
}

// The book, or nothing when its file is not there.
std::optional<PuzzleBook> ReadBook(FileStore& store, const BookLocation& location) {
  const FileRead file = store.Read(location.fileName);
  // Refusal is tested first, since an empty result stands for a missing file and would let
  // LoadBookOrStartNew begin a new book in place of one that exists.
  if (file.refused()) RefuseBook(location, file.cause);
  if (!file.read()) return std::nullopt;
  PuzzleBook book = NewBook();
  try {
    ReadPuzzleFile(file.content, book);
  } catch (const FatalFailure& failure) {
    RefuseBook(location, failure.message);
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
  PosixFileStore store(location.directory);
  std::optional<PuzzleBook> book = ReadBook(store, location);
  if (!book) RefuseBook(location, "No such file or directory");
  return std::move(*book);
}

PuzzleBook LoadBookOrStartNew(FileStore& store, const BookLocation& location) {
  std::optional<PuzzleBook> book = ReadBook(store, location);
  // An existing book is returned whatever its file is called. The name is tested only before
  // starting one, so story.dat can be loaded but not begun.
  if (book) return std::move(*book);
  // A new book goes only where the editor can open it.
  if (!EditorCanOpen(location.fileName)) {
    const std::string suggested = EditorFileNameFor(location.fileName);
    throw CommandFailure("cannot start a new book as " + Quoted(location.shownName) +
                         ": glimwork opens only files named NAME.DAT (NAME up to 8 characters, "
                         "in capitals)" +
                         (suggested.empty() ? "" : ", as " + suggested));
  }
  return NewBook();
}

}  // namespace glimwork::glimbook
