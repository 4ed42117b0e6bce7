#include "editor/failed_save.h"

#include "book/emergency_copy.h"
#include "editor/app.h"
#include "editor/frame_notice.h"

namespace glimwork {

namespace {

// "Disk full" from "Disk full: STORY.DAT".
std::string CauseOf(const std::string& failure, const std::string& file) {
  const std::string suffix = ": " + file;
  if (failure.size() > suffix.size() &&
      failure.compare(failure.size() - suffix.size(), suffix.size(), suffix) == 0) {
    return failure.substr(0, failure.size() - suffix.size());
  }
  return failure;
}

}  // namespace

std::string KeptCopyNotice(const std::string& cause, const std::string& place, std::size_t room) {
  const std::string tail = "kept in " + place;
  const std::string separator = ": ";
  if (cause.size() + separator.size() + tail.size() <= room) return cause + separator + tail;
  if (tail.size() + separator.size() >= room) return tail.substr(0, room);
  // A cut just after a word leaves no blank before the separator.
  std::string cut = cause.substr(0, room - tail.size() - separator.size());
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  return cut + separator + tail;
}

KeyText KeepBookAfterFailedSave(App& app, const std::string& puzzleFile, const SaveResult& result) {
  const bool changedOnDisk = result.outcome == SaveResult::Outcome::ChangedOnDisk;
  const std::string cause =
      changedOnDisk ? puzzleFile + " changed on disk" : CauseOf(result.failure, puzzleFile);
  if (app.keptBook && !app.keptBook->copyPath.empty() &&
      !BookChangedSinceKept(app.keptBook, app.book)) {
    const std::string kept = "the book is kept in " + Quoted(app.keptBook->copyPath);
    app.endMessage = changedOnDisk
                         ? Quoted(puzzleFile) + " changed on disk; " + kept
                         : Quoted(puzzleFile) + " could not be saved (" + cause + "); " + kept;
    EndAfterEscape(app, 1);
    return {};
  }
  std::string copyFailure;
  const std::optional<std::string> copy =
      WriteBookCopy(app.files, app.FileStem, app.book, app.keptBook, copyFailure);
  if (!copy) return ShowFailureOnFrame(app, changedOnDisk ? cause : result.failure);
  return ShowFailureOnFrame(
      app, KeptCopyNotice(cause, ShownPath(app.files, *copy), TopEdgeRoom(app.layout)));
}

void EndAfterEscape(App& app, int status) {
  app.console.SetWidth(80);
  app.console.SetColours(7, 0);
  app.console.Clear();
  app.ended = true;
  app.exitStatus = status;
}

}  // namespace glimwork
