#include "console/curses_terminal.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "console/cp437.h"
#include "console/terminal_signals.h"

namespace glimwork {

namespace {

termios g_foundModes;
bool g_haveFoundModes = false;
bool g_active = false;

// A terminfo string without its padding ("$<5>"), or nothing.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string text;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    text += *p;
  }
  return text;
}

void RecordResetBytes() {
  const std::string reset =
      Capability("sgr0") + Capability("cnorm") + Capability("rmkx") + Capability("rmcup");
  terminal_signals::SetCrashRestore(reset, g_haveFoundModes ? &g_foundModes : nullptr);
}

constexpr short kInputGone = POLLHUP | POLLERR | POLLNVAL;

// Writes all of bytes to the terminal, waiting for room if it must.
void WriteToTerminal(const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data() + written, bytes.size() - written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EAGAIN) {
      pollfd output{STDOUT_FILENO, POLLOUT, 0};
      poll(&output, 1, 100);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return;  // the terminal has gone; the next key read finds out
    }
  }
}

}  // namespace

CursesTerminal::CursesTerminal() {
  if (g_active) throw std::logic_error("the terminal is already in use");
  g_haveFoundModes = tcgetattr(STDIN_FILENO, &g_foundModes) == 0;
  // Before curses starts, so that it leaves these signals to us.
  terminal_signals::Install();
  terminal_signals::SetCrashRestore({}, g_haveFoundModes ? &g_foundModes : nullptr);

  std::setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  const char* type = std::getenv("TERM");
  const std::string typeName = std::string("\"") + (type ? type : "") + "\"";
  const auto giveUp = [this](const std::string& why) {
    if (screen_ != nullptr) {
      endwin();
      delscreen(screen_);
      screen_ = nullptr;
    }
    terminal_signals::ClearCrashRestore();
    terminal_signals::Remove();
    throw std::runtime_error(why);
  };
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) giveUp("cannot drive a terminal of type " + typeName);
  set_term(screen_);
  if (Capability("cup").empty())
    giveUp("a terminal of type " + typeName + " cannot place the cursor");
  g_active = true;
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  // A lone Escape is told from the start of a key's sequence after 25 ms.
  set_escdelay(25);
  RegisterKeySequences();
  window_.colours = has_colors() ? std::clamp(tigetnum("colors"), 0, 256) : 0;
  window_.utf8 = utf8_;
  // Where writing the bottom-right cell would wrap or scroll, it is left out.
  window_.lastCellSafe = tigetflag("am") <= 0 || tigetflag("xenl") > 0;
  window_.columnMoves = !Capability("hpa").empty();
  window_.clearsInColour = tigetflag("bce") > 0;
  // Curses clears the screen on its first update; it happens now, before
  // the program's own output, and curses draws nothing after it.
  wrefresh(stdscr);
  if (type != nullptr && std::strncmp(type, "linux", 5) == 0) {
    keyStyle_ = FunctionKeyStyle::LinuxConsole;
  }
  RecordResetBytes();
}

CursesTerminal::~CursesTerminal() {
  Restore();
}

void CursesTerminal::Restore() {
  if (screen_ == nullptr) return;
  // Curses does not know the colours the writer left set.
  WriteToTerminal(ScreenWriter::kResetLook);
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  if (g_haveFoundModes) tcsetattr(STDIN_FILENO, TCSADRAIN, &g_foundModes);
  terminal_signals::ClearCrashRestore();
  terminal_signals::Remove();
  g_active = false;
}

void CursesTerminal::RegisterKeySequences() {
  for (const KeySequence& key : XtermKeySequences()) {
    // What the terminfo entry already knows stays as it says.
    if (key_defined(key.bytes.c_str()) == 0) define_key(key.bytes.c_str(), key.keyCode);
  }
}

WindowSize CursesTerminal::Size() {
  if (screen_ == nullptr) return {};
  return {LINES, COLS};
}

void CursesTerminal::ShowCursor(bool visible) {
  if (cursorShown_ == static_cast<int>(visible)) return;
  curs_set(visible ? 1 : 0);
  cursorShown_ = visible;
}

void CursesTerminal::Present(const PcScreen& screen) {
  if (screen_ == nullptr) return;
  window_.rows = LINES;
  window_.cols = COLS;
  const ScreenWriter::Output output = writer_.Update(screen, window_);
  // The cursor is hidden before the picture changes under it and shown once
  // it stands where it belongs.
  if (output.cursorRow == 0) ShowCursor(false);
  if (!output.bytes.empty()) WriteToTerminal(output.bytes);
  if (output.cursorRow != 0) ShowCursor(true);
}

// After curses has taken a new window size it clears the screen on its next
// update: that happens here, and the program is told, which lays its picture
// out for the window and has it drawn afresh.
void CursesTerminal::TakeNewSize() {
  wrefresh(stdscr);
  writer_.Invalidate();
  sizeChanged_ = true;
}

void CursesTerminal::ApplyPendingResize() {
  if (!terminal_signals::TakeResize()) return;
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS)) {
    resizeterm(size.ws_row, size.ws_col);
  }
  TakeNewSize();
}

void CursesTerminal::ThrowIfStopped() {
  if (const int signal = terminal_signals::PendingStop(); signal != 0) {
    throw InputEnded{"stopped by " + SignalName(signal), signal};
  }
}

// Readable with nothing to read, or hung up: the terminal has gone.
void CursesTerminal::ThrowIfInputEnded(short events) {
  int waiting = 0;
  if (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0) waiting = 0;
  if (waiting > 0) return;
  throw InputEnded{(events & kInputGone) != 0 ? "the terminal has hung up" : "end of input", 0};
}

// The next key curses has, decoded; gotKey false when none is there yet.
KeyText CursesTerminal::NextKey(bool& gotKey) {
  gotKey = false;
  wint_t code = 0;
  int status;
  status = wget_wch(stdscr, &code);
  nodelay(stdscr, TRUE);  // whatever the first read was, the rest only look
  while (status == KEY_CODE_YES && code == KEY_RESIZE) {
    // Curses has taken the new size itself.
    TakeNewSize();
    status = wget_wch(stdscr, &code);
  }
  if (status == ERR) return {};
  gotKey = true;
  const KeyText key = DecodeCursesKey({status == KEY_CODE_YES, static_cast<int>(code)}, keyStyle_);
  if (key == CharKey(key::Escape)) {
    // Escape with a key right behind it is an Alt combination, which the
    // PC keyboard reports with codes the program does not use.
    wint_t next = 0;
    if (wget_wch(stdscr, &next) != ERR) return kUnknownKey;
  }
  return key;
}

DecodedKey CursesTerminal::ReadKey(bool wait) {
  if (screen_ == nullptr) throw InputEnded{"the terminal has been given back", 0};
  bool bytesWaiting = false;  // the last poll said the terminal has bytes
  int emptyWakeUps = 0;
  for (;;) {
    ThrowIfStopped();
    ApplyPendingResize();
    if (sizeChanged_) {
      sizeChanged_ = false;
      return {kWindowChanged};
    }
    // When curses had nothing a moment ago and nothing has come since, a
    // waiting read goes straight to sleep instead of asking it again.
    if (!(wait && cursesHasNothing_)) {
      // With bytes known to be there, curses reads them without looking first.
      nodelay(stdscr, bytesWaiting ? FALSE : TRUE);
      bool gotKey = false;
      KeyText key = NextKey(gotKey);
      cursesHasNothing_ = !gotKey;
      if (gotKey) return {key};
      if (sizeChanged_) continue;
      // Readable again and again, yet nothing comes: the input has ended.
      if (bytesWaiting && ++emptyWakeUps >= 2) ThrowIfInputEnded(POLLIN);
    }
    if (!wait) return {};
    // Sleep until the terminal or a signal has news.
    pollfd input[2] = {{STDIN_FILENO, POLLIN, 0}, {terminal_signals::WakeDescriptor(), POLLIN, 0}};
    const int ready = poll(input, 2, -1);
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw InputEnded{std::string("the terminal cannot be read: ") + std::strerror(errno), 0};
    }
    if (input[1].revents != 0) terminal_signals::DrainWake();
    if ((input[0].revents & kInputGone) != 0) ThrowIfInputEnded(input[0].revents);
    bytesWaiting = (input[0].revents & POLLIN) != 0;
    if (bytesWaiting) cursesHasNothing_ = false;
  }
}

}  // namespace glimwork
