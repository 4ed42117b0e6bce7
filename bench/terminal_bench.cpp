// The terminal backend's share of a typed key: the terminal bringing a real
// terminal (a pseudo-terminal whose other end is drained) up to date with a
// picture that differs from the last in one cell and the cursor position.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "bench_app.h"
#include "console/tty_terminal.h"
#include "editor/edit_loop.h"

namespace glimwork::bench {
namespace {

// For the life of this object standard input and output are the slave side
// of a fresh 25-row, 80-column pseudo-terminal of type xterm-256color, and
// everything written to it is read away and counted.
class BorrowedTerminal {
 public:
  BorrowedTerminal() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) return;
    if (const char* type = std::getenv("TERM")) oldType_ = type;
    setenv("TERM", "xterm-256color", 1);
    std::fflush(stdout);
    savedIn_ = dup(STDIN_FILENO);
    savedOut_ = dup(STDOUT_FILENO);
    dup2(slave_, STDIN_FILENO);
    dup2(slave_, STDOUT_FILENO);
    drain_ = std::thread([this] {
      char buffer[4096];
      ssize_t n;
      while ((n = read(master_, buffer, sizeof buffer)) > 0) received_ += n;
    });
    ready_ = true;
  }
  ~BorrowedTerminal() {
    if (!ready_) return;
    std::fflush(stdout);
    dup2(savedIn_, STDIN_FILENO);
    dup2(savedOut_, STDOUT_FILENO);
    close(savedIn_);
    close(savedOut_);
    close(slave_);  // the drain's read now ends
    drain_.join();
    close(master_);
    if (oldType_) {
      setenv("TERM", oldType_->c_str(), 1);
    } else {
      unsetenv("TERM");
    }
  }
  bool ready() const { return ready_; }
  // The bytes read so far, once the terminal has taken all that was written.
  long long Received() {
    std::fflush(stdout);
    tcdrain(STDOUT_FILENO);
    for (int waiting = 1, tries = 0; waiting > 0 && tries < 1000; ++tries) {
      if (ioctl(master_, FIONREAD, &waiting) != 0) break;
      if (waiting > 0) std::this_thread::yield();
    }
    return received_;
  }

 private:
  int master_ = -1, slave_ = -1, savedIn_ = -1, savedOut_ = -1;
  bool ready_ = false;
  std::optional<std::string> oldType_;
  std::thread drain_;
  std::atomic<long long> received_{0};
};

// The editor's screen just before and just after one character typed at the
// end of a line's text on a page being edited, with the cursor shown where
// the key loop shows it.
std::pair<PcScreen, PcScreen> ScreensAroundTypedKey() {
  BenchApp bench;
  App& app = bench.app;
  FillBook(app);
  auto showCursor = [&] { app.console.MoveCursor(app.edit.CursorRow, app.edit.CursorCol, true); };
  // The page's cipher goes with the first change; this key is not the one.
  RunKeyCommand(app, CharKey(key::Backspace));
  RunKeyCommand(app, ExtendedKey(scan::End));
  showCursor();
  const PcScreen before = app.console.screen();
  RunKeyCommand(app, CharKey('x'));
  showCursor();
  return {before, app.console.screen()};
}

void BM_TerminalUpdateAfterTypedKey(benchmark::State& state) {
  const auto [before, after] = ScreensAroundTypedKey();
  BorrowedTerminal pty;
  if (!pty.ready()) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  long long bytes = 0;
  {
    TtyTerminal terminal;
    terminal.Present(before);
    const long long start = pty.Received();
    bool typed = false;
    for (auto _ : state) {
      typed = !typed;
      terminal.Present(typed ? after : before);
    }
    bytes = pty.Received() - start;
  }
  state.counters["bytes_per_update"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TerminalUpdateAfterTypedKey);

}  // namespace
}  // namespace glimwork::bench
