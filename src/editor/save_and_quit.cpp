#include "editor/save_and_quit.h"

#include <string>

#include "book/puzzle_file.h"
#include "book/settings_file.h"
#include "editor/app.h"
#include "editor/frame_notice.h"

namespace glimwork {

namespace {

// A settings file that could not be read is not replaced: the user's file
// may hold colours worth keeping.
std::string SaveSettings(App& app) {
  if (!app.settingsUnread.empty()) {
    app.endMessage = "the colours were not saved: " + app.settingsUnread;
    return {};
  }
  return app.files.Replace(kSettingsFileName, SettingsFileText(app.colours));
}

}  // namespace

void SaveAndQuit(App& app) {
  // The notice covers the whole edge, the edit-mode word included.
  WriteOnTopEdge(app, "**SAVING**", TopEdgeRoom(app.layout));
  app.console.LineEnd();
  app.console.Present();

  BuildTemplateLines(app.book);
  const std::string puzzleFile = PuzzleFileName(app.FileStem);
  std::string failure = app.files.Replace(puzzleFile, PuzzleFileText(app.book));
  if (failure.empty()) failure = SaveSettings(app);
  if (!failure.empty()) {
    ShowFailureOnFrame(app, failure);
    return;
  }
  app.console.SetWidth(80);
  app.console.SetColours(7, 0);
  app.console.Clear();
  app.ended = true;
  app.exitStatus = 0;
}

}  // namespace glimwork
