#include "console/tty_terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "console/escape_delay.h"
#include "console/locale_encoding.h"
#include "console/terminal_modes.h"
#include "console/terminal_signals.h"

namespace glimwork {

namespace {

bool g_active = false;

// The terminal's type, once it is certain that no other object drives it.
std::string ClaimTerminalType() {
  if (g_active) throw std::logic_error("the terminal is already in use");
  const char* type = std::getenv("TERM");
  return type != nullptr ? type : "";
}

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

// Nothing but blanks on one background and no cursor: what the program
// shows just before it ends.
bool IsBlankPicture(const PcScreen& screen) {
  if (screen.cursorVisible()) return false;
  const int bg = screen.at(1, 1).bg;
  for (int row = 1; row <= PcScreen::kRows; ++row) {
    for (int col = 1; col <= screen.width(); ++col) {
      const Cell& cell = screen.at(row, col);
      if ((cell.ch != ' ' && cell.ch != 0) || cell.bg != bg) return false;
    }
  }
  return true;
}

// Keys typed while a command ran are dropped. A command that ends this soon
// after its key came in leaves no time to type another (a key's repeat
// comes some 30 ms apart), so the look for them, a system call, is spared;
// after a longer one (a hardcopy, a cipher, a slow terminal) it is made.
constexpr auto kTypingAheadTakesAtLeast = std::chrono::milliseconds(20);

constexpr short kInputGone = POLLHUP | POLLERR | POLLNVAL;

}  // namespace

TtyTerminal::TtyTerminal()
    : terminal_(LoadTerminalDescription(ClaimTerminalType())),
      escapeDelay_(EscapeDelayMilliseconds(std::getenv("ESCDELAY"))) {
  try {
    haveModes_ = tcgetattr(STDIN_FILENO, &foundModes_) == 0;
    terminal_signals::Install();
    terminal_signals::SetCrashRestore({}, haveModes_ ? &foundModes_ : nullptr);
    if (haveModes_) {
      const termios raw = RawModes(foundModes_);
      tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
    }
    window_.utf8 =
        LocaleIsUtf8(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
    window_.colours = terminal_.colours;
    window_.lastCellSafe = terminal_.lastCellSafe;
    window_.columnMoves = terminal_.columnMoves;
    window_.clearsInColour = terminal_.clearsInColour;
    window_.erasesCharacters = terminal_.erasesCharacters && terminal_.clearsInColour;
    TakeWindowSize();
    active_ = true;
    g_active = true;
    terminal_signals::SetCrashRestore(ResetBytes(), haveModes_ ? &foundModes_ : nullptr);
    pending_ = terminal_.enterScreen + terminal_.keypadOn + terminal_.pasteOn;
  } catch (...) {
    if (haveModes_) tcsetattr(STDIN_FILENO, TCSADRAIN, &foundModes_);
    terminal_signals::ClearCrashRestore();
    terminal_signals::Remove();
    ReleaseTerminalDescription();
    throw;
  }
}

TtyTerminal::~TtyTerminal() {
  Restore();
}

// What undoes the modes the terminal was put in: attributes off, the cursor
// shown, keypad normal, pasting unmarked, the main screen.
std::string TtyTerminal::ResetBytes() const {
  const std::string look =
      terminal_.resetLook.empty() ? ScreenWriter::kResetLook : terminal_.resetLook;
  return look + terminal_.showCursor + terminal_.keypadOff + terminal_.pasteOff +
         terminal_.leaveScreen;
}

void TtyTerminal::Restore() {
  if (!active_) return;
  active_ = false;
  // A blank picture just before the main screen comes back is never seen.
  std::string bytes =
      pendingIsBlankPicture_ && !terminal_.leaveScreen.empty() ? std::string() : pending_;
  WriteToTerminal(bytes + ResetBytes());
  // What is still waiting to be read would otherwise go to the shell.
  if (haveModes_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &foundModes_);
  terminal_signals::ClearCrashRestore();
  terminal_signals::Remove();
  ReleaseTerminalDescription();
  g_active = false;
}

WindowSize TtyTerminal::Size() {
  return {window_.rows, window_.cols};
}

void TtyTerminal::TakeWindowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    window_.rows = size.ws_row;
    window_.cols = size.ws_col;
  }
}

void TtyTerminal::Send(const std::string& bytes) {
  pending_ += bytes;
  pendingIsBlankPicture_ = false;
  WriteToTerminal(pending_);
  pending_.clear();
}

void TtyTerminal::Present(const PcScreen& screen) {
  if (!active_) return;
  const ScreenWriter::Output output = writer_.Update(screen, window_);
  std::string bytes;
  // The cursor is hidden before the picture changes under it and shown once
  // it stands where it belongs.
  const int shown = output.cursorRow != 0;
  if (!shown && cursorShown_ != 0) bytes += terminal_.hideCursor;
  bytes += output.bytes;
  if (shown && cursorShown_ != 1) bytes += terminal_.showCursor;
  cursorShown_ = shown;
  if (bytes.empty()) return;
  if (IsBlankPicture(screen)) {
    // Held back until something follows it: the program may be ending.
    pending_ += bytes;
    pendingIsBlankPicture_ = true;
    return;
  }
  Send(bytes);
}

// The window has a new size: the program lays its picture out for it, and
// the next picture is drawn whole, once.
void TtyTerminal::TakeNewSize() {
  TakeWindowSize();
  writer_.Invalidate();
}

void TtyTerminal::ThrowIfStopped() const {
  if (const int signal = terminal_signals::PendingStop(); signal != 0) {
    throw InputEnded{"stopped by " + SignalName(signal), signal};
  }
}

TtyTerminal::Wait TtyTerminal::WaitForInput(int milliseconds) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {terminal_signals::WakeDescriptor(), POLLIN, 0}};
  const int ready = poll(fds, 2, milliseconds);
  if (ready < 0 && errno == EINTR) return Wait::Signal;
  if (ready < 0) {
    throw InputEnded{std::string("the terminal cannot be read: ") + std::strerror(errno), 0};
  }
  if (ready == 0) return Wait::TimedOut;
  if (fds[1].revents != 0) {
    terminal_signals::DrainWake();
    return Wait::Signal;
  }
  hungUp_ = (fds[0].revents & kInputGone) != 0;
  return Wait::Input;
}

bool TtyTerminal::InputWaiting() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, 0) <= 0) return false;
  hungUp_ = (input.revents & kInputGone) != 0;
  return true;
}

// One read of whatever the terminal has, for the decoder.
void TtyTerminal::ReadWaiting() {
  char buffer[4096];
  const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n > 0) {
    // The decoder's tables are made when the first bytes come, not before
    // the first picture.
    if (!decoder_) {
      decoder_.emplace(FamilyOfTerminal(terminal_.type), LoadedKeyStrings(KeyCapabilityNames()));
    }
    decoder_->Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    lastRead_ = std::chrono::steady_clock::now();
    readSinceKey_ = true;
    return;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (n == 0 && !hungUp_) throw InputEnded{"end of input", 0};
  if (n < 0 && errno != EIO) {
    throw InputEnded{std::string("the terminal cannot be read: ") + std::strerror(errno), 0};
  }
  throw InputEnded{"the terminal has hung up", 0};
}

DecodedKey TtyTerminal::ReadKey(bool wait) {
  if (!active_) throw InputEnded{"the terminal has been given back", 0};
  if (wait && !pending_.empty()) Send({});
  for (;;) {
    ThrowIfStopped();
    // However many resizes came since the last read, they are told once.
    if (terminal_signals::TakeResize()) {
      TakeNewSize();
      return {kWindowChanged};
    }
    if (auto key = decoder_ ? decoder_->Next(false) : std::nullopt) {
      key->withPrevious = !readSinceKey_;
      readSinceKey_ = false;
      return *key;
    }
    Wait waited = Wait::Signal;
    if (decoder_ && decoder_->HasPending()) {
      // Bytes that may still grow into a key's sequence wait for the rest as
      // long as the escape delay, then count as they are; so also when they
      // were typed ahead, for the whole key to be dropped.
      waited = WaitForInput(escapeDelay_);
      if (waited == Wait::TimedOut) {
        if (auto key = decoder_->Next(true)) {
          readSinceKey_ = false;
          return *key;
        }
        continue;
      }
    } else if (!wait) {
      if (std::chrono::steady_clock::now() - lastRead_ < kTypingAheadTakesAtLeast) return {};
      if (!InputWaiting()) return {};
      waited = Wait::Input;
    } else {
      waited = WaitForInput(-1);
    }
    if (waited == Wait::Input) ReadWaiting();
  }
}

}  // namespace glimwork
