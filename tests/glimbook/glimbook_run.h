#pragma once

#include <set>
#include <string>
#include <vector>

namespace glimwork::testing {

// What a run of the built glimbook program left.
struct GlimbookRun {
  int status = -1;  // the exit status, or 128 + N when killed by signal N
  std::string out;
  std::string err;
  double wallSeconds = 0;  // from its start to its end
  double cpuSeconds = 0;   // its user and system time
};

// Runs the built program in `directory` with the arguments, `input` as its
// standard input and `environment` ("NAME=VALUE") added to its environment.
// For the tests, and for the benchmarks of whole runs.
GlimbookRun RunGlimbookIn(const std::string& directory, const std::vector<std::string>& arguments,
                          const std::string& input = "",
                          const std::vector<std::string>& environment = {});

// The same for any command (its program found on PATH), such as prlimit or
// strace running the built program (kGlimbook). Standard output goes to the
// file `output` when one is named (a device, say), else into `out`.
GlimbookRun RunCommandIn(const std::string& directory, const std::vector<std::string>& command,
                         const std::string& input = "",
                         const std::vector<std::string>& environment = {},
                         const std::string& output = "");

inline constexpr const char* kGlimbook = GLIMBOOK_BINARY;

// The names in a directory, to see what a run left there.
std::set<std::string> FileNames(const std::string& directory);

// The standard output of a shell command, such as one of poppler's tools.
std::string ShellOutput(const std::string& command);

// A PDF's text as pdftotext lays it out, and one field of what pdfinfo
// tells of it ("" when it tells none).
std::string PdfText(const std::string& pdf);
std::string PdfInfo(const std::string& pdf, const std::string& field);

}  // namespace glimwork::testing
