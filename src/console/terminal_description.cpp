#include "console/terminal_description.h"

#include <fcntl.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "console/terminal_signals.h"

namespace glimwork {

namespace {

// A terminfo string without its padding ("$<5>"), or nothing.
std::string StringCapability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string text;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      if (const char* end = std::strchr(p, '>')) {
        p = end;
        continue;
      }
    }
    text += *p;
  }
  return text;
}

bool Flag(const char* name) {
  return tigetflag(name) > 0;
}

// Bracketed paste is switched with the entry's own strings where it has
// them; most entries of the emulators that know the mode do not, and an
// emulator of that kind that does not know it ignores the request. The
// Linux console and the plain serial terminals are not asked.
bool KnowsBracketedPaste(std::string_view type) {
  const std::string_view family = type.substr(0, type.find_first_of("-."));
  for (std::string_view name : {"xterm", "rxvt", "screen", "tmux", "vte", "gnome", "konsole", "st",
                                "kitty", "alacritty", "foot", "mlterm", "wezterm", "putty"}) {
    if (family == name) return true;
  }
  return false;
}

// Standard error sent to /dev/null while it lives: the terminal library
// tells of a damaged entry there itself ("corrupt data found in ..."), and
// the program says what matters in its own words. Where no descriptor is
// to be had, standard error is left as it is.
class LibraryChatterSilenced {
 public:
  LibraryChatterSilenced() {
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ < 0) return;
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0 || dup2(null, STDERR_FILENO) < 0) {
      if (null >= 0) close(null);
      close(saved_);
      saved_ = -1;
      return;
    }
    close(null);
    // A crash in the library is still told where the user sees it.
    terminal_signals::SetCrashReportDescriptor(saved_);
  }
  ~LibraryChatterSilenced() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    terminal_signals::SetCrashReportDescriptor(STDERR_FILENO);
    close(saved_);
  }
  LibraryChatterSilenced(const LibraryChatterSilenced&) = delete;
  LibraryChatterSilenced& operator=(const LibraryChatterSilenced&) = delete;

 private:
  int saved_ = -1;
};

// setupterm with its error return, and whatever the library would print
// kept off standard error.
bool SetUpTerminal(const std::string& type) {
  const LibraryChatterSilenced silenced;
  int error = 0;
  return setupterm(type.c_str(), STDOUT_FILENO, &error) == 0;
}

}  // namespace

TerminalDescription LoadTerminalDescription(const std::string& type) {
  const std::string quoted = "\"" + type + "\"";
  ReleaseTerminalDescription();  // a description loaded before is not kept
  if (type.empty() || !SetUpTerminal(type)) {
    throw std::runtime_error("cannot drive a terminal of type " + quoted);
  }
  TerminalDescription d;
  d.type = type;
  d.placesCursor = !StringCapability("cup").empty();
  if (!d.placesCursor) {
    ReleaseTerminalDescription();
    throw std::runtime_error("a terminal of type " + quoted + " cannot place the cursor");
  }
  d.enterScreen = StringCapability("smcup");
  d.leaveScreen = StringCapability("rmcup");
  // Without a screen of its own (the Linux console), leaving clears the
  // program's picture, so that what is told afterwards stands on a clean
  // screen from the top.
  if (d.enterScreen.empty() || d.leaveScreen.empty()) d.leaveScreen = StringCapability("clear");
  d.keypadOn = StringCapability("smkx");
  d.keypadOff = StringCapability("rmkx");
  d.hideCursor = StringCapability("civis");
  d.showCursor = StringCapability("cnorm");
  d.resetLook = StringCapability("sgr0");
  d.pasteOn = StringCapability("BE");
  d.pasteOff = StringCapability("BD");
  if ((d.pasteOn.empty() || d.pasteOff.empty()) && KnowsBracketedPaste(type)) {
    d.pasteOn = "\x1b[?2004h";
    d.pasteOff = "\x1b[?2004l";
  }
  d.colours = std::max(0, tigetnum("colors"));
  // Where writing the bottom-right cell would wrap or scroll, it is left out.
  d.lastCellSafe = !Flag("am") || Flag("xenl");
  d.columnMoves = !StringCapability("hpa").empty();
  d.clearsInColour = Flag("bce");
  // The writer sends the ECMA-48 form itself; any other is left unused.
  d.erasesCharacters = StringCapability("ech") == "\x1b[%p1%dX";
  return d;
}

std::vector<std::pair<std::string, std::string>> LoadedKeyStrings(
    const std::vector<std::string>& names) {
  std::vector<std::pair<std::string, std::string>> keys;
  for (const std::string& name : names) {
    if (std::string bytes = StringCapability(name.c_str()); !bytes.empty()) {
      keys.emplace_back(name, std::move(bytes));
    }
  }
  return keys;
}

void ReleaseTerminalDescription() {
  if (cur_term != nullptr) del_curterm(cur_term);
  cur_term = nullptr;
}

}  // namespace glimwork
