#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace glimwork::glimbook {

class DescriptorOutput;

// The streams a command works with; the real ones in the program, string
// streams in tests.
struct CommandStreams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  // What `out` writes to in the program, which keeps the cause of a failed
  // write; none in tests.
  const DescriptorOutput* outDevice = nullptr;
};

// Runs a command on its arguments (those after its name). Returns the exit
// status; throws UsageError or CommandFailure to end with one line of error.
using RunCommand = int (*)(const std::vector<std::string>& arguments, CommandStreams& streams);

struct Subcommand {
  std::string_view name;
  std::string_view summary;  // one line for `glimbook --help`
  std::string_view help;     // the whole text of `glimbook NAME --help`
  RunCommand run;
};

// Writes "glimbook: warning: TEXT" to the error stream.
void Warn(CommandStreams& streams, const std::string& text);

// Flushes standard output. Empty when all that was written reached it, else
// the cause in the system's words ("Broken pipe", "No space left on device").
std::string OutputFailure(CommandStreams& streams);

}  // namespace glimwork::glimbook
