#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <new>

#include "book/posix_file_store.h"
#include "cipher/system_random.h"
#include "console/console.h"
#include "console/terminal_signals.h"
#include "console/tty_terminal.h"
#include "editor/app.h"
#include "hardcopy/device_printer.h"
#include "shell/command_line.h"
#include "shell/start_up.h"

namespace {

// A stop signal noted by the terminal's handlers, for the printer.
class StopSignal : public glimwork::StopRequest {
 public:
  bool StopRequested() override { return glimwork::terminal_signals::PendingStop() != 0; }
};

void Note(const std::string& message) {
  std::fprintf(stderr, "glimwork: %s\n", message.c_str());
}

int RunOnTerminal(int argc, char** argv) {
  using namespace glimwork;
  TtyTerminal terminal;
  Console console(terminal);
  PosixFileStore files(".", PosixFileStore::UsersHome{});
  StopSignal stop;
  DevicePrinter printer(GLIMWORK_PRINTER, DevicePrinter::kWriteDeadline, &stop);
  SystemClock clock;
  MixingGenerator random;
  App app(Platform{console, files, printer, clock, random});

  // A terminal that goes away while the program runs ends it inside
  // RunProgram, with the book kept safe.
  const int status = RunProgram(app, CommandTail(argc, argv));
  files.UnlockBook();
  terminal.Restore();
  if (!app.endMessage.empty()) Note(app.endMessage);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything that may crash: a stack or memory limit too tight for
  // the terminal library's loading ends in one line, not in silence.
  glimwork::terminal_signals::InstallCrashHandler();
  // A printer or terminal that has gone away is told by the failed write.
  std::signal(SIGPIPE, SIG_IGN);
  // A write past the file size limit then fails as a full disk does, and the
  // save that tried it is told as failed instead of the program being killed.
  std::signal(SIGXFSZ, SIG_IGN);
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    Note("standard input and output must be a terminal");
    return 1;
  }
  try {
    return RunOnTerminal(argc, argv);
  } catch (const std::bad_alloc&) {
    Note("not enough memory");
    return 1;
  } catch (const std::exception& failure) {
    Note(failure.what());
    return 1;
  }
}
