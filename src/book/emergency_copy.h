#pragma once

#include <optional>
#include <string>

#include "book/failure.h"
#include "book/file_store.h"
#include "book/puzzle_book.h"

namespace glimwork {

// The book as it last stood safe in a file: as loaded from the puzzle file
// (or the empty new book), or as last written to an emergency copy.
struct KeptBook {
  PuzzleBook::PageLines solutions;
  PuzzleBook::PageLines ciphers;
  std::string copyPath;  // the emergency copy that holds it; empty: the puzzle file
};

KeptBook RememberLoadedBook(const PuzzleBook& book);
// False while nothing was loaded (loading never finished).
bool BookChangedSinceKept(const std::optional<KeptBook>& kept, const PuzzleBook& book);

// What writing a copy of the book came to.
struct BookCopy {
  enum class Outcome {
    Written,    // `path` holds the book
    Unchanged,  // nothing written: the book is kept in `path`, or in the puzzle file when empty
    Failed,     // no copy anywhere; `failure` tells why at `path`, the name beside the book
    EveryNameTaken,  // no copy anywhere; every name beside the book, from `path` on, is taken
  };
  Outcome outcome = Outcome::Written;
  std::string path;
  Failure failure;  // when Failed
  bool written() const { return outcome == Outcome::Written; }
};

// Writes the book, whether it changed or not, as NAME.SAV beside the puzzle
// file, or NAME-1.SAV and so on up to NAME-999.SAV when that exists; where
// none can be written there, under the same names in the user's home
// directory. A file is never replaced. Records the book as kept in the copy
// it wrote; when none could be written, tells what went wrong beside the
// book.
BookCopy WriteBookCopy(FileStore& files, const std::string& fileStem, const PuzzleBook& book,
                       std::optional<KeptBook>& kept);

// When the program must stop without Escape (its terminal is gone, it was
// told to stop, a fatal failure): writes a book that changed since it was
// last kept, as WriteBookCopy does; the puzzle and settings files are not
// touched. A book that has not changed is Unchanged, and nothing is written.
BookCopy WriteEmergencyCopy(FileStore& files, const std::string& fileStem, const PuzzleBook& book,
                            std::optional<KeptBook>& kept);

// A path as the user is shown it: one in the home directory as ~/NAME.SAV.
std::string ShownPath(FileStore& files, const std::string& path);

}  // namespace glimwork
