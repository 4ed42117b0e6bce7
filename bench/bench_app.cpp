/*
 * Sets up an editor in memory and fills a whole book for the benchmarks: the constructor starts it
 * on the book STORY, FillBook writes and enciphers the pages through it, and FullBookFile turns
 * the result into puzzle file text.
 */
#include "bench_app.h"

#include "book/puzzle_file.h"
#include "editor/create_cipher.h"
#include "editor/painting.h"
#include "shell/start_up.h"

namespace glimwork::bench {

BenchApp::BenchApp() {
  PrepareStart(app, "STORY");
  RedrawScreen(app);
  // Where the key loop puts the edit cursor on entry.
  app.edit.CursorRow = app.layout.FirstTextRow;
  app.edit.CursorCol = app.layout.FirstTextCol;
  app.edit.CurrentLine = 1;
}

void FillBook(App& app) {
  static const char* const kText[kLinesPerPage] = {
      "THE FIVE BOXING WIZARDS JUMP",    "QUICKLY; PACK MY BOX WITH FIVE",
      "DOZEN LIQUOR JUGS, 1234567890!",  "SPHINX OF BLACK QUARTZ, JUDGE",
      "MY VOW. HOW VEXINGLY QUICK DAFT", "ZEBRAS JUMP - THE END."};
  const int page = app.edit.CurrentPage;
  for (int p = 1; p <= kPages; ++p) {
    for (int line = 1; line <= kLinesPerPage; ++line) {
      std::string text = kText[line - 1];
      // Pads the line with blanks to exactly kLineLength characters.
      text.resize(kLineLength, ' ');
      app.book.SolutionLines[p][line] = text;
    }
    // CreateCipher is given no page number, so the page is picked through CurrentPage; the
    // caller's page is put back after the loop.
    app.edit.CurrentPage = static_cast<std::int16_t>(p);
    CreateCipher(app);
  }
  app.edit.CurrentPage = static_cast<std::int16_t>(page);
  RedrawScreen(app);
}

std::string FullBookFile() {
  BenchApp bench;
  FillBook(bench.app);
  return PuzzleFileText(bench.app.book);
}

}  // namespace glimwork::bench
