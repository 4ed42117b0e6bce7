#pragma once

#include <optional>
#include <string>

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

// Writes the book, whether it changed or not, as NAME.SAV beside the puzzle
// file, or NAME-1.SAV and so on up to NAME-999.SAV when that exists; where
// none can be written there, under the same names in the user's home
// directory. A file is never replaced. Returns the copy's path and records
// the book as kept there; nothing when no copy could be written, with
// `failure` telling why (what went wrong beside the book).
std::optional<std::string> WriteBookCopy(FileStore& files, const std::string& fileStem,
                                         const PuzzleBook& book, std::optional<KeptBook>& kept,
                                         std::string& failure);

// When the program must stop without Escape (its terminal is gone, it was
// told to stop, a fatal failure): writes a book that changed since it was
// last kept, as WriteBookCopy does; the puzzle and settings files are not
// touched. Returns what to tell the user.
std::string WriteEmergencyCopy(FileStore& files, const std::string& fileStem,
                               const PuzzleBook& book, std::optional<KeptBook>& kept);

// A path as the user is shown it: one in the home directory as ~/NAME.SAV.
std::string ShownPath(FileStore& files, const std::string& path);

}  // namespace glimwork
