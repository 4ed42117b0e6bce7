#pragma once

#include <string>
#include <vector>

#include "console/key_codes.h"

namespace glimwork {

// What the keyboard layer hands on for a key the PC keyboard has no code for
// (a mouse report, Ctrl-Shift-F5, a character outside code page 437): an
// extended key with scan code 0, which no command uses.
inline const KeyText kUnknownKey = ExtendedKey(0);

// One key as curses reports it: a character, or a KEY_ code.
struct CursesKey {
  bool isKeyCode = false;
  int code = 0;
};

// How the terminal numbers its shifted function keys. On xterm-style
// terminals Shift-F1..F12 are F13..F24 and Ctrl-F1..F12 F25..F36; the Linux
// console sends Shift-F1..F10 as F11..F20.
enum class FunctionKeyStyle { Xterm, LinuxConsole };

// The PC key for a curses key: one character for an ordinary key, code 0
// and the scan code for function, cursor and editing keys.
KeyText DecodeCursesKey(CursesKey key, FunctionKeyStyle style = FunctionKeyStyle::Xterm);

// The escape sequences xterm-style terminals send for keys that some
// terminfo entries leave out (screen-256color has no shifted function keys,
// and Home and End come in four forms), with the curses code each stands for.
struct KeySequence {
  std::string bytes;
  int keyCode;
};
std::vector<KeySequence> XtermKeySequences();

}  // namespace glimwork
