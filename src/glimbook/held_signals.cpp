/*
 * Blocks the ending signals for the calling thread and later puts back the mask it found.
 */
#include "glimbook/held_signals.h"

#include <pthread.h>

#include "base/ending_signals.h"

namespace glimwork::glimbook {

HeldSignals::HeldSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (int signal : EndingSignals()) sigaddset(&held, signal);
  pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

HeldSignals::~HeldSignals() {
  // Restores the old mask instead of unblocking, so an inner holder does not release what an outer
  // one still holds.
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace glimwork::glimbook
