#pragma once

#include <string>

#include "cipher/system_random.h"
#include "console/console.h"
#include "console/terminal.h"
#include "editor/app.h"
#include "support/fakes.h"

namespace glimwork::bench {

// A terminal that shows nothing: what is measured is the program's own work
// on the in-memory screen.
class NullTerminal : public Terminal {
 public:
  WindowSize Size() override { return {25, 40}; }
  void Present(const PcScreen&) override {}
  DecodedKey ReadKey(bool) override { throw InputEnded{"no keys in a benchmark"}; }
};

// The program after start-up, on the editor's screen of a new book named
// STORY, with files and printer in memory and the real random generator.
struct BenchApp {
  NullTerminal terminal;
  Console console{terminal};
  testing::MemoryFileStore files;
  testing::RecordingPrinter printer;
  SystemClock clock;
  MixingGenerator random;
  App app{Platform{console, files, printer, clock, random}};

  BenchApp();
};

// Fills every page with six lines of text and enciphers each.
void FillBook(App& app);
// The puzzle file of a book whose 25 pages are all written and enciphered.
std::string FullBookFile();

}  // namespace glimwork::bench
