#include "editor/edit_loop.h"

#include <string>

#include "book/fatal_failure.h"
#include "editor/app.h"
#include "editor/key_table.h"

namespace glimwork {

namespace {

void ShowBookNameAndCursor(App& app) {
  const ScreenLayout& layout = app.layout;
  Console& console = app.console;
  // Rewriting the name every turn also wipes a status text left on the edge.
  console.SetColours(app.colours.BorderFg, app.colours.BorderBg);
  console.MoveCursor(layout.OriginRow, layout.OriginCol + 1, false);
  console.WriteText(app.FileStem + std::string(13, ' '));
  console.SetColours(app.colours.SolutionFg, app.colours.PuzzleBg);
  console.MoveCursor(app.CursorRow, app.CursorCol, true);
}

}  // namespace

void RunKeyCommand(App& app, const KeyText& key) {
  if (const KeyCommand* command = FindKeyCommand(key)) {
    AsRoutine(command->routine, [&] { command->run(app, key); });
  }
}

void EditLoop(App& app) {
  app.CursorRow = app.layout.FirstTextRow;
  app.CursorCol = app.layout.FirstTextCol;
  app.book.CurrentLine = 1;
  KeyText key;
  while (!app.ended) {
    ShowBookNameAndCursor(app);
    // Keys typed while the last command ran are dropped, not run late.
    while (!key.empty()) key = app.console.PollKey();
    key = app.console.WaitKey();
    RunKeyCommand(app, key);
  }
}

}  // namespace glimwork
