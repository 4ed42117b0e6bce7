#include "console/curses_keys.h"

#include <curses.h>

#include <array>

#include "console/cp437.h"

namespace glimwork {

namespace {

// PC scan codes of F1..F12 plain, shifted, with Ctrl and with Alt.
constexpr std::array<int, 12> kPlainF = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 133, 134};
constexpr std::array<int, 12> kShiftF = {84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 135, 136};
constexpr std::array<int, 12> kCtrlF = {94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 137, 138};
constexpr std::array<int, 12> kAltF = {104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 139, 140};

// Curses numbers the modified function keys on from F12 in blocks of twelve:
// Shift, Ctrl, Ctrl-Shift (no PC code), Alt.
KeyText FunctionKey(int n, FunctionKeyStyle style) {
  if (style == FunctionKeyStyle::LinuxConsole && n >= 11 && n <= 20) {
    return ExtendedKey(kShiftF[n - 11]);
  }
  const int block = (n - 1) / 12, index = (n - 1) % 12;
  switch (block) {
    case 0:
      return ExtendedKey(kPlainF[index]);
    case 1:
      return ExtendedKey(kShiftF[index]);
    case 2:
      return ExtendedKey(kCtrlF[index]);
    case 4:
      return ExtendedKey(kAltF[index]);
    default:
      return kUnknownKey;
  }
}

struct KeyCodeMapping {
  int keyCode;
  KeyText key;
};

// The other curses keys. Shifted cursor keys report the scan code of the
// plain key; the keypad's corners are its Home, PgUp, End and PgDn.
const std::vector<KeyCodeMapping>& KeyCodes() {
  static const std::vector<KeyCodeMapping> table = {
      {KEY_BACKSPACE, CharKey(key::Backspace)},
      {KEY_ENTER, CharKey(key::Enter)},
      {KEY_UP, ExtendedKey(scan::Up)},
      {KEY_SR, ExtendedKey(scan::Up)},
      {KEY_DOWN, ExtendedKey(scan::Down)},
      {KEY_SF, ExtendedKey(scan::Down)},
      {KEY_LEFT, ExtendedKey(scan::Left)},
      {KEY_SLEFT, ExtendedKey(scan::Left)},
      {KEY_RIGHT, ExtendedKey(scan::Right)},
      {KEY_SRIGHT, ExtendedKey(scan::Right)},
      {KEY_HOME, ExtendedKey(scan::Home)},
      {KEY_SHOME, ExtendedKey(scan::Home)},
      {KEY_A1, ExtendedKey(scan::Home)},
      {KEY_END, ExtendedKey(scan::End)},
      {KEY_SEND, ExtendedKey(scan::End)},
      {KEY_LL, ExtendedKey(scan::End)},
      {KEY_C1, ExtendedKey(scan::End)},
      {KEY_PPAGE, ExtendedKey(scan::PgUp)},
      {KEY_SPREVIOUS, ExtendedKey(scan::PgUp)},
      {KEY_A3, ExtendedKey(scan::PgUp)},
      {KEY_NPAGE, ExtendedKey(scan::PgDn)},
      {KEY_SNEXT, ExtendedKey(scan::PgDn)},
      {KEY_C3, ExtendedKey(scan::PgDn)},
      {KEY_IC, ExtendedKey(scan::Insert)},
      {KEY_SIC, ExtendedKey(scan::Insert)},
      {KEY_DC, ExtendedKey(scan::Delete)},
      {KEY_SDC, ExtendedKey(scan::Delete)},
      {KEY_B2, ExtendedKey(76)},    // keypad centre
      {KEY_BTAB, ExtendedKey(15)},  // Shift-Tab
  };
  return table;
}

KeyText DecodeKeyCode(int code, FunctionKeyStyle style) {
  if (code >= KEY_F(1) && code <= KEY_F(60)) return FunctionKey(code - KEY_F0, style);
  for (const KeyCodeMapping& mapping : KeyCodes()) {
    if (mapping.keyCode == code) return mapping.key;
  }
  return kUnknownKey;
}

KeyText DecodeCharacter(int c) {
  switch (c) {
    case 127:
      return CharKey(key::Backspace);  // what most terminals send for Backspace
    case '\n':
      return CharKey(key::Enter);  // Enter on a terminal that sends a line feed
    case 0:
      return ExtendedKey(3);  // Ctrl-Space: 0, 3 on the PC
    default:
      break;
  }
  if (c > 0 && c < 127) return CharKey(static_cast<char>(c));
  if (c < 0) return kUnknownKey;
  // A character typed in the terminal's own encoding: its code page 437 byte.
  if (const auto byte = Cp437FromGlyph(static_cast<char32_t>(c)); byte && *byte >= 128) {
    return CharKey(static_cast<char>(*byte));
  }
  return kUnknownKey;
}

}  // namespace

KeyText DecodeCursesKey(CursesKey key, FunctionKeyStyle style) {
  return key.isKeyCode ? DecodeKeyCode(key.code, style) : DecodeCharacter(key.code);
}

std::vector<KeySequence> XtermKeySequences() {
  std::vector<KeySequence> keys;
  const std::string esc = "\x1b";
  // F1..F4 end in P..S, the others are numbered.
  const std::array<const char*, 12> numbered = {"11", "12", "13", "14", "15", "17",
                                                "18", "19", "20", "21", "23", "24"};
  for (int f = 1; f <= 12; ++f) {
    const std::string number = numbered[f - 1];
    keys.push_back({esc + "[" + number + "~", KEY_F(f)});
    if (f <= 4) keys.push_back({esc + "O" + std::string(1, char('P' + f - 1)), KEY_F(f)});
    // Modifier 2 Shift, 5 Ctrl, 6 Ctrl-Shift, 3 Alt: curses' F13, F25, F37, F49 blocks.
    const std::array<std::pair<char, int>, 4> modifiers = {
        {{'2', 12}, {'5', 24}, {'6', 36}, {'3', 48}}};
    for (const auto& [modifier, offset] : modifiers) {
      if (f <= 4) {
        const std::string final(1, char('P' + f - 1));
        keys.push_back({esc + "[1;" + modifier + final, KEY_F(f + offset)});
        keys.push_back({esc + "O" + modifier + final, KEY_F(f + offset)});
      } else {
        keys.push_back({esc + "[" + number + ";" + modifier + "~", KEY_F(f + offset)});
      }
    }
  }
  // The Linux console's F1..F5.
  for (int f = 1; f <= 5; ++f) keys.push_back({esc + "[[" + char('A' + f - 1), KEY_F(f)});
  for (const char* form : {"[1~", "[7~", "[H", "OH"}) keys.push_back({esc + form, KEY_HOME});
  for (const char* form : {"[4~", "[8~", "[F", "OF"}) keys.push_back({esc + form, KEY_END});
  keys.push_back({esc + "[2~", KEY_IC});
  keys.push_back({esc + "[3~", KEY_DC});
  keys.push_back({esc + "[5~", KEY_PPAGE});
  keys.push_back({esc + "[6~", KEY_NPAGE});
  const std::array<std::pair<char, int>, 4> arrows = {
      {{'A', KEY_UP}, {'B', KEY_DOWN}, {'C', KEY_RIGHT}, {'D', KEY_LEFT}}};
  for (const auto& [final, code] : arrows) {
    keys.push_back({esc + "[" + final, code});
    keys.push_back({esc + "O" + final, code});
  }
  keys.push_back({esc + "OM", KEY_ENTER});  // the keypad's Enter in application mode
  return keys;
}

}  // namespace glimwork
