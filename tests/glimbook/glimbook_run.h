#pragma once

#include <string>
#include <vector>

namespace glimwork::testing {

// What a run of the built glimbook program left.
struct GlimbookRun {
  int status = -1;  // the exit status, or 128 + N when killed by signal N
  std::string out;
  std::string err;
};

// Runs the built program in `directory` with the arguments, `input` as its
// standard input.
GlimbookRun RunGlimbookIn(const std::string& directory, const std::vector<std::string>& arguments,
                          const std::string& input = "");

}  // namespace glimwork::testing
