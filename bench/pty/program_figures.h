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
  // Shows once the first screen is up, on `firstScreenRow` (0: any row;
  // below 0: counted from the bottom, -1 the last). Looking at one row
  // keeps the meter's own time out of the figure.
  std::string firstScreenText;
  int firstScreenRow = 0;
  std::string fromFirstScreenToEditing;  // keys; may be empty
  std::string backspace = "\x7f";
  std::string home = "\x1bOH";  // what the terminal sends in keypad mode
  std::string end = "\x1bOF";
  std::string enter = "\r";
  std::string quit;  // keys that end the program
  // Keys that open the program's help and leave it again; empty: not measured.
  std::string help, leaveHelp;
};

struct MeasureOptions {
  int rows = 25, cols = 80;
  int startRuns = 9;      // start-up is the median of this many starts
  int lineKeys = 20;      // characters typed at the end of a line, and mid-line
  int cpuKeyPairs = 500;  // a character and a Backspace each
  int syscallKeyPairs = 100;
  int largeRows = 200, largeCols = 300;  // a window far larger than the picture
};

// What one program costs in the terminal. Nothing where it could not be
// measured.
struct ProgramFigures {
  std::optional<double> bytesPerCharAtLineEnd;
  std::optional<double> bytesPerCharMidLine;
  std::optional<double> cpuSecondsPerKey;
  bool cpuFromScheduler = false;               // else from clock ticks
  std::optional<double> cpuTickSecondsPerKey;  // from clock ticks in any case
  std::optional<double> syscallsPerKey;
  std::optional<double> startSeconds;     // from fork to the first screen
  std::optional<double> startCpuSeconds;  // CPU used by then
  std::optional<long> startPeakKiB;       // memory by then
  // The same in the large window.
  std::optional<double> largeStartSeconds, largeStartCpuSeconds;
  std::optional<long> largeStartPeakKiB;
  std::optional<long> peakResidentKiB;
  std::optional<std::size_t> bytesForKeyAfterResize;  // the first key after one
  std::optional<double> helpBytesPerChangedCell;      // to the help and back
  // CPU of a whole run ended by a hang-up at the first screen.
  std::optional<double> hangUpRunCpuSeconds;
  std::string failure;  // what went wrong, if something did
};

ProgramFigures MeasureProgram(const MeasuredProgram& program, const MeasureOptions& options);

// Only what depends on how the program was linked: start-up, memory, the
// cost of a run that ends by a hang-up.
ProgramFigures MeasureStartAndEnd(const MeasuredProgram& program, const MeasureOptions& options);

}  // namespace glimwork::bench
