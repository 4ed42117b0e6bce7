#pragma once

#include <cstring>
#include <optional>
#include <ostream>
#include <string>

#include "book/failure.h"

namespace glimwork {

// For gtest's messages, found beside the type.
inline void PrintTo(const Failure& failure, std::ostream* os) {
  *os << "{" << failure.error << ", \"" << failure.cause << "\"}";
}

namespace testing {

// A failure as a test compares it, or a child process tells it back: its
// error's name and its cause ("EACCES: Permission denied", "0: Link not
// followed"); empty for none.
inline std::string FailureText(const std::optional<Failure>& failure) {
  if (!failure) return "";
  const char* name = failure->error == 0 ? nullptr : strerrorname_np(failure->error);
  return (name != nullptr ? std::string(name) : std::to_string(failure->error)) + ": " +
         failure->cause;
}

}  // namespace testing
}  // namespace glimwork
