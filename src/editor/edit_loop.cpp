#include "editor/edit_loop.h"

#include <optional>
#include <string>

#include "book/fatal_failure.h"
#include "editor/app.h"
#include "editor/editing_commands.h"
#include "editor/key_table.h"
#include "editor/save_and_quit.h"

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
  if (key.empty()) return;
  const auto c = static_cast<unsigned char>(key[0]);
  if (c == key::Escape) {
    SaveAndQuit(app);
  } else if (c == key::Enter) {
    GoToNextLine(app);
  } else if (c == key::Backspace) {
    AsRoutine("EditLoop", [&] { RemoveCharacterLeft(app); });
  } else if (c >= 32 && c <= 126) {
    AsRoutine("EditLoop", [&] { TypeCharacter(app, key[0]); });
  } else if (c == 0 && key.size() >= 2) {
    const std::optional<ExtendedKeyCommand> command =
        FindExtendedKeyCommand(static_cast<unsigned char>(key[1]));
    if (command) AsRoutine(command->name, [&] { command->run(app); });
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
