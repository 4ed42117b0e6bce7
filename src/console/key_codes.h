#pragma once

#include <string>

namespace glimwork {

// A key as the keyboard reports it: one character for an ordinary key, or two
// characters, code 0 then the scan code, for function, cursor and editing keys.
// Empty when no key was waiting.
using KeyText = std::string;

namespace scan {
inline constexpr int F1 = 59, F2 = 60, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67, F10 = 68;
inline constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79;
inline constexpr int Down = 80, PgDn = 81, Insert = 82, Delete = 83;
inline constexpr int ShiftF2 = 85, ShiftF3 = 86, ShiftF4 = 87, ShiftF5 = 88, ShiftF6 = 89;
inline constexpr int ShiftF10 = 93, CtrlF2 = 95, CtrlF3 = 96, CtrlF4 = 97;
}  // namespace scan

namespace key {
inline constexpr char Backspace = 8, Enter = 13, Escape = 27, Space = 32;
}

// A key as the terminal brought it in: pasted when it came inside a
// bracketed paste (text the user pasted rather than typed).
struct DecodedKey {
  KeyText key;
  bool pasted = false;
  // Came in the same read as the key before it, so it was typed before that
  // key's command began: a burst over a slow link, or a paste the terminal
  // does not mark. Not typed ahead.
  bool withPrevious = false;
};

// The Space bar itself: a blank in pasted text is not a press of it.
inline bool IsSpaceBarPress(const DecodedKey& key) {
  return key.key == KeyText(1, ' ') && !key.pasted;
}

inline KeyText ExtendedKey(int scanCode) {
  return KeyText{'\0', static_cast<char>(scanCode)};
}
inline KeyText CharKey(char c) {
  return KeyText(1, c);
}

// Not a key: the terminal window has a new size. Scan code 255 is no key's.
inline const KeyText kWindowChanged = ExtendedKey(255);

}  // namespace glimwork
