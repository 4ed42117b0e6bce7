#include "glimbook/held_signals.h"

#include <pthread.h>

namespace glimwork::glimbook {

namespace {

// Every signal sent from outside whose default action ends the program;
// the ones a fault of the program itself raises are not held.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGUSR1, SIGUSR2,  SIGALRM,
                                  SIGPOLL, SIGPROF, SIGXCPU, SIGVTALRM, SIGPWR,  SIGSTKFLT};

}  // namespace

HeldSignals::HeldSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (int signal : kEndingSignals) sigaddset(&held, signal);
  pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

HeldSignals::~HeldSignals() {
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace glimwork::glimbook
