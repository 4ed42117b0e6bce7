#include "shell/load_files.h"

#include <string>

#include "book/fatal_failure.h"
#include "book/puzzle_file.h"
#include "book/quoted_text.h"
#include "book/settings_file.h"
#include "editor/app.h"

namespace glimwork {

namespace {

// What to tell of a refused file: "cannot read 'STORY.DAT': Permission denied".
std::string CannotReadMessage(const std::string& name, const FileRead& file) {
  return "cannot read " + Quoted(name) + ": " + file.cause;
}

// Only a book file that is not there starts a new book; one that is there
// but cannot be read ends the program before anything can replace it.
bool LoadPuzzleHalf(App& app) {
  app.console.SetColours(7, 0);
  const std::string name = PuzzleFileName(app.FileStem);
  const FileRead file = app.files.Read(name);
  app.puzzleFileWhenRead = file.identity;
  if (file.refused()) {
    app.endMessage = CannotReadMessage(name, file);
    return false;
  }
  app.flags.PuzzleFileMissing = !file.read();
  if (app.flags.PuzzleFileMissing) return true;
  app.console.MoveCursor(12, app.layout.OriginCol + 15, false);
  app.console.WriteText(" Loading ", true);
  app.console.Present();
  ReadPuzzleFile(file.content, app.book);
  return true;
}

// A settings file that is there but cannot be read leaves the default
// colours, and is kept as it is at the end.
void LoadSettingsHalf(App& app) {
  const FileRead file = app.files.Read(kSettingsFileName);
  app.flags.SettingsFileMissing = !file.read();
  if (file.refused()) app.settingsUnread = CannotReadMessage(kSettingsFileName, file);
  if (!app.flags.SettingsFileMissing) ReadSettingsFile(file.content, app.colours);
}

}  // namespace

bool LoadFiles(App& app) {
  bool loaded = false;
  AsRoutine("LoadFiles", [&] {
    loaded = LoadPuzzleHalf(app);
    if (loaded) LoadSettingsHalf(app);
  });
  return loaded;
}

}  // namespace glimwork
