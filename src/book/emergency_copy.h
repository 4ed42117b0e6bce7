#pragma once

#include <string>

#include "book/puzzle_book.h"

namespace glimwork {

struct App;

// The book as it was loaded, to tell later whether anything has changed.
struct LoadedBook {
  PuzzleBook::PageLines solutions;
  PuzzleBook::PageLines ciphers;
};

void RememberLoadedBook(App& app);
bool BookChangedSinceLoading(const App& app);

// When the program must stop without Escape (its terminal is gone, or it was
// told to stop), writes a changed book beside the puzzle file as NAME.SAV,
// or NAME-1.SAV and so on when that exists; the puzzle and settings files
// are not touched. Returns what to tell the user.
std::string WriteEmergencyCopy(App& app);

}  // namespace glimwork
