#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/key_codes.h"

namespace glimwork {

// Terminals that send the same bytes for different keys, told apart by TERM.
//   Xterm: xterm and what copies it (VTE, st, kitty, mlterm, tmux, screen):
//     modified keys as CSI 1;2P, CSI 15;5~ and the like.
//   Rxvt: rxvt and urxvt: Shift-Fn sends F(n+10)'s string, Ctrl-Fn CSI nn^.
//   LinuxConsole: Debian's keymap: Shift-Fn sends F(n+12)'s string.
enum class TerminalFamily { Xterm, Rxvt, LinuxConsole };

// Byte string -> PC key. An empty key marks a sequence that is known and
// stands for a key the PC has no code for: it is dropped whole.
using KeySequenceTable = std::map<std::string, KeyText, std::less<>>;

// Every escape sequence the family's terminals send for a key, with the
// PC key it stands for. Built once per family.
const KeySequenceTable& FamilyKeySequences(TerminalFamily family);

// The PC key of a terminfo key capability ("kf14", "kcuu1", "ka3", ...) in
// the family: what kf14 means differs between them. Nothing for a name
// that is not a key this program knows.
std::optional<KeyText> KeyOfCapability(TerminalFamily family, std::string_view name);

// The names of the terminfo key capabilities KeyOfCapability knows, for the
// terminal to look up (tigetstr) and hand to the KeyDecoder.
std::vector<std::string> KeyCapabilityNames();

}  // namespace glimwork
