/*
 * Turns the program's arguments into an exit status. RunGlimbook answers help and version requests
 * itself and looks up any other first argument in the subcommand table. A command then runs on the
 * remaining arguments inside RunCommandReportingErrors, which maps exceptions to messages and
 * statuses. Paths that have written to standard output without an exception go through Finished,
 * which flushes the stream and puts kExitOutputFailed in place of the status if text was lost.
 * Messages go to streams.err, so they stay apart from what the command prints.
 */
#include "glimbook/dispatcher.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <ostream>

#include "book/quoted_text.h"
#include "glimbook/command_errors.h"
#include "glimbook/descriptor_output.h"
#include "glimbook/subcommand_table.h"

// The one version of both programs is the project's, CMakeLists.txt's
// PROJECT_VERSION; a build that does not pass it is refused.
#ifndef GLIMWORK_VERSION
#error "GLIMWORK_VERSION comes from PROJECT_VERSION in CMakeLists.txt"
#endif

namespace glimwork::glimbook {

namespace {

void WriteOverview(std::ostream& out) {
  out << "usage: glimbook COMMAND BOOK [options]\n"
         "       glimbook COMMAND --help\n"
         "       glimbook --help | --version\n"
         "\n"
         "Prints, lists and fills the puzzle books of glimwork.\n"
         "\n"
         "Commands:\n";
  // The widest name must be known before the first row is written. It also keeps the unsigned
  // subtraction below from wrapping: with a width of 5, a name of 4 letters gets 5 - 4 + 3 = 4
  // blanks.
  std::size_t width = 0;
  for (const Subcommand& command : Subcommands()) width = std::max(width, command.name.size());
  for (const Subcommand& command : Subcommands()) {
    out << "  " << command.name << std::string(width - command.name.size() + 3, ' ')
        << command.summary << '\n';
  }
  out << "\n"
         "BOOK is a book name as glimwork takes it (STORY, for STORY.DAT in the\n"
         "current directory; letters are taken as capitals) or the path of a book\n"
         "file (books/STORY.DAT). See glimbook(1) for more.\n";
}

// --help anywhere before "--" asks for the command's help.
bool AsksForHelp(const std::vector<std::string>& arguments) {
  // The first match decides: "-- --help" is no request for help, "--help --" is one. Option values
  // are not told apart here, so a --help that follows an option counts as well.
  for (const std::string& argument : arguments) {
    if (argument == "--") return false;
    if (argument == "--help" || argument == "-h") return true;
  }
  return false;
}

// The status a command's run came to, or 2 when what it wrote on standard
// output did not all get there: said in one line, whatever the status was.
int Finished(CommandStreams& streams, const std::string& prefix, int status) {
  // Call this after the last write, since OutputFailure flushes what is still buffered. An empty
  // cause means that everything was written.
  const std::string cause = OutputFailure(streams);
  if (cause.empty()) return status;
  streams.err << prefix << "cannot write to standard output: " << cause << '\n';
  return kExitOutputFailed;
}

// Handlers are tried in order, so the two special kinds must stand before std::exception, which
// would otherwise take any of them derived from it and return kExitFailure. When the command
// throws, Finished is not reached and the exception alone sets the status.
int RunCommandReportingErrors(const Subcommand& command, const std::vector<std::string>& arguments,
                              CommandStreams& streams) {
  const std::string prefix = "glimbook " + std::string(command.name) + ": ";
  try {
    // The command runs to its end before Finished is entered, so the flush there covers all its
    // output.
    return Finished(streams, prefix, command.run(arguments, streams));
  } catch (const UsageError& error) {
    streams.err << prefix << error.what() << " (see glimbook " << command.name << " --help)\n";
    return kExitUsage;
  } catch (const OutputFailed& failure) {
    streams.err << prefix << failure.what() << '\n';
    return kExitOutputFailed;
  } catch (const std::exception& failure) {  // CommandFailure among them
    streams.err << prefix << failure.what() << '\n';
    return kExitFailure;
  }
}

}  // namespace

// Only reports: the exit status is not touched, so a run with warnings can still return 0.
void Warn(CommandStreams& streams, const std::string& text) {
  streams.err << "glimbook: warning: " << text << '\n';
}

// Flushes first, because a write to a full disk or a closed pipe may fail only when the buffer is
// emptied. The stream's state then tells whether this or an earlier write failed.
std::string OutputFailure(CommandStreams& streams) {
  streams.out.flush();
  if (streams.out) return {};
  // The stream itself knows only that it failed; the number comes from the device, if there is
  // one. Without a device, or with no number kept, EIO stands in, so that the caller gets a cause
  // and not the empty text that means success.
  const int error = streams.outDevice != nullptr ? streams.outDevice->error() : 0;
  return std::strerror(error != 0 ? error : EIO);
}

int RunGlimbook(const std::vector<std::string>& arguments, CommandStreams& streams) {
  if (arguments.empty()) {
    streams.err << "glimbook: no command given (see glimbook --help)\n";
    return kExitUsage;
  }
  const std::string& first = arguments.front();
  // Only the first argument is looked at and later ones are ignored, so "--help html" still prints
  // the overview; --version below refuses extra arguments.
  if (first == "--help" || first == "-h") {
    WriteOverview(streams.out);
    return Finished(streams, "glimbook: ", 0);
  }
  if (first == "--version") {
    if (arguments.size() > 1) {
      streams.err << "glimbook: --version takes no argument (see glimbook --help)\n";
      return kExitUsage;
    }
    // The literals are joined at compile time, so GLIMWORK_VERSION must be defined as a quoted
    // string.
    streams.out << "glimbook " GLIMWORK_VERSION "\n";
    return Finished(streams, "glimbook: ", 0);
  }
  const Subcommand* command = FindSubcommand(first);
  if (command == nullptr) {
    streams.err << "glimbook: " << Quoted(first) << " is not a command (see glimbook --help)\n";
    return kExitUsage;
  }
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  // Tested before the command sees its arguments, so help is printed even if the others are wrong
  // or the book is absent.
  if (AsksForHelp(rest)) {
    streams.out << command->help;
    return Finished(streams, "glimbook " + std::string(command->name) + ": ", 0);
  }
  return RunCommandReportingErrors(*command, rest, streams);
}

}  // namespace glimwork::glimbook
