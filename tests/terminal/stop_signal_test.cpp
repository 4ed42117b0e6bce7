// Every signal that would end the program is a stop: the changed book goes
// to STORY.SAV, the terminal is given back, the status is 128 + the signal,
// also when the signal comes during a hardcopy or at the title screen. A
// signal during the save at Escape waits for the save to finish.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "base/ending_signals.h"
#include "book/puzzle_file.h"
#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

using ::glimwork::testing::ReadWholeFile;

// The name standard error gives a signal: the kernel's name, and the
// real-time ones counted from SIGRTMIN.
std::string NameOf(int signal) {
  static const std::map<int, std::string> kNames = {
      {SIGHUP, "SIGHUP"},   {SIGINT, "SIGINT"},       {SIGQUIT, "SIGQUIT"},
      {SIGTRAP, "SIGTRAP"}, {SIGUSR1, "SIGUSR1"},     {SIGUSR2, "SIGUSR2"},
      {SIGALRM, "SIGALRM"}, {SIGTERM, "SIGTERM"},     {SIGSTKFLT, "SIGSTKFLT"},
      {SIGXCPU, "SIGXCPU"}, {SIGVTALRM, "SIGVTALRM"}, {SIGPROF, "SIGPROF"},
      {SIGIO, "SIGPOLL"},   {SIGPWR, "SIGPWR"},       {SIGSYS, "SIGSYS"}};
  if (signal == SIGRTMIN) return "SIGRTMIN";
  if (signal > SIGRTMIN && signal <= SIGRTMAX) {
    return "SIGRTMIN+" + std::to_string(signal - SIGRTMIN);
  }
  const auto named = kNames.find(signal);
  return named != kNames.end() ? named->second : "Unnamed" + std::to_string(signal);
}

class StopSignals : public TerminalTest {
 protected:
  PtySession& StartCatchingErrors(SessionOptions options) {
    options.stderrPath = errPath_;
    session = std::make_unique<PtySession>(options);
    return *session;
  }
  void TearDown() override { std::filesystem::remove(errPath_); }
  std::string Errors() const { return ReadWholeFile(errPath_).value_or(""); }

 private:
  std::string errPath_ = dir.path() + ".err";
};

class EverySignal : public StopSignals, public ::testing::WithParamInterface<int> {};

TEST_P(EverySignal, KeepsTheChangedBookAndEndsWithItsStatus) {
  PtySession& s = StartCatchingErrors(ProgramOptions(dir.path(), {"story"}));
  ASSERT_TRUE(PassTitleIfShown(s));
  TypeText("kept");
  Settle();
  s.Signal(GetParam());
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->exited) << "killed by signal " << exit->signal;
  EXPECT_EQ(exit->exitCode, 128 + GetParam());
  EXPECT_EQ(ReadWholeFile(dir / "STORY.SAV").value_or("").substr(0, 4), "KEPT");
  EXPECT_EQ(Errors(),
            "glimwork: stopped by " + NameOf(GetParam()) + ": the book was saved to 'STORY.SAV'\n");
  ExpectTerminalRestored(s);
}

// Each signal of the one list both programs use.
INSTANTIATE_TEST_SUITE_P(Signals, EverySignal, ::testing::ValuesIn(EndingSignals()),
                         [](const auto& info) {
                           std::string name = NameOf(info.param);
                           std::erase(name, '+');
                           return name;
                         });

// The editor under strace, which sends `signal` at the first flush to the
// disk: the save of the book at Escape, between writing the new file and
// putting it in place. strace runs beside it (-D), so the program keeps the
// session's process.
SessionOptions WithSignalAtTheFlush(const std::string& directory, int signal) {
  SessionOptions options =
      ProgramOptions(directory, {"-D", "-o", "/dev/null", "-e", "trace=fsync", "-e",
                                 "inject=fsync:signal=" + std::to_string(signal) + ":when=1",
                                 GLIMWORK_BINARY, "story"});
  options.program = "/usr/bin/strace";
  // The leak checker of a sanitizer build cannot run under a tracer.
  options.env["ASAN_OPTIONS"] = "detect_leaks=0";
  return options;
}

class SaveAtEscape : public StopSignals, public ::testing::WithParamInterface<int> {};

// A stop that comes while the book is saved at Escape waits for the save,
// which the program then ends as it would have: the book whole, no
// temporary file, no lock file, no emergency copy.
TEST_P(SaveAtEscape, IsFinishedWhateverSignalComesDuringIt) {
  if (system("command -v strace >/dev/null") != 0) GTEST_SKIP() << "strace is not installed";
  PtySession& s = StartCatchingErrors(WithSignalAtTheFlush(dir.path(), GetParam()));
  ASSERT_TRUE(PassTitleIfShown(s)) << s.Text() << Errors();
  TypeText("kept");
  Settle();
  s.SendNow("\x1b");
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->exited) << "killed by signal " << exit->signal;
  EXPECT_EQ(exit->exitCode, 0) << Errors();
  EXPECT_EQ(Errors(), "");
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    files.insert(entry.path().filename());
  }
  EXPECT_EQ(files, (std::set<std::string>{"STORY.DAT", "glimwork.cfg"}));
  const std::string saved = ReadWholeFile(dir / "STORY.DAT").value_or("");
  EXPECT_EQ(saved.substr(0, 4), "KEPT");
  PuzzleBook book;
  EXPECT_NO_THROW(ReadPuzzleFile(saved, book));
}

INSTANTIATE_TEST_SUITE_P(Signals, SaveAtEscape, ::testing::ValuesIn(EndingSignals()),
                         [](const auto& info) {
                           std::string name = NameOf(info.param);
                           std::erase(name, '+');
                           return name;
                         });

TEST_F(StopSignals, ASignalAtTheTitleScreenEndsTheProgramAndWritesNothing) {
  PtySession& s = StartCatchingErrors(ProgramOptions(dir.path(), {"story"}));
  ASSERT_TRUE(s.WaitUntilWaiting());
  ASSERT_NE(s.Row(9).find("G L I M B O"), std::string::npos) << s.Text();
  s.Signal(SIGUSR2);
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->exited);
  EXPECT_EQ(exit->exitCode, 128 + SIGUSR2);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  ExpectTerminalRestored(s);
}

// The printer is the build's device file; in a mount namespace of its own
// the program finds there a FIFO that this test reads, or leaves full.
SessionOptions WithFifoPrinter(const std::string& directory, const std::string& fifo) {
  const std::string script =
      "mount -t tmpfs -o mode=755 none /dev && mknod -m 666 /dev/null c 1 3 &&"
      " ln -s '" +
      fifo + "' '" GLIMWORK_PRINTER_DEVICE "' && exec '" + GLIMWORK_BINARY + "' story";
  SessionOptions options =
      ProgramOptions(directory, {"-m", "--propagation", "private", "/bin/sh", "-c", script});
  options.program = "/usr/bin/unshare";
  return options;
}

bool MountNamespacesWork() {
  return system("unshare -m --propagation private mount -t tmpfs none /mnt 2>/dev/null") == 0;
}

// The editor in a mount namespace whose printer is a FIFO that holds all
// but 200 bytes (two lines and a part of the third): a hardcopy started
// there soon waits for a printer that is not ready.
class StalledPrinter : public StopSignals {
 protected:
  void SetUp() override {
    if (std::string(GLIMWORK_PRINTER_DEVICE).rfind("/dev/", 0) != 0 || !MountNamespacesWork()) {
      GTEST_SKIP() << "no mount namespace can be made here";
    }
  }

  // Types "printed", presses Ctrl-F2 and returns once the printer is full.
  void PrintUntilThePrinterIsFull() {
    const std::string fifo = dir / "printer";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    filler = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_GE(filler, 0);
    capacity = fcntl(filler, F_SETPIPE_SZ, 4096);
    ASSERT_GT(capacity, 200);
    fill = std::string(capacity - 200, 'f');
    ASSERT_EQ(write(filler, fill.data(), fill.size()), static_cast<ssize_t>(fill.size()));

    PtySession& s = StartCatchingErrors(WithFifoPrinter(dir.path(), fifo));
    ASSERT_TRUE(PassTitleIfShown(s)) << s.Text() << Errors();
    TypeText("printed");
    Settle();
    s.SendNow("\x1b[1;5Q");  // Ctrl-F2: the solution in normal size
    ASSERT_TRUE(s.WaitForText("**PRINTING**")) << s.Text();
    for (int waiting = 0; waiting < capacity;) {
      ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the printer never filled up";
      ASSERT_EQ(ioctl(reader, FIONREAD, &waiting), 0);
      s.Pump(std::chrono::milliseconds(5));
    }
  }

  int reader = -1;
  int filler = -1;
  int capacity = 0;
  std::string fill;  // what the printer held before the hardcopy
  const std::chrono::steady_clock::time_point giveUp =
      std::chrono::steady_clock::now() + std::chrono::seconds(15);
};

// A printer that takes the first bytes of the page, then is not ready: a
// stop ends the wait, the rest of the page is never sent, and the program
// stops as at any other time.
TEST_F(StalledPrinter, ASignalDuringAHardcopyAbandonsItAtOnce) {
  ASSERT_NO_FATAL_FAILURE(PrintUntilThePrinterIsFull());
  PtySession& s = *session;
  s.Signal(SIGTERM);
  // From here the printer would take all: what comes is what was sent after
  // the signal.
  close(filler);
  std::string received;
  for (;;) {
    char buffer[4096];
    const ssize_t n = read(reader, buffer, sizeof buffer);
    if (n > 0) {
      received.append(buffer, n);
    } else if (n == 0) {
      break;  // the program has closed the printer
    } else {
      ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the printer was never closed";
      s.Pump(std::chrono::milliseconds(5));
    }
  }
  close(reader);
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->exited);
  EXPECT_EQ(exit->exitCode, 128 + SIGTERM);
  EXPECT_EQ(received.size(), static_cast<std::size_t>(capacity)) << "nothing more was sent";
  EXPECT_EQ(received.substr(fill.size(), 3), " **");
  EXPECT_EQ(ReadWholeFile(dir / "STORY.SAV").value_or("").substr(0, 7), "PRINTED");
  EXPECT_EQ(Errors(), "glimwork: stopped by SIGTERM: the book was saved to 'STORY.SAV'\n");
  ExpectTerminalRestored(s);
}

// Keys typed in one burst while a hardcopy waits for a printer that is not
// ready came after the key that started it: the whole burst is dropped,
// not only its first key.
TEST_F(StalledPrinter, ABurstTypedWhileTheHardcopyWaitsIsDropped) {
  ASSERT_NO_FATAL_FAILURE(PrintUntilThePrinterIsFull());
  PtySession& s = *session;
  s.SendNow("xyz");  // one burst while the printer is not ready
  // The printer holds the hardcopy at least this long: longer than a
  // command so short that no key could have been typed during it, after
  // which the program does not look for typed keys.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  close(filler);
  // The printer takes all now, until the hardcopy is done and the program
  // has read the burst and waits for the next key.
  while (s.UnreadInput() != 0 || !BlockedOnInput(s.pid())) {
    ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the hardcopy never ended";
    char buffer[4096];
    while (read(reader, buffer, sizeof buffer) > 0) {
    }
    s.Pump(std::chrono::milliseconds(5));
  }
  close(reader);
  Settle();
  TypeText("b");
  Type("\x1b");
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->exitCode, 0) << Errors();
  EXPECT_EQ(ReadWholeFile(dir / "STORY.DAT").value_or("").substr(0, 12), "PRINTEDB    ");
}

}  // namespace
}  // namespace glimwork::terminal_test
