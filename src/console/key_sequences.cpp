#include "console/key_sequences.h"

#include <array>
#include <charconv>
#include <utility>

namespace glimwork {

namespace {

enum class Modifier { None, Shift, Ctrl, Alt, Other };

// PC scan codes of F1..F12, plain and with Shift, Ctrl and Alt.
constexpr std::array<int, 12> kPlainF = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 133, 134};
constexpr std::array<int, 12> kShiftF = {84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 135, 136};
constexpr std::array<int, 12> kCtrlF = {94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 137, 138};
constexpr std::array<int, 12> kAltF = {104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 139, 140};

// The keypad's centre key (5 without NumLock) and Shift-Tab.
constexpr int kKeypadCentre = 76, kShiftTab = 15;

// The number in CSI n~ of F1..F12, the VT220 way.
constexpr std::array<int, 12> kFunctionNumber = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};

const std::string kEsc = "\x1b";
const std::string kCsi = "\x1b[";
const std::string kSs3 = "\x1bO";

KeyText FunctionKey(int f, Modifier modifier) {
  if (f < 1 || f > 12) return {};
  switch (modifier) {
    case Modifier::None:
      return ExtendedKey(kPlainF[f - 1]);
    case Modifier::Shift:
      return ExtendedKey(kShiftF[f - 1]);
    case Modifier::Ctrl:
      return ExtendedKey(kCtrlF[f - 1]);
    case Modifier::Alt:
      return ExtendedKey(kAltF[f - 1]);
    case Modifier::Other:
      break;
  }
  return {};
}

// xterm's modifier parameter: 1 + Shift 1 + Alt 2 + Ctrl 4 (+ Meta 8).
Modifier XtermModifier(int parameter) {
  switch (parameter) {
    case 2:
      return Modifier::Shift;
    case 3:
      return Modifier::Alt;
    case 5:
      return Modifier::Ctrl;
    default:
      return Modifier::Other;
  }
}

// The modifier parameters of function keys that have PC codes: Shift,
// Alt, Ctrl. Other combinations, and cursor keys with anything but Shift
// (which gives the plain key, as on the PC), are left to the decoder's
// rule for unknown sequences: they are dropped whole.
constexpr std::array<int, 3> kFunctionKeyModifiers = {2, 3, 5};
const std::string kShiftParameter = "2";

// The cursor keys by the final byte of CSI A / SS3 A and their kin.
const std::array<std::pair<char, KeyText>, 7>& CursorFinals() {
  static const std::array<std::pair<char, KeyText>, 7> finals = {{
      {'A', ExtendedKey(scan::Up)},
      {'B', ExtendedKey(scan::Down)},
      {'C', ExtendedKey(scan::Right)},
      {'D', ExtendedKey(scan::Left)},
      {'H', ExtendedKey(scan::Home)},
      {'F', ExtendedKey(scan::End)},
      {'E', ExtendedKey(kKeypadCentre)},
  }};
  return finals;
}

// The editing keys by the number in CSI n~.
const std::array<std::pair<int, KeyText>, 8>& EditingNumbers() {
  static const std::array<std::pair<int, KeyText>, 8> numbers = {{
      {1, ExtendedKey(scan::Home)},
      {2, ExtendedKey(scan::Insert)},
      {3, ExtendedKey(scan::Delete)},
      {4, ExtendedKey(scan::End)},
      {5, ExtendedKey(scan::PgUp)},
      {6, ExtendedKey(scan::PgDn)},
      {7, ExtendedKey(scan::Home)},
      {8, ExtendedKey(scan::End)},
  }};
  return numbers;
}

// What every family sends alike: the VT220 and xterm forms, with and
// without xterm's modifiers, the Linux console's F1..F5, the keypad.
void AddCommonSequences(KeySequenceTable& table) {
  for (int f = 1; f <= 12; ++f) {
    const std::string number = std::to_string(kFunctionNumber[f - 1]);
    if (f <= 10) table[kCsi + number + "~"] = FunctionKey(f, Modifier::None);
    for (const int m : kFunctionKeyModifiers) {
      table[kCsi + number + ";" + std::to_string(m) + "~"] = FunctionKey(f, XtermModifier(m));
    }
  }
  // F1..F4 as SS3 P..S, and CSI 1;m P / SS3 m P / SS3 1;m P with modifiers.
  for (int f = 1; f <= 4; ++f) {
    const char final = static_cast<char>('P' + f - 1);
    table[kSs3 + final] = FunctionKey(f, Modifier::None);
    for (const int m : kFunctionKeyModifiers) {
      const KeyText key = FunctionKey(f, XtermModifier(m));
      const std::string parameter = std::to_string(m);
      table[kCsi + "1;" + parameter + final] = key;
      table[kSs3 + parameter + final] = key;
      table[kSs3 + "1;" + parameter + final] = key;
    }
  }
  for (int f = 1; f <= 5; ++f) {
    table[kCsi + "[" + static_cast<char>('A' + f - 1)] = FunctionKey(f, Modifier::None);
  }
  for (const auto& [final, key] : CursorFinals()) {
    table[kCsi + final] = key;
    table[kSs3 + final] = key;
    table[kCsi + "1;" + kShiftParameter + final] = key;
    table[kSs3 + kShiftParameter + final] = key;
  }
  for (const auto& [number, key] : EditingNumbers()) {
    table[kCsi + std::to_string(number) + "~"] = key;
    table[kCsi + std::to_string(number) + ";" + kShiftParameter + "~"] = key;
  }
  table[kCsi + "G"] = ExtendedKey(kKeypadCentre);  // the Linux console's keypad 5
  table[kCsi + "Z"] = ExtendedKey(kShiftTab);
  // The keypad in application mode sends SS3 and a letter for each key,
  // whatever NumLock says: p..y are 0..9, n the full stop. Each is the key
  // its place on the PC keypad has without NumLock, as terminfo's ka1 (7),
  // ka3 (9), kb2 (5), kc1 (1) and kc3 (3) say on most terminals.
  const std::array<std::pair<char, KeyText>, 11> keypad = {{
      {'p', ExtendedKey(scan::Insert)},
      {'q', ExtendedKey(scan::End)},
      {'r', ExtendedKey(scan::Down)},
      {'s', ExtendedKey(scan::PgDn)},
      {'t', ExtendedKey(scan::Left)},
      {'u', ExtendedKey(kKeypadCentre)},
      {'v', ExtendedKey(scan::Right)},
      {'w', ExtendedKey(scan::Home)},
      {'x', ExtendedKey(scan::Up)},
      {'y', ExtendedKey(scan::PgUp)},
      {'n', ExtendedKey(scan::Delete)},
  }};
  for (const auto& [final, key] : keypad) table[kSs3 + final] = key;
  // The keypad's other keys type what they show.
  const std::array<std::pair<char, KeyText>, 7> keypadSigns = {{
      {'M', CharKey(key::Enter)},
      {'k', CharKey('+')},
      {'m', CharKey('-')},
      {'j', CharKey('*')},
      {'o', CharKey('/')},
      {'l', CharKey(',')},
      {'X', CharKey('=')},
  }};
  for (const auto& [final, key] : keypadSigns) table[kSs3 + final] = key;
}

// F11 and F12 as xterm and the Linux console send them.
void AddPlainF11AndF12(KeySequenceTable& table) {
  table[kCsi + "23~"] = FunctionKey(11, Modifier::None);
  table[kCsi + "24~"] = FunctionKey(12, Modifier::None);
}

// rxvt: Shift-Fn is F(n+10)'s string, so F11 and F12 are Shift-F1 and
// Shift-F2; Ctrl-Fn ends in ^ and Ctrl-Shift-Fn is Ctrl-F(n+10)'s; Shift
// on the editing keys ends in $ and Ctrl in ^; Shift-arrows end in a..d.
void AddRxvtSequences(KeySequenceTable& table) {
  for (int f = 1; f <= 12; ++f) {
    const std::string number = std::to_string(kFunctionNumber[f - 1]);
    table[kCsi + number + "^"] = FunctionKey(f, Modifier::Ctrl);
  }
  // Shift-F1..F10: 23 24 25 26 28 29 31 32 33 34. Ctrl with these
  // numbers is Ctrl-F11, Ctrl-F12 and then Ctrl-Shift-F3..F10, which have
  // no PC code, like Ctrl-Shift (@) and Ctrl on the editing keys (^).
  const std::array<int, 10> shifted = {23, 24, 25, 26, 28, 29, 31, 32, 33, 34};
  for (int f = 1; f <= 10; ++f) {
    const std::string number = std::to_string(shifted[f - 1]);
    table[kCsi + number + "~"] = FunctionKey(f, Modifier::Shift);
  }
  table[kCsi + "23$"] = FunctionKey(11, Modifier::Shift);
  table[kCsi + "24$"] = FunctionKey(12, Modifier::Shift);
  for (const auto& [number, key] : EditingNumbers()) {
    table[kCsi + std::to_string(number) + "$"] = key;
  }
  for (const auto& [final, key] : CursorFinals()) {
    if (final > 'D') continue;
    // Shift; Ctrl is SS3 a..d, without a PC code.
    table[kCsi + static_cast<char>(final - 'A' + 'a')] = key;
  }
}

// The Linux console with Debian's keymap: Shift-F1..F8 send F13..F20's
// strings; Shift-F9, Shift-F10 and Ctrl-Fn send nothing.
void AddLinuxConsoleSequences(KeySequenceTable& table) {
  AddPlainF11AndF12(table);
  const std::array<int, 8> shifted = {25, 26, 28, 29, 31, 32, 33, 34};
  for (int i = 0; i < 8; ++i) {
    table[kCsi + std::to_string(shifted[i]) + "~"] = FunctionKey(i + 1, Modifier::Shift);
  }
}

// terminfo's kfN in the family's numbering.
KeyText NumberedFunctionKey(TerminalFamily family, int n) {
  switch (family) {
    case TerminalFamily::Rxvt:
      if (n <= 10) return FunctionKey(n, Modifier::None);
      if (n <= 22) return FunctionKey(n - 10, Modifier::Shift);
      return {};
    case TerminalFamily::LinuxConsole:
      if (n <= 12) return FunctionKey(n, Modifier::None);
      if (n <= 20) return FunctionKey(n - 12, Modifier::Shift);
      return {};
    case TerminalFamily::Xterm:
      break;
  }
  // xterm: twelve keys a block: plain, Shift, Ctrl, Ctrl-Shift, Alt.
  const int block = (n - 1) / 12, f = (n - 1) % 12 + 1;
  const std::array<Modifier, 5> blocks = {Modifier::None, Modifier::Shift, Modifier::Ctrl,
                                          Modifier::Other, Modifier::Alt};
  return block < 5 ? FunctionKey(f, blocks[block]) : KeyText{};
}

}  // namespace

static KeySequenceTable BuildFamilyKeySequences(TerminalFamily family) {
  KeySequenceTable table;
  AddCommonSequences(table);
  switch (family) {
    case TerminalFamily::Xterm:
      AddPlainF11AndF12(table);
      break;
    case TerminalFamily::Rxvt:
      AddRxvtSequences(table);
      break;
    case TerminalFamily::LinuxConsole:
      AddLinuxConsoleSequences(table);
      break;
  }
  return table;
}

// Each family's table is built the first time it is asked for: a run needs
// only one of them.
const KeySequenceTable& FamilyKeySequences(TerminalFamily family) {
  switch (family) {
    case TerminalFamily::Rxvt: {
      static const KeySequenceTable rxvt = BuildFamilyKeySequences(family);
      return rxvt;
    }
    case TerminalFamily::LinuxConsole: {
      static const KeySequenceTable linuxConsole = BuildFamilyKeySequences(family);
      return linuxConsole;
    }
    case TerminalFamily::Xterm:
      break;
  }
  static const KeySequenceTable xterm = BuildFamilyKeySequences(TerminalFamily::Xterm);
  return xterm;
}

namespace {

// terminfo's names of the keys other than the numbered function keys.
const std::array<std::pair<std::string_view, KeyText>, 28>& NamedKeyCapabilities() {
  static const std::array<std::pair<std::string_view, KeyText>, 28> named = {{
      {"kcuu1", ExtendedKey(scan::Up)},     {"kcud1", ExtendedKey(scan::Down)},
      {"kcub1", ExtendedKey(scan::Left)},   {"kcuf1", ExtendedKey(scan::Right)},
      {"khome", ExtendedKey(scan::Home)},   {"kend", ExtendedKey(scan::End)},
      {"kpp", ExtendedKey(scan::PgUp)},     {"knp", ExtendedKey(scan::PgDn)},
      {"kich1", ExtendedKey(scan::Insert)}, {"kdch1", ExtendedKey(scan::Delete)},
      {"kent", CharKey(key::Enter)},        {"ka1", ExtendedKey(scan::Home)},
      {"ka3", ExtendedKey(scan::PgUp)},     {"kb2", ExtendedKey(kKeypadCentre)},
      {"kc1", ExtendedKey(scan::End)},      {"kc3", ExtendedKey(scan::PgDn)},
      {"kHOM", ExtendedKey(scan::Home)},    {"kEND", ExtendedKey(scan::End)},
      {"kLFT", ExtendedKey(scan::Left)},    {"kRIT", ExtendedKey(scan::Right)},
      {"kPRV", ExtendedKey(scan::PgUp)},    {"kNXT", ExtendedKey(scan::PgDn)},
      {"kIC", ExtendedKey(scan::Insert)},   {"kDC", ExtendedKey(scan::Delete)},
      {"kri", ExtendedKey(scan::Up)},       {"kind", ExtendedKey(scan::Down)},
      {"kcbt", ExtendedKey(kShiftTab)},     {"kbs", CharKey(key::Backspace)},
  }};
  return named;
}

constexpr int kLastNumberedKey = 63;  // terminfo has kf0 .. kf63

}  // namespace

std::optional<KeyText> KeyOfCapability(TerminalFamily family, std::string_view name) {
  if (name.size() >= 3 && name.substr(0, 2) == "kf") {
    int n = 0;
    const auto [end, error] = std::from_chars(name.data() + 2, name.data() + name.size(), n);
    if (error != std::errc{} || end != name.data() + name.size() || n < 1 || n > kLastNumberedKey) {
      return std::nullopt;
    }
    return NumberedFunctionKey(family, n);
  }
  for (const auto& [capability, key] : NamedKeyCapabilities()) {
    if (capability == name) return key;
  }
  return std::nullopt;
}

std::vector<std::string> KeyCapabilityNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= kLastNumberedKey; ++n) names.push_back("kf" + std::to_string(n));
  for (const auto& [capability, key] : NamedKeyCapabilities()) names.emplace_back(capability);
  return names;
}

}  // namespace glimwork
