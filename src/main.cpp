#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>

#include "book/posix_file_store.h"
#include "cipher/system_random.h"
#include "console/console.h"
#include "console/curses_terminal.h"
#include "editor/app.h"
#include "hardcopy/device_printer.h"
#include "shell/command_line.h"
#include "shell/start_up.h"

namespace {

void Note(const std::string& message) {
  std::fprintf(stderr, "glimwork: %s\n", message.c_str());
}

int RunOnTerminal(int argc, char** argv) {
  using namespace glimwork;
  CursesTerminal terminal;
  Console console(terminal);
  PosixFileStore files(".");
  DevicePrinter printer(GLIMWORK_PRINTER);
  SystemClock clock;
  MixingGenerator random;
  App app(Platform{console, files, printer, clock, random});

  // A terminal that goes away while the program runs ends it inside
  // RunProgram, with the book kept safe.
  const int status = RunProgram(app, CommandTail(argc, argv));
  terminal.Restore();
  if (!app.endMessage.empty()) Note(app.endMessage);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // A printer or terminal that has gone away is told by the failed write.
  std::signal(SIGPIPE, SIG_IGN);
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    Note("standard input and output must be a terminal");
    return 1;
  }
  try {
    return RunOnTerminal(argc, argv);
  } catch (const std::exception& failure) {
    Note(failure.what());
    return 1;
  }
}
