#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "book/puzzle_book.h"
#include "editor/edit_state.h"

namespace glimwork {

// How a key's command counts for undo.
enum class UndoStep {
  Own,     // whatever it changes is a step of its own
  Typing,  // a change that continues a run of typing joins that run's step
  None,    // never recorded (undo itself)
};

// One page as it stood before a change, with the edit position on it and
// the key F10 made last: all a change can alter.
struct PageBefore {
  std::int16_t page = 1;
  std::int16_t line = 1;
  int position = 0;  // the edit cursor on the line, 0 .. 33
  std::array<std::string, kLinesPerPage + 1> solutions;
  std::array<std::string, kLinesPerPage + 1> ciphers;
  bool edited = false;
  LetterTable cipherKey;
};

// The changes made to the book in this run, newest last, each as the page
// before it; kept only in memory.
class UndoHistory {
 public:
  // The oldest step is forgotten once there are more.
  static constexpr std::size_t kMostSteps = 1000;

  // Before a key's command runs, with the edit cursor at `position` on the
  // line. The keys of one paste, line ends among them, are one step.
  void BeforeCommand(const PuzzleBook& book, const EditState& edit, int position, UndoStep step,
                     bool pasted = false);
  // After it: a command that left the book as it was leaves no step.
  void AfterCommand(const PuzzleBook& book);
  // The last change's page as it was before, taken off the history; nothing
  // when there is none.
  std::optional<PageBefore> TakeLast();

  std::size_t size() const { return steps_.size(); }

 private:
  std::deque<PageBefore> steps_;
  bool stepOpened_ = false;  // BeforeCommand pushed a step that may be empty
  bool typingRun_ = false;   // the last step is a run of typing still open
  bool pasteRun_ = false;    // the last step is a paste still coming in
};

// Puts the page back into the book as it was before the change, and the
// edit position and the key with it.
void RestorePage(PuzzleBook& book, EditState& edit, const PageBefore& before);

}  // namespace glimwork
