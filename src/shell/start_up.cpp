#include "shell/start_up.h"

#include <exception>

#include "book/emergency_copy.h"
#include "book/fatal_failure.h"
#include "book/puzzle_file.h"
#include "book/quoted_text.h"
#include "editor/app.h"
#include "editor/edit_loop.h"
#include "editor/file_failure_words.h"
#include "editor/painting.h"
#include "editor/window_layout.h"
#include "shell/command_line.h"
#include "shell/fatal_report.h"
#include "shell/load_files.h"
#include "shell/title_screen.h"

namespace glimwork {

namespace {

void ShowCommandLineError(App& app) {
  app.console.SetColours(7, 0);
  app.console.WriteText("Command line error: ");
}

}  // namespace

bool PrepareStart(App& app, const std::string& commandTail) {
  app.console.SetWidth(80);
  app.console.SetColours(7, 0);
  app.console.Clear();
  app.layout.OriginRow = 2;
  app.layout.OriginCol = 2;
  app.FileStem = BuildFileStem(commandTail);
  if (const std::string error = FileStemError(app.FileStem); !error.empty()) {
    ShowCommandLineError(app);
    app.console.WriteText(error, true);
    app.console.Present();
    // A terminal window takes the screen away when the program ends: the
    // message is told once more after that.
    app.endMessage = "Command line error: " + error;
    return false;
  }
  FitLayoutToWindow(app);
  InitialiseBook(app.book);
  app.colours = ColourScheme{};
  app.layout.Compute();
  app.edit.CurrentPage = 1;
  app.edit.InsertMode = true;
  return true;
}

namespace {

// Held for the whole run: two programs saving one book in turn would each
// throw away what the other wrote.
bool LockTheBook(App& app) {
  const std::string name = PuzzleFileName(app.FileStem);
  const std::optional<Failure> failure = app.files.LockBook(name);
  if (failure) app.endMessage = "cannot open " + Quoted(name) + ": " + failure->cause;
  return !failure;
}

// When the program must stop without Escape: a changed book goes to an
// emergency copy. Returns what to tell the user of it.
std::string KeepInEmergencyCopy(App& app) {
  const BookCopy copy = WriteEmergencyCopy(app.files, app.FileStem, app.book, app.keptBook);
  switch (copy.outcome) {
    case BookCopy::Outcome::Unchanged:
      if (copy.path.empty()) return "the book had not changed; nothing was written";
      return "the book is kept in " + Quoted(copy.path);
    case BookCopy::Outcome::Written:
      return "the book was saved to " + Quoted(copy.path);
    case BookCopy::Outcome::EveryNameTaken:
      return "the book could not be saved: too many copies beside " + copy.path;
    case BookCopy::Outcome::Failed:
      break;
  }
  return "the book could not be saved: " + FileFailureNotice(copy.failure, copy.path);
}

// A failure outside the guards ends the program. The puzzle file stays as it
// was; changes made since it was read go to an emergency copy, before the
// report waits for a key.
int EndInFatalFailure(App& app, const FatalFailure& failure) {
  app.endMessage = failure.message + (failure.place.empty() ? "" : " in " + failure.place);
  if (BookChangedSinceKept(app.keptBook, app.book)) {
    app.endMessage += "; " + KeepInEmergencyCopy(app);
  }
  ReportFatalFailure(app.console, failure);
  return kFatalFailureStatus;
}

int RunUntilTheEnd(App& app, const std::string& commandTail) {
  try {
    if (!PrepareStart(app, commandTail)) return kRefusedCommandLineStatus;
    if (!LockTheBook(app) || !LoadFiles(app)) return kRefusedBookStatus;
    app.keptBook = RememberLoadedBook(app.book);
    AsRoutine("ShowTitleScreen", [&] { ShowTitleScreen(app); });
    AsRoutine("RedrawScreen", [&] { RedrawScreen(app); });
    EditLoop(app);
    app.console.Present();
    return app.exitStatus;
  } catch (const FatalFailure& failure) {
    return EndInFatalFailure(app, failure);
  } catch (const std::exception& failure) {
    // Whatever else escapes (memory running out, say) is as fatal, and the
    // book as worth keeping.
    return EndInFatalFailure(app, FatalFailure{failure.what(), {}});
  }
}

}  // namespace

int RunProgram(App& app, const std::string& commandTail) {
  try {
    return RunUntilTheEnd(app, commandTail);
  } catch (const InputEnded& ended) {
    const std::string copy = KeepInEmergencyCopy(app);
    if (app.endMessage.empty()) app.endMessage = ended.reason + ": " + copy;
    return ended.signal != 0 ? 128 + ended.signal : kInputEndedStatus;
  }
}

}  // namespace glimwork
