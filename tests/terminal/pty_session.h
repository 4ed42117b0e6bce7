#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vterm_screen.h"

namespace glimwork::terminal_test {

using std::chrono::milliseconds;

// How to start a program in a pseudo-terminal.
struct SessionOptions {
  std::string program;
  std::vector<std::string> args;  // after the program's name
  int rows = 25, cols = 40;
  std::string directory;  // the working directory; empty: this process's own
  // Set in the child's environment on top of this process's (without LINES
  // and COLUMNS); TERM is xterm-256color and LC_ALL C.UTF-8 unless set here.
  std::map<std::string, std::string> env;
  // Non-empty: the child's standard output or error goes to this file
  // instead of the terminal.
  std::string stdoutPath;
  std::string stderrPath;
};

// How the child ended.
struct ExitResult {
  int waitStatus = 0;
  bool exited = false;  // exited on its own: exitCode holds the status
  int exitCode = -1;
  int signal = 0;  // the signal that killed it
  rusage usage{};  // CPU time and peak memory of the child
};

// A program run in a pseudo-terminal whose output is read by a terminal
// emulator, so that a test sees the screen as a user would: characters,
// colours, blink, cursor. Keys are sent as a terminal sends them. The
// program's output is read only inside the calls of this class.
class PtySession {
 public:
  explicit PtySession(const SessionOptions& options);
  ~PtySession();  // kills the child if it still runs
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  pid_t pid() const { return pid_; }
  // Just before the program was forked.
  std::chrono::steady_clock::time_point startedAt() const { return startedAt_; }
  int rows() const { return screen_->rows(); }
  int cols() const { return screen_->cols(); }

  // Reads what the program has written, waiting up to `first` for the first
  // byte; returns the number of bytes read.
  std::size_t Pump(milliseconds first = milliseconds(0));
  // Waits until the program has read every byte sent, has been quiet for a
  // while and sleeps waiting for input without a time limit. False when it
  // ended or the time ran out.
  bool WaitUntilWaiting(milliseconds timeout = milliseconds(15000));
  // Sends bytes once the program waits for input, as typed keys arrive.
  [[nodiscard]] bool Send(const std::string& bytes, milliseconds timeout = milliseconds(15000));
  // Sends bytes at once, whatever the program is doing.
  void SendNow(const std::string& bytes);
  // Reads output until `text` shows anywhere on the screen.
  bool WaitForText(const std::string& text, milliseconds timeout = milliseconds(15000));

  // The screen, rows and columns counting from 1.
  std::string Row(int row) const { return screen_->Row(row); }  // UTF-8, one character a cell
  std::string Text() const { return screen_->Text(); }          // every row, one line each
  ScreenCell At(int row, int col) const { return screen_->At(row, col); }
  int cursorRow() const { return screen_->cursorRow(); }
  int cursorCol() const { return screen_->cursorCol(); }
  bool cursorVisible() const { return screen_->cursorVisible(); }
  bool altScreen() const { return screen_->altScreen(); }
  // Everything the program has written so far.
  const std::string& output() const { return output_; }

  // Changes the window size, as a terminal window being resized does.
  void Resize(int rows, int cols);
  void Signal(int signal);
  // Waits for the child to end, reading its output meanwhile.
  std::optional<ExitResult> WaitForExit(milliseconds timeout = milliseconds(15000));
  // Closes the terminal's side: the program sees its terminal hang up.
  void CloseMaster();
  // Bytes sent that the program has not read yet.
  std::size_t UnreadInput() const;
  // The terminal's modes now (as the program left them, once it ended),
  // and as they were before it started.
  termios Modes() const;
  const termios& initialModes() const { return initialModes_; }

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  int slave_ = -1;                     // the program's side, kept open to look at
  std::optional<VtermScreen> screen_;  // made once the program is forked
  std::string output_;
  std::optional<ExitResult> exit_;
  termios initialModes_{};
  std::chrono::steady_clock::time_point lastOutput_, lastInput_, startedAt_;
};

// The whole of /proc/<pid>/<name>, or nothing when it cannot be read.
std::optional<std::string> ReadProcFile(pid_t pid, const char* name);

// Whether the process sleeps in a call that waits for input without a time
// limit (read, poll, select and their kin): a program waiting for a key.
bool BlockedOnInput(pid_t pid);

// The result of a program run without a terminal.
struct PlainRun {
  ExitResult exit;
  std::string out, err;
};

// Runs a program with standard input from /dev/null and its output caught,
// in `directory`.
PlainRun RunWithoutTerminal(const std::string& program, const std::vector<std::string>& args,
                            const std::string& directory);

}  // namespace glimwork::terminal_test
