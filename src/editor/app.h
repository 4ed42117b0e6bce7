#pragma once

#include <memory>
#include <optional>
#include <string>

#include "book/colour_scheme.h"
#include "book/emergency_copy.h"
#include "book/file_store.h"
#include "book/puzzle_book.h"
#include "cipher/random_source.h"
#include "console/console.h"
#include "editor/edit_state.h"
#include "editor/screen_layout.h"
#include "editor/undo_history.h"
#include "hardcopy/printer.h"
#include "solver/check_resources.h"

namespace glimwork {

// The operations that may fail without ending the program record it here.
struct FailureFlags {
  // Set while the window is 80 columns or wider and the page stands in the
  // middle of 80 columns; it follows the window.
  bool NarrowModeFailed = false;
  bool PuzzleFileMissing = false;
  bool SettingsFileMissing = false;
  bool PrinterFailed = false;
};

// The outside world as the program reaches it.
struct Platform {
  Console& console;
  FileStore& files;
  Printer& printer;
  Clock& clock;
  RandomGenerator& random;
};

// All the program's state, living for the whole run; every routine works on
// it in place.
//
// Member names, one rule for the whole house:
//  - the state the editor is described by (the book, the layout, the
//    colours, the failure flags, the book name, the cursor) is named in mixed
//    case: FileStem, CurrentPage, NarrowModeFailed;
//  - every other public field is in lower camel case: printerColumn, and so
//    are the members a test fixture hands its tests: dir, session;
//  - private members end in an underscore: width_; what a test fixture keeps
//    for its own helpers is private;
//  - a method that only reports something of its object, with no effect and
//    no real work, is named like a variable: width(), size(),
//    cursorVisible(); every other method is a mixed-case phrase: SetWidth,
//    WordsLike, RowText;
//  - constants begin with k: kRows, kPages; the key codes of scan:: and
//    key:: are named as the keys are: scan::F10, key::Escape.
struct App {
  explicit App(Platform platform)
      : console(platform.console),
        files(platform.files),
        printer(platform.printer),
        clock(platform.clock),
        random(platform.random) {}

  Console& console;
  FileStore& files;
  Printer& printer;
  Clock& clock;
  RandomGenerator& random;

  std::string FileStem;
  ScreenLayout layout;
  ColourScheme colours;
  FailureFlags flags;
  PuzzleBook book;
  EditState edit;

  // The printer column: 1 at the start of a printed line; it carries over
  // from one hardcopy to the next.
  int printerColumn = 1;

  // Why glimwork.cfg, which is there, could not be read; it is then not
  // replaced at the end.
  std::string settingsUnread;

  // The puzzle file as it was read (or found missing) at the start, so that
  // the save does not overwrite what another program put there since.
  FileIdentity puzzleFileWhenRead;

  // The book as it last stood safe in a file; empty until loading has
  // finished.
  std::optional<KeptBook> keptBook;

  // The changes to the book in this run, for Ctrl-U.
  UndoHistory undo;
  // A word shown after the book name on the frame's top edge until the next
  // key ("Undone").
  std::string edgeNotice;
  // What the check of a page (F2) reads, at its first use, and keeps.
  std::string checkWordListPath = kDefaultWordListPath;
  std::string checkModelPath = kDefaultModelPath;
  std::unique_ptr<CheckResources> checkResources;

  // What the program tells on standard error once the terminal is restored.
  std::string endMessage;

  // Set once the program has ended on its own terms.
  bool ended = false;
  int exitStatus = 0;
};

}  // namespace glimwork
