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

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

}  // namespace glimwork::glimbook
