/*
 * Keeps a stack of page snapshots, one for each undoable step. BeforeCommand pushes one ahead of a
 * command unless the command joins an open run, and AfterCommand, which must follow it, compares
 * that snapshot with the book and drops it if nothing changed. TakeLast hands the newest to the
 * caller, who writes it back with RestorePage.
 */
#include "editor/undo_history.h"

namespace glimwork {

namespace {

PageBefore TakePage(const PuzzleBook& book, const EditState& edit, int position) {
  const int page = edit.CurrentPage;
  return PageBefore{
      edit.CurrentPage,       edit.CurrentLine,      position,      book.SolutionLines[page],
      book.CipherLines[page], book.PageEdited[page], edit.CipherKey};
}

// The key alone does not count: F10 on a page without letters draws one
// and changes nothing the page shows or keeps.
bool PageUnchanged(const PageBefore& before, const PuzzleBook& book) {
  const int page = before.page;
  return before.solutions == book.SolutionLines[page] && before.ciphers == book.CipherLines[page] &&
         before.edited == book.PageEdited[page];
}

}  // namespace

void UndoHistory::BeforeCommand(const PuzzleBook& book, const EditState& edit, int position,
                                UndoStep step, bool pasted) {
  stepOpened_ = false;
  if (step == UndoStep::None) return;
  // A pasted key joins only a paste: typing "ab" and then pasting "cd" makes two steps.
  const bool continuesRun = pasted ? pasteRun_ : step == UndoStep::Typing && typingRun_;
  pasteRun_ = pasted;
  typingRun_ = !pasted && step == UndoStep::Typing;
  if (continuesRun) return;
  steps_.push_back(TakePage(book, edit, position));
  stepOpened_ = true;
}

void UndoHistory::AfterCommand(const PuzzleBook& book) {
  if (!stepOpened_) return;
  stepOpened_ = false;
  if (PageUnchanged(steps_.back(), book)) {
    steps_.pop_back();
    // A key that changed nothing starts no run.
    typingRun_ = false;
    pasteRun_ = false;
    return;
  }
  // Trimmed only now, so that a command without effect never costs the oldest step.
  if (steps_.size() > kMostSteps) steps_.pop_front();
}

std::optional<PageBefore> UndoHistory::TakeLast() {
  // A run left open would let the next typed key join the step taken here and go without a
  // snapshot.
  typingRun_ = false;
  pasteRun_ = false;
  if (steps_.empty()) return std::nullopt;
  PageBefore last = std::move(steps_.back());
  steps_.pop_back();
  return last;
}

void RestorePage(PuzzleBook& book, EditState& edit, const PageBefore& before) {
  edit.CurrentPage = before.page;
  edit.CurrentLine = before.line;
  book.SolutionLines[before.page] = before.solutions;
  book.CipherLines[before.page] = before.ciphers;
  book.PageEdited[before.page] = before.edited;
  edit.CipherKey = before.cipherKey;
}

}  // namespace glimwork
