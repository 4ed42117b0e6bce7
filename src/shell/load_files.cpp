#include "shell/load_files.h"

#include <optional>
#include <string>

#include "book/fatal_failure.h"
#include "book/puzzle_file.h"
#include "book/settings_file.h"
#include "editor/app.h"

namespace glimwork {

namespace {

void LoadPuzzleHalf(App& app) {
  app.console.SetColours(7, 0);
  const std::optional<std::string> content = app.files.Read(PuzzleFileName(app.FileStem));
  if (!content) {
    app.flags.PuzzleFileMissing = 1;
    return;
  }
  app.console.MoveCursor(12, app.layout.OriginCol + 15, false);
  app.console.WriteText(" Loading ", true);
  app.console.Present();
  ReadPuzzleFile(*content, app.book);
}

void LoadSettingsHalf(App& app) {
  const std::optional<std::string> content = app.files.Read(kSettingsFileName);
  if (!content) {
    app.flags.SettingsFileMissing = 1;
    return;
  }
  ReadSettingsFile(*content, app.colours);
}

}  // namespace

void LoadFiles(App& app) {
  AsRoutine("LoadFiles", [&] {
    LoadPuzzleHalf(app);
    LoadSettingsHalf(app);
  });
}

}  // namespace glimwork
