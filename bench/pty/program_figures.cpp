#include "program_figures.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <memory>

#include "proc_figures.h"
#include "pty_session.h"
#include "support/temp_dir.h"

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
  if (program.firstScreenRow > 0) {
    return session.Row(program.firstScreenRow).find(program.firstScreenText) != std::string::npos;
  }
  return session.Text().find(program.firstScreenText) != std::string::npos;
}

// Seconds from the start of the program to its first screen.
std::optional<double> TimeToFirstScreen(const MeasuredProgram& program,
                                        const MeasureOptions& options) {
  testing::TempDir directory;
  const auto start = Clock::now();
  const auto session = Start(program, options, directory.path());
  const auto deadline = start + milliseconds(15000);
  while (!FirstScreenShown(*session, program)) {
    if (Clock::now() > deadline) return std::nullopt;
    session->Pump(milliseconds(10));
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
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
    const std::optional<std::size_t> sent = TypeKey(session, std::string(1, 'a' + i % 26));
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

}  // namespace

ProgramFigures MeasureProgram(const MeasuredProgram& program, const MeasureOptions& options) {
  ProgramFigures figures;
  std::vector<double> starts;
  for (int run = 0; run < options.startRuns; ++run) {
    if (const std::optional<double> seconds = TimeToFirstScreen(program, options)) {
      starts.push_back(*seconds);
    }
  }
  if (!starts.empty()) {
    std::sort(starts.begin(), starts.end());
    figures.startSeconds = starts[starts.size() / 2];
  }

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

  figures.peakResidentKiB = PeakResidentKiB(s.pid());
  if (s.Send(program.quit)) s.WaitForExit(milliseconds(5000));
  return figures;
}

}  // namespace glimwork::bench
