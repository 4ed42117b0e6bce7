#include "editor/save_and_quit.h"

#include <string>

#include "book/puzzle_file.h"
#include "book/settings_file.h"
#include "editor/app.h"
#include "editor/failed_save.h"
#include "editor/file_failure_words.h"
#include "editor/frame_notice.h"

namespace glimwork {

namespace {

// The book is safe by now: the colours cost only themselves, and what
// became of them is told once the screen is given back. A settings file
// that could not be read is not replaced: the user's file may hold colours
// worth keeping. Returns the exit status.
int SaveSettingsFile(App& app) {
  if (!app.settingsUnread.empty()) {
    app.endMessage = "the colours were not saved: " + app.settingsUnread;
    return 1;
  }
  const std::optional<Failure> failure =
      app.files.Replace(kSettingsFileName, SettingsFileText(app.colours));
  if (!failure) return 0;
  app.endMessage = "the colours were not saved: " + FileFailureNotice(*failure, kSettingsFileName);
  return 1;
}

}  // namespace

void SaveAndQuit(App& app) {
  const std::string puzzleFile = PuzzleFileName(app.FileStem);
  for (;;) {
    // The notice covers the whole edge, the edit-mode word included.
    WriteOnTopEdge(app, "**SAVING**", TopEdgeRoom(app.layout));
    app.console.LineEnd();
    app.console.Present();

    const SaveResult saved =
        app.files.ReplaceIfUnchanged(puzzleFile, PuzzleFileText(app.book), app.puzzleFileWhenRead);
    if (saved.saved()) {
      EndAfterEscape(app, SaveSettingsFile(app));
      return;
    }
    // Escape that takes the notice away is the second Escape.
    const KeyText key = KeepBookAfterFailedSave(app, puzzleFile, saved);
    if (app.ended || key != CharKey(key::Escape)) return;
  }
}

}  // namespace glimwork
