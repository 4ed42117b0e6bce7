/*
 * Checks the way from what curses reports, and from the bytes a terminal sends, to the PC key
 * codes that the program works with. Char and Code build the input for DecodeCursesKey, and a
 * table gives the code expected for each. Two further tests cover the Linux console, which numbers
 * its shifted function keys differently, and the escape sequences registered for terminals whose
 * description lacks them; the latter go through the registered key code into the same decoder.
 */
#include "console/curses_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#define NCURSES_NOMACROS
#include <curses.h>

namespace glimwork {
namespace {

struct KeyCase {
  const char* name;
  CursesKey key;
  KeyText expected;
};

// The flag keeps characters and key codes apart, since their numbers overlap: 258 is a letter with
// a breve as a character but KEY_DOWN as a key code.
CursesKey Char(int c) {
  return {false, c};
}
CursesKey Code(int c) {
  return {true, c};
}

class KeyDecoding : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyDecoding, GivesThePcCode) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(DecodeCursesKey(c.key), c.expected) << c.name;
}

// Curses numbers function keys in blocks of twelve: KEY_F(26) is 26 - 24 = 2 in the Ctrl block, so
// Ctrl-F2, and KEY_F(49) is the first of the Alt block. The Ctrl-Shift block and numbers past the
// Alt block have no PC code and give kUnknownKey. The euro sign gives the same, as code page 437
// has no such character. The names may hold blanks and hyphens because no name function is passed
// here: gtest numbers these tests, and the names appear in the failure messages.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDecoding,
    ::testing::Values(
        // Backspace in its three forms, Enter in three, Escape, Space, text.
        KeyCase{"DEL", Char(127), "\x08"}, KeyCase{"BS", Char(8), "\x08"},
        KeyCase{"KEY_BACKSPACE", Code(KEY_BACKSPACE), "\x08"}, KeyCase{"CR", Char(13), "\r"},
        KeyCase{"LF", Char(10), "\r"}, KeyCase{"KEY_ENTER", Code(KEY_ENTER), "\r"},
        KeyCase{"Escape", Char(27), "\x1b"}, KeyCase{"Space", Char(' '), " "},
        KeyCase{"a", Char('a'), "a"}, KeyCase{"tilde", Char('~'), "~"},
        KeyCase{"Tab", Char(9), "\t"}, KeyCase{"Ctrl-A", Char(1), "\x01"},
        // A character typed as Unicode is its code page 437 byte, if it has one.
        KeyCase{"e acute", Char(0xE9), "\x82"}, KeyCase{"bar", Char(0x2502), "\xb3"},
        KeyCase{"euro", Char(0x20AC), kUnknownKey}, KeyCase{"Ctrl-Space", Char(0), ExtendedKey(3)},
        // Function keys: plain, Shift (F13..), Ctrl (F25..), Ctrl-Shift (F37..), Alt (F49..).
        KeyCase{"F1", Code(KEY_F(1)), ExtendedKey(scan::F1)},
        KeyCase{"F5", Code(KEY_F(5)), ExtendedKey(scan::F5)},
        KeyCase{"F10", Code(KEY_F(10)), ExtendedKey(scan::F10)},
        KeyCase{"F11", Code(KEY_F(11)), ExtendedKey(133)},
        KeyCase{"F12", Code(KEY_F(12)), ExtendedKey(134)},
        KeyCase{"Shift-F1", Code(KEY_F(13)), ExtendedKey(84)},
        KeyCase{"Shift-F2", Code(KEY_F(14)), ExtendedKey(scan::ShiftF2)},
        KeyCase{"Shift-F3", Code(KEY_F(15)), ExtendedKey(scan::ShiftF3)},
        KeyCase{"Shift-F4", Code(KEY_F(16)), ExtendedKey(scan::ShiftF4)},
        KeyCase{"Shift-F5", Code(KEY_F(17)), ExtendedKey(scan::ShiftF5)},
        KeyCase{"Shift-F6", Code(KEY_F(18)), ExtendedKey(scan::ShiftF6)},
        KeyCase{"Shift-F10", Code(KEY_F(22)), ExtendedKey(scan::ShiftF10)},
        KeyCase{"Shift-F12", Code(KEY_F(24)), ExtendedKey(136)},
        KeyCase{"Ctrl-F2", Code(KEY_F(26)), ExtendedKey(scan::CtrlF2)},
        KeyCase{"Ctrl-F3", Code(KEY_F(27)), ExtendedKey(scan::CtrlF3)},
        KeyCase{"Ctrl-F4", Code(KEY_F(28)), ExtendedKey(scan::CtrlF4)},
        KeyCase{"Ctrl-F10", Code(KEY_F(34)), ExtendedKey(103)},
        KeyCase{"Ctrl-Shift-F2", Code(KEY_F(38)), kUnknownKey},
        KeyCase{"Alt-F1", Code(KEY_F(49)), ExtendedKey(104)},
        KeyCase{"F63", Code(KEY_F(63)), kUnknownKey},
        // Cursor and editing keys, with the keypad's and the shifted forms.
        KeyCase{"Up", Code(KEY_UP), ExtendedKey(scan::Up)},
        KeyCase{"Down", Code(KEY_DOWN), ExtendedKey(scan::Down)},
        KeyCase{"Left", Code(KEY_LEFT), ExtendedKey(scan::Left)},
        KeyCase{"Right", Code(KEY_RIGHT), ExtendedKey(scan::Right)},
        KeyCase{"Shift-Left", Code(KEY_SLEFT), ExtendedKey(scan::Left)},
        KeyCase{"Home", Code(KEY_HOME), ExtendedKey(scan::Home)},
        KeyCase{"keypad Home", Code(KEY_A1), ExtendedKey(scan::Home)},
        KeyCase{"End", Code(KEY_END), ExtendedKey(scan::End)},
        KeyCase{"keypad End", Code(KEY_C1), ExtendedKey(scan::End)},
        KeyCase{"PgUp", Code(KEY_PPAGE), ExtendedKey(scan::PgUp)},
        KeyCase{"keypad PgUp", Code(KEY_A3), ExtendedKey(scan::PgUp)},
        KeyCase{"PgDn", Code(KEY_NPAGE), ExtendedKey(scan::PgDn)},
        KeyCase{"keypad PgDn", Code(KEY_C3), ExtendedKey(scan::PgDn)},
        KeyCase{"Insert", Code(KEY_IC), ExtendedKey(scan::Insert)},
        KeyCase{"Delete", Code(KEY_DC), ExtendedKey(scan::Delete)},
        KeyCase{"Shift-Tab", Code(KEY_BTAB), ExtendedKey(15)},
        // What the PC keyboard has no code for.
        KeyCase{"mouse", Code(KEY_MOUSE), kUnknownKey},
        KeyCase{"KEY_MAX", Code(KEY_MAX), kUnknownKey},
        KeyCase{"negative", Char(-1), kUnknownKey}));

// Here the shifted keys start at 11, so KEY_F(16) is 16 - 10 = 6, Shift-F6, where the default
// style reads it as Shift-F4. The number alone can't tell the two apart, so the caller has to pass
// the right style. KEY_F(10) and KEY_F(26) mean the same in both styles.
TEST(KeyDecoding, TheLinuxConsoleSendsShiftedFunctionKeysAsF11ToF20) {
  const auto console = FunctionKeyStyle::LinuxConsole;
  EXPECT_EQ(DecodeCursesKey(Code(KEY_F(11)), console), ExtendedKey(84));
  EXPECT_EQ(DecodeCursesKey(Code(KEY_F(12)), console), ExtendedKey(scan::ShiftF2));
  EXPECT_EQ(DecodeCursesKey(Code(KEY_F(16)), console), ExtendedKey(scan::ShiftF6));
  EXPECT_EQ(DecodeCursesKey(Code(KEY_F(20)), console), ExtendedKey(scan::ShiftF10));
  EXPECT_EQ(DecodeCursesKey(Code(KEY_F(10)), console), ExtendedKey(scan::F10));
  EXPECT_EQ(DecodeCursesKey(Code(KEY_F(26)), console), ExtendedKey(scan::CtrlF2));
}

// The sequences registered for terminals whose description lacks them, as
// a terminal sends them, through to the PC code.
TEST(XtermKeySequences, ArriveAsThePcKeys) {
  std::map<std::string, int> codes;
  for (const KeySequence& key : XtermKeySequences()) {
    // A sequence listed twice could carry two key codes, and which one won would depend on the
    // order; emplace reports false for the second. The message leaves out the leading Escape, so
    // that the terminal showing the test output does not act on the sequence.
    EXPECT_TRUE(codes.emplace(key.bytes, key.keyCode).second) << "twice: " << key.bytes.substr(1);
  }
  // Several sequences may mean one key, because terminals differ: Home alone has four here. In the
  // forms with a parameter, 2 stands for Shift, 3 for Alt and 5 for Ctrl, so "[1;5Q" is Ctrl with
  // the Q of F2. The numbers before "~" have gaps: 15 is F5 but 17 is F6. The table is a
  // selection: a registered sequence that is missing from it does not fail the test.
  const std::map<std::string, KeyText> expected = {{"\x1bOP", ExtendedKey(scan::F1)},
                                                   {"\x1b[11~", ExtendedKey(scan::F1)},
                                                   {"\x1b[15~", ExtendedKey(scan::F5)},
                                                   {"\x1b[21~", ExtendedKey(scan::F10)},
                                                   {"\x1b[[E", ExtendedKey(scan::F5)},
                                                   {"\x1b[1;2Q", ExtendedKey(scan::ShiftF2)},
                                                   {"\x1bO2Q", ExtendedKey(scan::ShiftF2)},
                                                   {"\x1b[1;2R", ExtendedKey(scan::ShiftF3)},
                                                   {"\x1b[1;2S", ExtendedKey(scan::ShiftF4)},
                                                   {"\x1b[15;2~", ExtendedKey(scan::ShiftF5)},
                                                   {"\x1b[17;2~", ExtendedKey(scan::ShiftF6)},
                                                   {"\x1b[21;2~", ExtendedKey(scan::ShiftF10)},
                                                   {"\x1b[1;5Q", ExtendedKey(scan::CtrlF2)},
                                                   {"\x1b[1;5R", ExtendedKey(scan::CtrlF3)},
                                                   {"\x1b[1;5S", ExtendedKey(scan::CtrlF4)},
                                                   {"\x1b[1;3P", ExtendedKey(104)},
                                                   {"\x1b[1~", ExtendedKey(scan::Home)},
                                                   {"\x1b[7~", ExtendedKey(scan::Home)},
                                                   {"\x1b[H", ExtendedKey(scan::Home)},
                                                   {"\x1bOH", ExtendedKey(scan::Home)},
                                                   {"\x1b[4~", ExtendedKey(scan::End)},
                                                   {"\x1b[8~", ExtendedKey(scan::End)},
                                                   {"\x1b[F", ExtendedKey(scan::End)},
                                                   {"\x1bOF", ExtendedKey(scan::End)},
                                                   {"\x1b[2~", ExtendedKey(scan::Insert)},
                                                   {"\x1b[3~", ExtendedKey(scan::Delete)},
                                                   {"\x1b[5~", ExtendedKey(scan::PgUp)},
                                                   {"\x1b[6~", ExtendedKey(scan::PgDn)},
                                                   {"\x1b[A", ExtendedKey(scan::Up)},
                                                   {"\x1bOB", ExtendedKey(scan::Down)},
                                                   {"\x1b[C", ExtendedKey(scan::Right)},
                                                   {"\x1bOD", ExtendedKey(scan::Left)},
                                                   {"\x1bOM", CharKey(key::Enter)}};
  for (const auto& [bytes, key] : expected) {
    const auto it = codes.find(bytes);
    // Has to be an ASSERT: the next line reads through the iterator, which must not be done at the
    // end of the map.
    ASSERT_NE(it, codes.end()) << "missing: " << bytes.substr(1);
    // Joins the two halves: the key code registered for the bytes must be one that the decoder
    // turns into the right PC code. A change to either side alone shows up here.
    EXPECT_EQ(DecodeCursesKey(Code(it->second)), key) << bytes.substr(1);
  }
}

}  // namespace
}  // namespace glimwork
