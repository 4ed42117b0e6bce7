#include "editor/edit_loop.h"

#include <string>

#include "book/fatal_failure.h"
#include "editor/app.h"
#include "editor/editing_commands.h"
#include "editor/frame_notice.h"
#include "editor/key_table.h"

namespace glimwork {

namespace {

void ShowBookNameAndCursor(App& app) {
  // Rewriting the name every turn also wipes a status text left on the
  // edge: any name with its 13 blanks covers the 12 characters of one.
  WriteOnTopEdge(app, app.FileStem, static_cast<int>(app.FileStem.size()) + 13);
  app.console.SetColours(app.colours.SolutionFg, app.colours.PuzzleBg);
  app.console.MoveCursor(app.CursorRow, app.CursorCol, true);
}

}  // namespace

void RunKeyCommand(App& app, const KeyText& key) {
  if (const KeyCommand* command = FindKeyCommand(key)) {
    AsRoutine(command->routine, [&] { command->run(app, key); });
  }
}

void EditLoop(App& app) {
  GoToLine(app, 1);
  app.CursorCol = app.layout.FirstTextCol;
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
