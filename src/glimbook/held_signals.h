#pragma once

#include <signal.h>

namespace glimwork::glimbook {

// Holds back every ending signal (book/ending_signals.h: Ctrl-C, a hang-up,
// kill's default, the real-time ones and the like) while it lives, and lets
// the ones that came act when it goes: a save is never cut off between
// writing its temporary file and renaming it, so no temporary file and no
// lock file is left behind. Only for steps that cannot wait long, since
// Ctrl-C waits for them.
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace glimwork::glimbook
