// The one list of ending signals against what the kernel does by default
// with each signal.
#include "base/ending_signals.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <set>

namespace glimwork {
namespace {

// Whether `signal` left at its default action ends a child that raises it;
// the child dumps no core. A signal that stops the child is not an end.
bool DefaultActionEnds(int signal) {
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_DUMPABLE, 0);
    std::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    raise(signal);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, WUNTRACED);
  if (WIFSTOPPED(status)) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
  }
  return WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

TEST(EndingSignals, AreEveryCatchableSignalWhoseDefaultEndsTheProgram) {
  // Left out by design: the crash signals, handled apart; the two both
  // programs ignore; and SIGKILL, which cannot be caught.
  const std::set<int> leftOut = {SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,
                                 SIGABRT, SIGPIPE, SIGXFSZ, SIGKILL};
  std::set<int> expected;
  // Between SIGSYS and SIGRTMIN lie the signals the C library keeps.
  for (int signal = 1; signal <= SIGRTMAX; ++signal) {
    if (signal > SIGSYS && signal < SIGRTMIN) continue;
    if (DefaultActionEnds(signal) && !leftOut.contains(signal)) expected.insert(signal);
  }
  const std::vector<int> listed = EndingSignals();
  EXPECT_EQ(std::set<int>(listed.begin(), listed.end()), expected);
  EXPECT_EQ(listed.size(), expected.size()) << "a signal is listed twice";
  // The kernel's own table, as a check on the probe: these end a program,
  // these do not.
  for (int signal : {SIGHUP, SIGTERM, SIGTRAP, SIGSYS, SIGPIPE, SIGKILL, SIGRTMIN, SIGRTMAX}) {
    EXPECT_TRUE(DefaultActionEnds(signal)) << signal;
  }
  for (int signal : {SIGCHLD, SIGWINCH, SIGURG, SIGCONT, SIGSTOP, SIGTSTP}) {
    EXPECT_FALSE(DefaultActionEnds(signal)) << signal;
  }
}

volatile std::sig_atomic_t g_caught[NSIG];

void Catch(int signal) {
  g_caught[signal] = g_caught[signal] + 1;
}

// Each ending signal that comes while the hold lives waits, and acts once
// when it goes; the mask is then as it was, so a signal held already before
// stays held.
TEST(HeldSignals, HoldEveryEndingSignalUntilTheHoldGoes) {
  const std::vector<int> signals = EndingSignals();
  std::map<int, struct sigaction> previous;
  struct sigaction catching {};
  sigemptyset(&catching.sa_mask);
  catching.sa_handler = Catch;
  for (int signal : signals) {
    g_caught[signal] = 0;
    sigaction(signal, &catching, &previous[signal]);
  }
  sigset_t alreadyHeld;
  sigemptyset(&alreadyHeld);
  sigaddset(&alreadyHeld, SIGUSR2);
  pthread_sigmask(SIG_BLOCK, &alreadyHeld, nullptr);
  {
    const HeldSignals held;
    for (int signal : signals) raise(signal);
    for (int signal : signals) EXPECT_EQ(g_caught[signal], 0) << "signal " << signal;
  }
  for (int signal : signals) {
    EXPECT_EQ(g_caught[signal], signal == SIGUSR2 ? 0 : 1) << "signal " << signal;
  }
  sigset_t now;
  pthread_sigmask(SIG_SETMASK, nullptr, &now);
  EXPECT_EQ(sigismember(&now, SIGUSR2), 1);
  EXPECT_EQ(sigismember(&now, SIGTERM), 0);
  pthread_sigmask(SIG_UNBLOCK, &alreadyHeld, nullptr);
  EXPECT_EQ(g_caught[SIGUSR2], 1);
  for (int signal : signals) sigaction(signal, &previous[signal], nullptr);
}

}  // namespace
}  // namespace glimwork
