#pragma once

#include <stdexcept>
#include <string>

namespace glimwork::glimbook {

// A command line that cannot be used: told in one line, exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A command that could not do its work: told in one line, exit status 1.
struct CommandFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A command that did its work but could not write all of its report or
// document on standard output: told in one line, exit status 2, whatever
// the command's own status would have been.
struct OutputFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitOutputFailed = 2;

}  // namespace glimwork::glimbook
