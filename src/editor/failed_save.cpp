/*
 * Handles a save that failed: the book is put in a copy and the user told where, or, if a copy
 * already holds it unchanged, the program ends. KeepBookAfterFailedSave chooses the way,
 * KeptCopyNotice fits the message to the top edge, and EndAfterEscape marks the program as ended.
 */
#include "editor/failed_save.h"

#include "book/emergency_copy.h"
#include "book/quoted_text.h"
#include "editor/app.h"
#include "editor/file_failure_words.h"
#include "editor/frame_notice.h"

namespace glimwork {

std::string KeptCopyNotice(const std::string& cause, const std::string& place, std::size_t room) {
  const std::string tail = "kept in " + place;
  const std::string separator = ": ";
  if (cause.size() + separator.size() + tail.size() <= room) return cause + separator + tail;
  // No room is left for the cause, so the place alone is shown, cut if need be. This also keeps
  // the subtraction below from wrapping: with room 30 and a tail of 13, the cause gets 15
  // characters.
  if (tail.size() + separator.size() >= room) return tail.substr(0, room);
  // A cut just after a word leaves no blank before the separator.
  std::string cut = cause.substr(0, room - tail.size() - separator.size());
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  return cut + separator + tail;
}

KeyText KeepBookAfterFailedSave(App& app, const std::string& puzzleFile, const SaveResult& result) {
  const bool changedOnDisk = result.outcome == SaveResult::Outcome::ChangedOnDisk;
  const std::string cause =
      changedOnDisk ? puzzleFile + " changed on disk" : FileFailureWords(result.failure);
  // A copy that still matches the book makes another needless. The message is left for standard
  // error, and the empty key returned says that none was read here.
  if (app.keptBook && !app.keptBook->copyPath.empty() &&
      !BookChangedSinceKept(app.keptBook, app.book)) {
    const std::string kept = "the book is kept in " + Quoted(app.keptBook->copyPath);
    app.endMessage = changedOnDisk
                         ? Quoted(puzzleFile) + " changed on disk; " + kept
                         : Quoted(puzzleFile) + " could not be saved (" + cause + "); " + kept;
    EndAfterEscape(app, 1);
    return {};
  }
  // Where no copy could be written either, the save's own failure is told.
  const BookCopy copy = WriteBookCopy(app.files, app.FileStem, app.book, app.keptBook);
  if (!copy.written()) {
    return ShowFailureOnFrame(
        app, changedOnDisk ? cause : FileFailureNotice(result.failure, puzzleFile));
  }
  return ShowFailureOnFrame(
      app, KeptCopyNotice(cause, ShownPath(app.files, copy.path), TopEdgeRoom(app.layout)));
}

// Only notes the end: EditLoop stops when it next tests app.ended, after the running command has
// returned.
void EndAfterEscape(App& app, int status) {
  app.console.SetWidth(80);
  app.console.SetColours(7, 0);
  app.console.Clear();
  app.ended = true;
  app.exitStatus = status;
}

}  // namespace glimwork
