/*
 * Turns the parsed sheet options into choices and, when these ask for clues or difficulty, adds
 * notes to the puzzles. ReadSheetChoices comes first and rejects options that do not go together
 * before a word list is loaded; AttachNotes then acts on the choices and changes the puzzles in
 * place.
 */
#include "glimbook/sheet_options.h"

#include <glib.h>

#include "book/posix_file_store.h"
#include "glimbook/command_errors.h"
#include "solver/check_resources.h"

namespace glimwork::glimbook {

namespace {

// Text that a sheet can show on one line: valid UTF-8 (a file name may be
// none), control characters made blanks.
std::string ShowableText(const std::string& text) {
  gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
  std::string result(valid);
  g_free(valid);
  for (char& c : result) {
    // Plain char may be signed, and then the first byte of é, 0xC3, would be -61, count as below
    // 0x20 and turn into a blank. Taken as unsigned, the bytes of multi-byte characters are 0x80
    // or more and stay.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return result;
}

}  // namespace

SheetChoices ReadSheetChoices(const ParsedArguments& parsed, const std::string& bookTitle) {
  SheetChoices choices;
  choices.pages = PagesOption(parsed);
  const std::optional<std::string> title = parsed.Value("title");
  if (title && title->find_first_not_of(' ') == std::string::npos) {
    throw UsageError("option --title needs a text");
  }
  choices.title = ShowableText(title.value_or(bookTitle));
  choices.clues = parsed.Has("clues");
  choices.difficulty = parsed.Has("difficulty");
  // NeedsNotes reads the two flags set just above, so this check has to follow them.
  for (const char* option : {"words", "model"}) {
    if (parsed.Has(option) && !choices.NeedsNotes()) {
      throw UsageError("option --" + std::string(option) +
                       " is used only with --clues or --difficulty");
    }
  }
  choices.words = parsed.Value("words").value_or(kDefaultWordListPath);
  choices.model = parsed.Value("model").value_or(kDefaultModelPath);
  return choices;
}

void AttachNotes(std::vector<PrintablePuzzle>& puzzles, const PuzzleBook& book,
                 const SheetChoices& choices, CommandStreams& streams) {
  // Without this return, sheets with neither clues nor difficulty would still need a readable word
  // list.
  if (!choices.NeedsNotes()) return;
  PosixFileStore store;
  const ResourceLoad load = LoadCheckResources(store, choices.words, choices.model);
  if (!load.resources) throw CommandFailure(load.failure);
  for (PrintablePuzzle& puzzle : puzzles) {
    puzzle.notes = NotesFor(book, puzzle.number, *load.resources);
    // With --difficulty alone no clue was asked for, so an unsettled puzzle brings no warning.
    if (choices.clues && puzzle.notes->unsettled) {
      Warn(streams, "page " + std::to_string(puzzle.number) +
                        ": no clue of a few letters settles it (see glimbook check); printed "
                        "without one");
    }
  }
}

}  // namespace glimwork::glimbook
