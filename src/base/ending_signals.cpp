/*
 * Lists the signals to hold and blocks them for the calling thread while an object lives. Blocked
 * signals stay pending until the saved mask returns.
 */
#include "base/ending_signals.h"

#include <pthread.h>

#include <csignal>

namespace glimwork {

namespace {

constexpr int kFixedEndingSignals[] = {SIGHUP,    SIGINT,  SIGQUIT, SIGTRAP,   SIGUSR1,
                                       SIGUSR2,   SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
                                       SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,    SIGSYS};

}  // namespace

std::vector<int> EndingSignals() {
  std::vector<int> signals(std::begin(kFixedEndingSignals), std::end(kFixedEndingSignals));
  // SIGRTMIN is known only at run time: the C library keeps the first few.
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}

HeldSignals::HeldSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (int signal : EndingSignals()) sigaddset(&held, signal);
  // The old mask is kept for the destructor, which must run on the same thread.
  pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

HeldSignals::~HeldSignals() {
  // Restoring the mask, rather than unblocking the list, keeps signals held that were already
  // blocked before, so holders can nest.
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace glimwork
