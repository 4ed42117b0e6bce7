#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "glimbook/option_parser.h"
#include "glimbook/page_selection.h"
#include "glimbook/printable_puzzles.h"
#include "glimbook/subcommand.h"

namespace glimwork::glimbook {

// The options of every command that makes puzzle sheets (pdf, html), so
// that they read alike.
inline constexpr KnownOption kSheetOptions[] = {
    {"pages", 0, true},       {"title", 0, true}, {"clues", 0, false},
    {"difficulty", 0, false}, {"words", 0, true},
};

// The sheet options followed by a command's own.
template <std::size_t N>
constexpr std::array<KnownOption, std::size(kSheetOptions) + N> WithSheetOptions(
    const KnownOption (&own)[N]) {
  std::array<KnownOption, std::size(kSheetOptions) + N> all{};
  std::size_t i = 0;
  for (const KnownOption& option : kSheetOptions) all[i++] = option;
  for (const KnownOption& option : own) all[i++] = option;
  return all;
}

// What the sheet options ask for.
struct SheetChoices {
  PageChoice pages;
  std::string title;  // valid UTF-8, without control characters
  bool clues = false;
  bool difficulty = false;
  std::string words;  // the word list for clues and difficulty
  bool NeedsNotes() const { return clues || difficulty; }
};

// The choices, with the book's name as the title unless --title gives one.
// Throws UsageError for an empty title, or a word list named without
// --clues or --difficulty to use it.
SheetChoices ReadSheetChoices(const ParsedArguments& parsed, const std::string& bookTitle);

// Gives each puzzle its clues and difficulty when the choices ask for them,
// with a warning for a puzzle that --clues cannot settle. Throws
// CommandFailure when the word list cannot be read.
void AttachNotes(std::vector<PrintablePuzzle>& puzzles, const PuzzleBook& book,
                 const SheetChoices& choices, CommandStreams& streams);

}  // namespace glimwork::glimbook
