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

// What shows the PC screen to the user and brings the keys in. The real one
// is a terminal window; tests use a scripted one.
class Terminal {
 public:
  virtual ~Terminal() = default;
  // Whether a picture `columns` wide can be shown as such (40 or 80).
  virtual bool CanShowWidth(int columns) = 0;
  // Brings the user's view up to date with the screen.
  virtual void Present(const PcScreen& screen) = 0;
  // The next key; with wait false an empty key when none is waiting.
  // A key that came inside a bracketed paste has pasted set, as the
  // KeyDecoder marks it (return its DecodedKey as it stands): the editor
  // runs pasted keys in order even when they came in while a command ran,
  // where it drops keys typed ahead. Throws InputEnded.
  virtual DecodedKey ReadKey(bool wait) = 0;
  // Whether the console output goes somewhere other than a screen.
  virtual bool OutputRedirected() const { return false; }
};

}  // namespace glimwork
