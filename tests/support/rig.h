#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "book/posix_file_store.h"
#include "editor/app.h"
#include "support/fakes.h"
#include "support/scripted_terminal.h"
#include "support/temp_dir.h"

namespace glimwork::testing {

// The whole program wired to fakes: scripted keys, an in-memory screen,
// files in memory, a recording printer, a scripted clock and generator.
struct Rig {
  ScriptedTerminal terminal;
  Console console{terminal};
  MemoryFileStore files;
  std::unique_ptr<PosixFileStore> disk;  // set: the files are on the real file system
  RecordingPrinter printer;
  FixedClock clock;
  ScriptedRandom random;
  App app;
  int status = -1;

  // narrowPossible: a window 40 columns wide, else 80; both 25 rows.
  explicit Rig(bool narrowPossible = true, const std::string& directory = "",
               const std::string& home = "");
  // A rig whose files live in a directory of the real file system, with
  // `home` as the user's home directory (none when empty).
  static std::unique_ptr<Rig> OnDisk(const std::string& directory, const std::string& home = "",
                                     bool narrowPossible = true) {
    return std::make_unique<Rig>(narrowPossible, directory, home);
  }

  // Passes the title screen: the Space bar.
  void PassTitle() { terminal.Type(" "); }

  // Runs the program on a command tail until its script of keys is used up
  // (or it ends); returns whether it ran out of keys rather than ending. A
  // program that runs out of keys has lost its terminal: it writes an
  // emergency copy of a changed book.
  bool Run(const std::string& commandTail = "STORY");

  const PcScreen& screen() const { return console.screen(); }
  // The text of a solution line of the current page.
  std::string& Solution(int line) { return app.book.SolutionLines[app.edit.CurrentPage][line]; }
  std::string& Cipher(int line) { return app.book.CipherLines[app.edit.CurrentPage][line]; }
  // The edit position as (line, column 1..34).
  int column() const { return app.edit.CursorCol - app.layout.FirstTextCol + 1; }
  int line() const { return app.edit.CurrentLine; }
};

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& content);

// A 34-character line from a shorter text.
std::string Line34(const std::string& text);

// The names in a directory, sorted.
std::vector<std::string> DirectoryEntries(const std::string& directory);

// A puzzle file of 300 blank lines: what the program reads of one.
std::string BlankBookFile();

}  // namespace glimwork::testing
