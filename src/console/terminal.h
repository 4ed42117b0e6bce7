#pragma once

#include <string>

#include "console/key_codes.h"
#include "console/pc_screen.h"

namespace glimwork {

// The user's terminal has gone away (end of input, a read error) or the
// program was told to stop by a signal while it waited for a key.
struct InputEnded {
  std::string reason;
  int signal = 0;  // the signal number, 0 when the input itself ended
};

// The terminal window's size in character cells.
struct WindowSize {
  int rows = 25, cols = 80;
  bool operator==(const WindowSize&) const = default;
};

// What shows the PC screen to the user and brings the keys in. The real one
// is a terminal window; tests use a scripted one.
//
// The program above decides everything about the layout: which width the
// picture has for the window, the one-row shift of a 24-row window, the
// "too small" notice. What a real terminal must provide for it is small:
//   - Size(): the window's rows and columns as they are now (after a resize
//     has been taken in, the new ones);
//   - ReadKey: when the window's size has changed since the last read, it
//     returns kWindowChanged once, also from a read that waits (a resize
//     wakes it), and does not redraw anything on its own; a key that came
//     inside a bracketed paste has pasted set, as the KeyDecoder marks it
//     (return its DecodedKey as it stands);
//   - Present: shows the cells it is given from the window's top-left
//     corner, as many rows and columns as fit, and draws everything afresh
//     on the first Present after a resize;
//   - colours: the PC colours through LookOf (ansi_colours.h) with the
//     colour count of the terminal (terminfo `colors`, not capped at 16),
//     so that brown goes out as colour 130 on a 256-colour terminal.
class Terminal {
 public:
  virtual ~Terminal() = default;
  virtual WindowSize Size() = 0;
  // Brings the user's view up to date with the picture for the window.
  virtual void Present(const PcScreen& screen) = 0;
  // The next key; with wait false an empty key when none is waiting;
  // kWindowChanged once after the window's size has changed. Pasted keys
  // are marked: the editor runs them in order even when they came in while
  // a command ran, where it drops keys typed ahead. Throws InputEnded.
  virtual DecodedKey ReadKey(bool wait) = 0;
};

}  // namespace glimwork
