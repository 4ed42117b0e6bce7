#include "program_figures.h"

#include <stdlib.h>
#include <sys/time.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>

#include "proc_figures.h"
#include "pty_session.h"
#include "support/temp_dir.h"
#include "syscall_count.h"

namespace glimwork::bench {

namespace {

using std::chrono::milliseconds;
using terminal_test::PtySession;
using terminal_test::SessionOptions;
using Clock = std::chrono::steady_clock;

constexpr milliseconds kKeyTimeout(5000);

std::unique_ptr<PtySession> Start(const MeasuredProgram& program, const MeasureOptions& options,
                                  const std::string& directory) {
  SessionOptions session;
  session.program = program.path;
  session.args = program.args;
  session.rows = options.rows;
  session.cols = options.cols;
  session.directory = directory;
  session.env["HOME"] = directory;  // no start-up files of the user's
  return std::make_unique<PtySession>(session);
}

bool FirstScreenShown(const PtySession& session, const MeasuredProgram& program) {
  if (program.firstScreenRow != 0) {
    const int row = program.firstScreenRow > 0 ? program.firstScreenRow
                                               : session.rows() + 1 + program.firstScreenRow;
    return session.Row(row).find(program.firstScreenText) != std::string::npos;
  }
  return session.Text().find(program.firstScreenText) != std::string::npos;
}

struct StartFigures {
  double seconds = 0;
  std::optional<double> cpuSeconds;
  std::optional<long> peakKiB;
};

// From the fork of the program to its first screen, and what it had used
// by the time it waits for the first key.
std::optional<StartFigures> StartOnce(const MeasuredProgram& program, const MeasureOptions& options,
                                      int rows, int cols) {
  testing::TempDir directory;
  MeasureOptions window = options;
  window.rows = rows;
  window.cols = cols;
  const auto session = Start(program, window, directory.path());
  const auto deadline = session->startedAt() + milliseconds(15000);
  while (!FirstScreenShown(*session, program)) {
    if (Clock::now() > deadline) return std::nullopt;
    session->Pump(milliseconds(1));
  }
  StartFigures figures;
  figures.seconds = std::chrono::duration<double>(Clock::now() - session->startedAt()).count();
  // What it used until it waits for the first key.
  if (!session->WaitUntilWaiting()) return std::nullopt;
  if (const std::optional<CpuTime> cpu = CpuTimeOf(session->pid())) {
    figures.cpuSeconds = cpu->schedulerSeconds ? *cpu->schedulerSeconds : cpu->ticksSeconds;
  }
  figures.peakKiB = PeakResidentKiB(session->pid());
  return figures;
}

template <typename T>
std::optional<T> Median(std::vector<T> values) {
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The medians of several starts in a window of rows x cols.
void MeasureStarts(const MeasuredProgram& program, const MeasureOptions& options, int rows,
                   int cols, std::optional<double>& seconds, std::optional<double>& cpu,
                   std::optional<long>& peak) {
  std::vector<double> times, cpus;
  std::vector<long> peaks;
  for (int run = 0; run < options.startRuns; ++run) {
    const std::optional<StartFigures> start = StartOnce(program, options, rows, cols);
    if (!start) continue;
    times.push_back(start->seconds);
    if (start->cpuSeconds) cpus.push_back(*start->cpuSeconds);
    if (start->peakKiB) peaks.push_back(*start->peakKiB);
  }
  seconds = Median(times);
  cpu = Median(cpus);
  peak = Median(peaks);
}

// The CPU of a whole run that a hang-up ends at the first screen: in this
// program the first exception thrown.
std::optional<double> HangUpRunCpu(const MeasuredProgram& program, const MeasureOptions& options) {
  std::vector<double> cpus;
  for (int run = 0; run < options.startRuns; ++run) {
    testing::TempDir directory;
    const auto session = Start(program, options, directory.path());
    if (!session->WaitUntilWaiting()) continue;
    session->Signal(SIGHUP);
    const auto exit = session->WaitForExit(milliseconds(5000));
    if (!exit) continue;
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    cpus.push_back(seconds(exit->usage.ru_utime) + seconds(exit->usage.ru_stime));
  }
  return Median(cpus);
}

// Sends one key and waits until the program has answered it and sleeps
// waiting for the next. Returns the bytes it wrote meanwhile, or nothing
// when it did not settle in time.
std::optional<std::size_t> TypeKey(PtySession& session, const std::string& key) {
  const std::size_t before = session.output().size();
  session.SendNow(key);
  const auto deadline = Clock::now() + kKeyTimeout;
  // Until its answer arrives it may not even have woken up for the key.
  while (session.output().size() == before) {
    if (Clock::now() > deadline) return std::nullopt;
    session.Pump(milliseconds(1));
  }
  while (!terminal_test::BlockedOnInput(session.pid())) {
    if (Clock::now() > deadline) return std::nullopt;
    session.Pump();
  }
  session.Pump();
  return session.output().size() - before;
}

std::optional<double> BytesPerChar(PtySession& session, int keys) {
  std::size_t bytes = 0;
  for (int i = 0; i < keys; ++i) {
    const std::optional<std::size_t> sent = TypeKey(session, std::string(1, static_cast<char>('a' + i % 26)));
    if (!sent) return std::nullopt;
    bytes += *sent;
  }
  return static_cast<double>(bytes) / keys;
}

// Whether the screen shows the first `count` letters that BytesPerChar
// types, in either case.
bool ShowsTyped(const PtySession& session, int count) {
  std::string typed, screen = session.Text();
  for (int i = 0; i < count; ++i) typed += static_cast<char>('a' + i % 26);
  for (char& c : screen) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return screen.find(typed) != std::string::npos;
}

bool TypeAll(PtySession& session, const std::string& text) {
  for (char c : text) {
    if (!TypeKey(session, std::string(1, c))) return false;
  }
  return true;
}

// What the screen shows in every cell, text and colours, to count the cells
// a key changes.
std::vector<terminal_test::ScreenCell> Snapshot(const PtySession& session) {
  std::vector<terminal_test::ScreenCell> cells;
  for (int row = 1; row <= session.rows(); ++row) {
    for (int col = 1; col <= session.cols(); ++col) cells.push_back(session.At(row, col));
  }
  return cells;
}

std::size_t ChangedCells(const std::vector<terminal_test::ScreenCell>& a,
                         const std::vector<terminal_test::ScreenCell>& b) {
  std::size_t changed = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const auto& x = a[i];
    const auto& y = b[i];
    if (x.text != y.text || x.fg != y.fg || x.bg != y.bg || x.bold != y.bold ||
        x.blink != y.blink || x.reverse != y.reverse) {
      ++changed;
    }
  }
  return changed;
}

std::optional<double> HelpBytesPerChangedCell(PtySession& s, const MeasuredProgram& program) {
  if (program.help.empty()) return std::nullopt;
  const auto editing = Snapshot(s);
  const std::size_t before = s.output().size();
  if (!s.Send(program.help) || !s.WaitUntilWaiting()) return std::nullopt;
  const auto help = Snapshot(s);
  if (!s.Send(program.leaveHelp) || !s.WaitUntilWaiting()) return std::nullopt;
  const std::size_t cells = ChangedCells(editing, help) + ChangedCells(help, Snapshot(s));
  if (cells == 0) return std::nullopt;
  return static_cast<double>(s.output().size() - before) / static_cast<double>(cells);
}

// A character typed at the end of a line's text, where it costs one byte
// before the resize.
std::optional<std::size_t> BytesForKeyAfterResize(PtySession& s, const MeasuredProgram& program,
                                                  const MeasureOptions& options) {
  if (!TypeKey(s, program.end)) return std::nullopt;
  s.Resize(options.rows, options.cols + 20);
  if (!s.WaitUntilWaiting()) return std::nullopt;
  const std::optional<std::size_t> bytes = TypeKey(s, "q");
  s.Resize(options.rows, options.cols);
  if (!s.WaitUntilWaiting()) return std::nullopt;
  return bytes;
}

}  // namespace

ProgramFigures MeasureStartAndEnd(const MeasuredProgram& program, const MeasureOptions& options) {
  ProgramFigures figures;
  MeasureStarts(program, options, options.rows, options.cols, figures.startSeconds,
                figures.startCpuSeconds, figures.startPeakKiB);
  MeasureStarts(program, options, options.largeRows, options.largeCols, figures.largeStartSeconds,
                figures.largeStartCpuSeconds, figures.largeStartPeakKiB);
  figures.hangUpRunCpuSeconds = HangUpRunCpu(program, options);
  return figures;
}

ProgramFigures MeasureProgram(const MeasuredProgram& program, const MeasureOptions& options) {
  ProgramFigures figures = MeasureStartAndEnd(program, options);

  testing::TempDir directory;
  const auto session = Start(program, options, directory.path());
  PtySession& s = *session;
  auto fail = [&](const std::string& what) {
    figures.failure = what;
    return figures;
  };
  if (!s.WaitUntilWaiting()) return fail("never waited for a key");
  if (!program.fromFirstScreenToEditing.empty()) {
    if (!s.Send(program.fromFirstScreenToEditing) || !s.WaitUntilWaiting()) {
      return fail("did not get past its first screen");
    }
  }

  // On a fresh line each character goes where the cursor stands.
  figures.bytesPerCharAtLineEnd = BytesPerChar(s, options.lineKeys);
  if (!ShowsTyped(s, options.lineKeys)) return fail("does not show the characters typed");
  // With text after the cursor each character pushes it on.
  if (!TypeKey(s, program.enter) || !TypeAll(s, "0123456789") || !TypeKey(s, program.home)) {
    return fail("did not take the keys before the mid-line characters");
  }
  figures.bytesPerCharMidLine = BytesPerChar(s, options.lineKeys);

  const std::optional<CpuTime> before = CpuTimeOf(s.pid());
  for (int i = 0; i < options.cpuKeyPairs; ++i) {
    if (!TypeKey(s, "x") || !TypeKey(s, program.backspace)) return fail("stopped taking keys");
  }
  const std::optional<CpuTime> after = CpuTimeOf(s.pid());
  if (before && after) {
    const int keys = 2 * options.cpuKeyPairs;
    figures.cpuTickSecondsPerKey = (after->ticksSeconds - before->ticksSeconds) / keys;
    figures.cpuFromScheduler = before->schedulerSeconds && after->schedulerSeconds;
    figures.cpuSecondsPerKey = figures.cpuFromScheduler
                                   ? (*after->schedulerSeconds - *before->schedulerSeconds) / keys
                                   : *figures.cpuTickSecondsPerKey;
  }

  const int syscallKeys = 2 * options.syscallKeyPairs;
  const std::optional<long> calls = CountSystemCalls(s.pid(), [&] {
    for (int i = 0; i < options.syscallKeyPairs; ++i) {
      if (!TypeKey(s, "x") || !TypeKey(s, program.backspace)) return false;
    }
    return true;
  });
  // Attaching and leaving make a few calls of their own, counted without keys.
  const std::optional<long> overhead = CountSystemCalls(s.pid(), [] { return true; });
  if (calls && overhead) {
    figures.syscallsPerKey = static_cast<double>(*calls - *overhead) / syscallKeys;
  }
  figures.bytesForKeyAfterResize = BytesForKeyAfterResize(s, program, options);
  figures.helpBytesPerChangedCell = HelpBytesPerChangedCell(s, program);

  figures.peakResidentKiB = PeakResidentKiB(s.pid());
  if (s.Send(program.quit)) s.WaitForExit(milliseconds(5000));
  return figures;
}

}  // namespace glimwork::bench
