#include "console/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "base/ending_signals.h"

namespace glimwork {

namespace {

// What the handlers share with the program.
volatile std::sig_atomic_t g_stopSignal = 0;
volatile std::sig_atomic_t g_resized = 0;
int g_wakeRead = -1, g_wakeWrite = -1;
termios g_foundModes;
bool g_haveFoundModes = false;
char g_resetBytes[256];
std::size_t g_resetLength = 0;

// The stop signals are EndingSignals(); the crash signals, which it leaves
// out, are handled apart.
constexpr std::array kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction g_previous[NSIG];
// The crash signals' handlers as found before the program's own, which are
// set once and kept to the end.
struct sigaction g_beforeCrashHandler[NSIG];
bool g_crashHandlersSet = false;
volatile int g_crashReportFd = STDERR_FILENO;
// Where the crash handler runs: a stack that overflowed has no room left.
alignas(16) char g_crashStack[64 * 1024];

void Wake() {
  if (g_wakeWrite >= 0) {
    const int saved = errno;
    [[maybe_unused]] ssize_t ignored = write(g_wakeWrite, "!", 1);
    errno = saved;
  }
}

void NoteStopSignal(int signal) {
  g_stopSignal = signal;
  Wake();
}

void NoteResize(int) {
  g_resized = 1;
  Wake();
}

void PutTerminalBack() {
  if (g_resetLength > 0) {
    [[maybe_unused]] ssize_t ignored = write(STDOUT_FILENO, g_resetBytes, g_resetLength);
  }
  if (g_haveFoundModes) tcsetattr(STDIN_FILENO, TCSANOW, &g_foundModes);
}

// The one line told of a crash; a fixed text, as a handler cannot allocate.
const char* CrashLine(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "glimwork: crashed by SIGSEGV (a fault, or too little stack or memory)\n";
    case SIGBUS:
      return "glimwork: crashed by SIGBUS (a fault, or a file cut short under it)\n";
    case SIGFPE:
      return "glimwork: crashed by SIGFPE (a fault in arithmetic)\n";
    case SIGILL:
      return "glimwork: crashed by SIGILL (an instruction this processor lacks)\n";
    default:
      return "glimwork: crashed by SIGABRT (a fault the program found in itself)\n";
  }
}

// Only async-signal-safe calls: write, tcsetattr, sigaction, raise.
void OnCrash(int signal, siginfo_t* info, void*) {
  PutTerminalBack();
  const char* line = CrashLine(signal);
  [[maybe_unused]] ssize_t ignored = write(g_crashReportFd, line, std::strlen(line));
  struct sigaction previous = g_beforeCrashHandler[signal];
  if (previous.sa_handler == SIG_IGN) previous.sa_handler = SIG_DFL;
  sigaction(signal, &previous, nullptr);
  // A fault raised by the processor comes again when the handler returns;
  // one sent by raise or kill is sent again.
  if (info == nullptr || info->si_code <= 0 || signal == SIGABRT) raise(signal);
}

void CloseWakePipe() {
  if (g_wakeRead >= 0) close(g_wakeRead);
  if (g_wakeWrite >= 0) close(g_wakeWrite);
  g_wakeRead = g_wakeWrite = -1;
}

}  // namespace

namespace terminal_signals {

void InstallCrashHandler() {
  if (g_crashHandlersSet) return;
  g_crashHandlersSet = true;
  stack_t stack{};
  stack.ss_sp = g_crashStack;
  stack.ss_size = sizeof g_crashStack;
  // Without its own stack the handler still runs for any crash but an
  // overflow.
  const bool ownStack = sigaltstack(&stack, nullptr) == 0;
  struct sigaction crash {};
  sigemptyset(&crash.sa_mask);
  crash.sa_flags = SA_SIGINFO | (ownStack ? SA_ONSTACK : 0);
  crash.sa_sigaction = OnCrash;
  for (int signal : kCrashSignals) sigaction(signal, &crash, &g_beforeCrashHandler[signal]);
}

void SetCrashReportDescriptor(int fd) {
  g_crashReportFd = fd;
}

void Install() {
  int wake[2];
  if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("cannot set up the terminal: ") + std::strerror(errno));
  }
  g_wakeRead = wake[0];
  g_wakeWrite = wake[1];
  g_stopSignal = 0;
  g_resized = 0;
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  action.sa_handler = NoteStopSignal;
  for (int signal : EndingSignals()) sigaction(signal, &action, &g_previous[signal]);
  action.sa_handler = NoteResize;
  sigaction(SIGWINCH, &action, &g_previous[SIGWINCH]);
  InstallCrashHandler();
}

void Remove() {
  for (int signal : EndingSignals()) sigaction(signal, &g_previous[signal], nullptr);
  sigaction(SIGWINCH, &g_previous[SIGWINCH], nullptr);
  CloseWakePipe();
}

int WakeDescriptor() {
  return g_wakeRead;
}

void DrainWake() {
  char buffer[64];
  while (read(g_wakeRead, buffer, sizeof buffer) > 0) {
  }
}

int PendingStop() {
  return g_stopSignal;
}

bool TakeResize() {
  if (!g_resized) return false;
  g_resized = 0;
  return true;
}

void SetCrashRestore(const std::string& bytes, const termios* modes) {
  g_resetLength = 0;  // a crash meanwhile sends nothing half-written
  if (modes != nullptr) g_foundModes = *modes;
  g_haveFoundModes = modes != nullptr;
  const std::size_t length = std::min(bytes.size(), sizeof g_resetBytes);
  std::copy_n(bytes.data(), length, g_resetBytes);
  g_resetLength = length;
}

void ClearCrashRestore() {
  g_resetLength = 0;
  g_haveFoundModes = false;
}

}  // namespace terminal_signals

std::string SignalName(int signal) {
  if (signal >= SIGRTMIN && signal <= SIGRTMAX) {
    return signal == SIGRTMIN ? "SIGRTMIN" : "SIGRTMIN+" + std::to_string(signal - SIGRTMIN);
  }
  if (const char* name = sigabbrev_np(signal); name != nullptr) return std::string("SIG") + name;
  return "signal " + std::to_string(signal);
}

}  // namespace glimwork
