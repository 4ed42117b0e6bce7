#pragma once

#include <optional>
#include <string>
#include <vector>

#include "book/puzzle_book.h"
#include "glimbook/page_selection.h"
#include "glimbook/page_text.h"
#include "glimbook/puzzle_notes.h"
#include "glimbook/subcommand.h"

namespace glimwork::glimbook {

// A page that can be handed out, numbered by its page in the book, as the
// editor, list and check name it.
struct PrintablePuzzle {
  int number = 0;
  PagePuzzle puzzle;
  std::string plainAlphabet;         // "ABC...Z"
  std::string cipherAlphabet;        // under each plain letter its cipher letter, "-" where unused
  std::optional<PuzzleNotes> notes;  // when a sheet asks for clues or difficulty
};

// The chosen pages that hold a sound cipher, as puzzles.
// Every other chosen page with text is left out with a warning naming it;
// an empty page is left out without a word. Throws CommandFailure when none
// is left, saying whether the pages were empty or had no sound cipher.
std::vector<PrintablePuzzle> PrintablePuzzles(const PuzzleBook& book, const PageChoice& pages,
                                              CommandStreams& streams);

}  // namespace glimwork::glimbook
