// Every signal that would end the program is a stop: the changed book goes
// to STORY.SAV, the terminal is given back, the status is 128 + the signal,
// also when the signal comes during a hardcopy or at the title screen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

using ::glimwork::testing::ReadWholeFile;

struct NamedSignal {
  int number;
  std::string name;  // as standard error tells it
};

std::vector<NamedSignal> StopSignals() {
  return {{SIGUSR1, "SIGUSR1"},     {SIGUSR2, "SIGUSR2"},     {SIGALRM, "SIGALRM"},
          {SIGVTALRM, "SIGVTALRM"}, {SIGPROF, "SIGPROF"},     {SIGXCPU, "SIGXCPU"},
          {SIGPWR, "SIGPWR"},       {SIGIO, "SIGPOLL"},       {SIGSYS, "SIGSYS"},
          {SIGTRAP, "SIGTRAP"},     {SIGSTKFLT, "SIGSTKFLT"}, {SIGRTMIN + 3, "SIGRTMIN+3"}};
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

class EverySignal : public StopSignals, public ::testing::WithParamInterface<NamedSignal> {};

TEST_P(EverySignal, KeepsTheChangedBookAndEndsWithItsStatus) {
  PtySession& s = StartCatchingErrors(ProgramOptions(dir.path(), {"story"}));
  ASSERT_TRUE(PassTitleIfShown(s));
  TypeText("kept");
  Settle();
  s.Signal(GetParam().number);
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->exited) << "killed by signal " << exit->signal;
  EXPECT_EQ(exit->exitCode, 128 + GetParam().number);
  EXPECT_EQ(ReadWholeFile(dir / "STORY.SAV").value_or("").substr(0, 4), "KEPT");
  EXPECT_EQ(Errors(),
            "glimwork: stopped by " + GetParam().name + ": the book was saved to 'STORY.SAV'\n");
  ExpectTerminalRestored(s);
}

INSTANTIATE_TEST_SUITE_P(Signals, EverySignal, ::testing::ValuesIn(StopSignals()),
                         [](const auto& info) {
                           std::string name = info.param.name;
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
