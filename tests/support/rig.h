#pragma once

#include <string>

#include "shell/app.h"
#include "support/fakes.h"
#include "support/scripted_terminal.h"

namespace glimwork::testing {

// The whole program wired to fakes: scripted keys, an in-memory screen,
// files in memory, a recording printer, a scripted clock and generator.
struct Rig {
  ScriptedTerminal terminal;
  Console console{terminal};
  MemoryFileStore files;
  RecordingPrinter printer;
  FixedClock clock;
  ScriptedRandom random;
  App app{Platform{console, files, printer, clock, random}};
  int status = -1;

  explicit Rig(bool narrowPossible = true) { terminal.narrowPossible = narrowPossible; }

  // Runs the program on a command tail until its script of keys is used up
  // (or it ends); returns whether it ran out of keys rather than ending.
  bool Run(const std::string& commandTail = "STORY");

  const PcScreen& screen() const { return console.screen(); }
  // The text of a solution line of the current page.
  std::string& Solution(int line) { return app.book.SolutionLines[app.book.CurrentPage][line]; }
  std::string& Cipher(int line) { return app.book.CipherLines[app.book.CurrentPage][line]; }
  // The edit position as (line, column 1..34).
  int Column() const { return app.CursorCol - app.layout.FirstTextCol + 1; }
  int Line() const { return app.book.CurrentLine; }
};

// A 34-character line from a shorter text.
std::string Line34(const std::string& text);

}  // namespace glimwork::testing
