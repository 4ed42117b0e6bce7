#pragma once

#include "console/ansi_colours.h"
#include "console/curses_keys.h"
#include "console/pc_screen.h"
#include "console/screen_writer.h"
#include "console/terminal.h"

struct screen;  // curses' SCREEN

namespace glimwork {

// The user's terminal window, driven through curses: the PC screen shown
// top-left in the window, only what changed since the last picture sent
// out, and the keys brought in with the PC's codes. It is the only part of
// the program that talks to curses.
//
// It reports the window's size and each change of it; the picture for the
// window is the program's.
//
// The signals that stop a program (SIGHUP, SIGTERM, SIGINT, SIGQUIT) are
// only noted when they arrive; the next key read throws InputEnded for
// them. A crash signal puts the terminal back as it was before the program
// dies of it.
class CursesTerminal : public Terminal {
 public:
  // Takes over the terminal on standard input and output. Throws
  // std::runtime_error when curses cannot drive it.
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  WindowSize Size() override;
  void Present(const PcScreen& screen) override;
  // Waiting blocks until a key, a signal or a resize of the window arrives.
  DecodedKey ReadKey(bool wait) override;

  // Leaves the terminal exactly as it was found: its modes, the cursor shown,
  // the main screen. Nothing is shown or read afterwards.
  void Restore();

 private:
  void RegisterKeySequences();
  void ApplyPendingResize();
  void TakeNewSize();
  void ShowCursor(bool visible);
  KeyText NextKey(bool& gotKey);
  void ThrowIfStopped();
  void ThrowIfInputEnded(short events);

  ::screen* screen_ = nullptr;
  bool utf8_ = false;
  FunctionKeyStyle keyStyle_ = FunctionKeyStyle::Xterm;
  // The picture goes out through the writer, straight to the terminal;
  // curses only reads the keys and sets the terminal's modes.
  ScreenWriter writer_;
  WindowInfo window_;
  // Curses was last asked for a key and had none, and nothing was read since.
  bool cursesHasNothing_ = false;
  int cursorShown_ = -1;  // as last told to the terminal; -1 not yet
  // The window has a new size the program has not been told of.
  bool sizeChanged_ = false;
};

}  // namespace glimwork
