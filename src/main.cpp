#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>

#include "book/posix_file_store.h"
#include "book/quoted_text.h"
#include "cipher/system_random.h"
#include "console/console.h"
#include "console/terminal_signals.h"
#include "console/tty_terminal.h"
#include "editor/app.h"
#include "hardcopy/printer_choice.h"
#include "shell/command_line.h"
#include "shell/fatal_report.h"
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

// Writes an answer to an option on standard output; a write that fails (a
// full disk, a closed pipe) is a failure, told with its cause in glimbook's
// words.
int Answer(const std::string& text) {
  const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  if (written) return 0;
  Note(std::string("cannot write to standard output: ") + std::strerror(errno));
  return 1;
}

int RunOnTerminal(const std::string& commandTail) {
  using namespace glimwork;
  TtyTerminal terminal;
  Console console(terminal);
  PosixFileStore files(".", PosixFileStore::UsersHome{});
  StopSignal stop;
  // The printer the user names, else the build's device, else a USB one.
  const std::unique_ptr<Printer> printer =
      ChoosePrinter(std::getenv(kPrinterVariable), GLIMWORK_PRINTER, "/dev/usb", &stop);
  SystemClock clock;
  MixingGenerator random;
  App app(Platform{console, files, *printer, clock, random});

  // A terminal that goes away while the program runs ends it inside
  // RunProgram, with the book kept safe.
  const int status = RunProgram(app, commandTail);
  files.UnlockBook();
  terminal.Restore();
  if (!app.endMessage.empty()) Note(app.endMessage);
  // No name at all: the user may not know that one is wanted.
  if (status == glimwork::kRefusedCommandLineStatus &&
      glimwork::BuildFileStem(commandTail).empty()) {
    std::fprintf(stderr, "%s\n", glimwork::UsageLine().c_str());
  }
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
  // The options need no terminal.
  const glimwork::CommandLine line = glimwork::ReadCommandLine(argc, argv);
  switch (line.request) {
    case glimwork::CommandLine::Request::Help:
      return Answer(glimwork::HelpText());
    case glimwork::CommandLine::Request::Version:
      return Answer(glimwork::VersionText() + "\n");
    case glimwork::CommandLine::Request::UnknownOption:
      Note("unknown option " + glimwork::Quoted(line.option));
      std::fprintf(stderr, "%s\n", glimwork::UsageLine().c_str());
      return glimwork::kRefusedCommandLineStatus;
    case glimwork::CommandLine::Request::Edit:
      break;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    Note("standard input and output must be a terminal");
    return 1;
  }
  try {
    return RunOnTerminal(line.tail);
  } catch (const std::bad_alloc&) {
    Note("not enough memory");
    return 1;
  } catch (const std::exception& failure) {
    Note(failure.what());
    return 1;
  }
}
