#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glimwork::bench {

// A full-screen program to be measured in a pseudo-terminal, and the keys
// that drive it there.
struct MeasuredProgram {
  std::string name;
  std::string path;
  std::vector<std::string> args;
  // Shows once the first screen is up, on `firstScreenRow` (0: any row).
  std::string firstScreenText;
  int firstScreenRow = 0;
  std::string fromFirstScreenToEditing;  // keys; may be empty
  std::string backspace = "\x7f";
  std::string home = "\x1bOH";  // what the terminal sends in keypad mode
  std::string enter = "\r";
  std::string quit;  // keys that end the program
};

struct MeasureOptions {
  int rows = 25, cols = 80;
  int startRuns = 9;      // start-up is the median of this many starts
  int lineKeys = 20;      // characters typed at the end of a line, and mid-line
  int cpuKeyPairs = 500;  // a character and a Backspace each
};

// What one program costs in the terminal. Nothing where it could not be
// measured.
struct ProgramFigures {
  std::optional<double> bytesPerCharAtLineEnd;
  std::optional<double> bytesPerCharMidLine;
  std::optional<double> cpuSecondsPerKey;
  bool cpuFromScheduler = false;               // else from clock ticks
  std::optional<double> cpuTickSecondsPerKey;  // from clock ticks in any case
  std::optional<double> startSeconds;
  std::optional<long> peakResidentKiB;
  std::string failure;  // what went wrong, if something did
};

ProgramFigures MeasureProgram(const MeasuredProgram& program, const MeasureOptions& options);

}  // namespace glimwork::bench
