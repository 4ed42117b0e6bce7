#pragma once

#include <string>
#include <string_view>

#include "book/puzzle_book.h"

namespace glimwork {

struct App;

// Loads the puzzle file, then the settings file, at start-up.
void LoadFiles(App& app);
// Writes both files and ends the program. When the puzzle file cannot be
// written the book goes to an emergency copy, the frame tells where, and
// the editor goes on; a second Escape with no change in between ends the
// program with status 1. When only the settings file cannot be written the
// program ends with status 1 and says so on standard error.
void SaveAndQuit(App& app);

// The puzzle file's name for a book.
std::string PuzzleFileName(const std::string& fileStem);
// The blank form of a cipher line: each letter becomes "_", 34 characters.
std::string TemplateLineOf(const std::string& cipherLine);
// Builds every template line from its cipher line, then gives the whole
// puzzle file: solutions, ciphers, blank forms and the six closing numbers.
std::string PuzzleFileText(PuzzleBook& book);
// Fills the solution and cipher lines from a puzzle file's content, each
// line brought to 34 characters. Fatal "Input past end of file" when the
// data ends before 300 lines.
void ReadPuzzleFile(std::string_view content, PuzzleBook& book);
// A line read from a file, padded with blanks or cut to 34 characters.
std::string FitLine(std::string line);

}  // namespace glimwork
