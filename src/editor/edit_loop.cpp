#include "editor/edit_loop.h"

#include <string>

#include "book/fatal_failure.h"
#include "editor/app.h"
#include "editor/editing_commands.h"
#include "editor/frame_notice.h"
#include "editor/key_table.h"
#include "editor/painting.h"
#include "editor/window_layout.h"

namespace glimwork {

namespace {

void ShowBookNameAndCursor(App& app) {
  // Rewriting the name every turn also wipes a status text left on the
  // edge: any name with its 13 blanks covers the 12 characters of one.
  const std::string notice = app.edgeNotice.empty() ? "" : " " + app.edgeNotice;
  WriteOnTopEdge(app, app.FileStem + notice, static_cast<int>(app.FileStem.size()) + 13);
  app.console.SetColours(app.colours.SolutionFg, app.colours.PuzzleBg);
  app.console.MoveCursor(app.edit.CursorRow, app.edit.CursorCol, true);
}

// The screen painted again when the window's size has asked for another
// layout; returns whether it was.
bool FollowWindow(App& app) {
  if (!FitLayoutToWindow(app)) return false;
  app.console.SetColours(7, 0);
  app.console.Clear();
  RedrawScreen(app);
  return true;
}

// The next key; the screen follows the window while it waits.
DecodedKey WaitForKey(App& app) {
  for (;;) {
    DecodedKey key = app.console.WaitDecodedKeyOrResize();
    if (key.key != kWindowChanged) return key;
    if (FollowWindow(app)) ShowBookNameAndCursor(app);
  }
}

}  // namespace

void RunKeyCommand(App& app, const KeyText& key, bool pasted) {
  if (const KeyCommand* command = FindKeyCommand(key)) {
    app.undo.BeforeCommand(app.book, app.edit, app.edit.CursorCol - app.layout.FirstTextCol,
                           command->undo, pasted);
    AsRoutine(command->routine, [&] { command->run(app, key); });
    app.undo.AfterCommand(app.book);
  }
}

void EditLoop(App& app) {
  GoToLine(app, 1);
  app.edit.CursorCol = app.layout.FirstTextCol;
  DecodedKey key;
  while (!app.ended) {
    // A resize met while a command waited for its own key.
    FollowWindow(app);
    ShowBookNameAndCursor(app);
    // Keys typed while the last command ran are dropped, not run late; a
    // paste is text the user meant to go in whole, and keys that came in
    // one burst with the key that started the command were typed before it
    // began, so those are kept. A burst typed while it ran is dropped whole:
    // once one key is dropped, those that came with it go too.
    for (bool withTheLastKey = true; !key.key.empty(); withTheLastKey = false) {
      key = app.console.PollDecodedKey();
      if (key.pasted || (key.withPrevious && withTheLastKey)) break;
    }
    if (key.key.empty()) key = WaitForKey(app);
    app.edgeNotice.clear();
    RunKeyCommand(app, key.key, key.pasted);
  }
}

}  // namespace glimwork
