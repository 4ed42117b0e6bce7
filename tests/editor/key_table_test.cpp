/*
 * Looks up a list of keys with FindKeyCommand and compares the routine name in the command found
 * with the one expected; a null name means the lookup must give a null pointer. The list mixes
 * control characters, printable ones, extended keys, an empty key, a two-character key and
 * character 127, one past '~'.
 */
#include "editor/key_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glimwork::testing {
namespace {

// Each key finds the routine its failures are reported in; keys without a
// command find nothing.
TEST(KeyTable, FindsEachKeysCommandAndThePrintableFallbackOnlyForPrintables) {
  struct Case {
    KeyText key;
    const char* routine;  // nullptr: no command
  };
  const std::vector<Case> cases = {
      {CharKey(key::Escape), "SaveAndQuit"},
      {CharKey(key::Enter), "EditLoop"},
      {CharKey(key::Backspace), "EditLoop"},
      {CharKey(' '), "EditLoop"},
      {CharKey('a'), "EditLoop"},
      {CharKey('~'), "EditLoop"},
      {ExtendedKey(scan::F10), "CreateCipher"},
      {ExtendedKey(scan::CtrlF3), "PrintNormal"},
      {ExtendedKey(scan::ShiftF4), "PrintDoubleWide"},
      {ExtendedKey(scan::PgDn), "NextPage"},
      {CharKey(21), "UndoLastChange"},  // Ctrl-U
      {KeyText{}, nullptr},
      {CharKey('\t'), nullptr},
      {CharKey('\x7f'), nullptr},
      {CharKey('\x80'), nullptr},
      {CharKey('\0'), nullptr},
      {"ab", nullptr},
      {ExtendedKey(1), nullptr},
      {ExtendedKey(200), nullptr},
  };
  for (const Case& c : cases) {
    const KeyCommand* command = FindKeyCommand(c.key);
    if (c.routine == nullptr) {
      EXPECT_EQ(command, nullptr) << "key of " << c.key.size() << " bytes, first " << int(c.key[0]);
    } else {
      // ASSERT leaves the test on a null pointer, because the next line reads through it.
      ASSERT_NE(command, nullptr) << c.routine;
      EXPECT_EQ(std::string(command->routine), c.routine);
    }
  }
}

}  // namespace
}  // namespace glimwork::testing
