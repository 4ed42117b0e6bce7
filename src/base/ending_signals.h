#pragma once

#include <signal.h>

#include <vector>

namespace glimwork {

// Every signal whose default action ends the program and that the program
// can catch or hold, but those a crash of the program raises (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT: the editor's crash handling takes them)
// and the two both programs ignore (SIGPIPE, SIGXFSZ: a failed write tells
// instead). The real-time signals the C library leaves free are among them.
// The editor takes each as a stop; glimbook holds each around a save.
std::vector<int> EndingSignals();

// Holds back every ending signal (Ctrl-C, a hang-up, kill's default, the
// real-time ones and the like) while it lives, and lets the ones that came
// act when it goes: a save is never cut off between writing its temporary
// file and renaming it, so no temporary file and no lock file is left
// behind. Only for steps that cannot wait long, since Ctrl-C waits for them.
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace glimwork
