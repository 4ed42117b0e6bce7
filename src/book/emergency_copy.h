#pragma once

#include <optional>
#include <string>

#include "book/file_store.h"
#include "book/puzzle_book.h"

namespace glimwork {

// The book as it was loaded, to tell later whether anything has changed.
struct LoadedBook {
  PuzzleBook::PageLines solutions;
  PuzzleBook::PageLines ciphers;
};

LoadedBook RememberLoadedBook(const PuzzleBook& book);
// False while nothing was loaded (loading never finished).
bool BookChangedSinceLoading(const std::optional<LoadedBook>& loaded, const PuzzleBook& book);

// When the program must stop without Escape (its terminal is gone, or it was
// told to stop), writes a changed book beside the puzzle file as NAME.SAV,
// or NAME-1.SAV and so on when that exists; the puzzle and settings files
// are not touched. Returns what to tell the user.
std::string WriteEmergencyCopy(FileStore& files, const std::string& fileStem,
                               const PuzzleBook& book, const std::optional<LoadedBook>& loaded);

}  // namespace glimwork
