// Keys as a terminal sends them, each once the program waits for it, and
// what they do on the screen.
#include <gtest/gtest.h>

#include <functional>

#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

// Drives the editor through a table of cases, each with keys to prepare the page, the one key
// under test and a check of the screen afterwards. The test takes a terminal type and an index
// into the table, starts the program on STORY with that TERM, types the preparing keys, sends the
// key, lets the screen settle and runs the check. The strings here are the raw bytes a terminal
// sends, and the helpers turn lines and columns of the puzzle into places on the screen.
const std::string kUp = "\x1b[A", kDown = "\x1b[B", kRight = "\x1b[C", kLeft = "\x1b[D";
const std::string kHome = "\x1bOH", kEnter = "\r";

using KeyList = std::vector<std::string>;

// The check sees only the session, so whatever a case proves must be visible on the screen.
struct KeyCase {
  const char* name;
  std::vector<std::string> before;  // keys typed first, one by one
  std::string key;                  // the key under test
  std::function<void(const PtySession&)> expect;
};

// The first solution line starts at row 5, column 4; lines are 3 rows apart.
void ExpectLine(const PtySession& s, int line, const std::string& text) {
  EXPECT_EQ(Cells(s, 5 + 3 * (line - 1), 4, static_cast<int>(text.size())), text) << s.Text();
}

// Columns count from 1 and the first is screen column 4. After "abc" the cursor is in column 4 of
// the line, which is screen column 7.
void ExpectCursor(const PtySession& s, int line, int column) {
  EXPECT_EQ(s.cursorRow(), 5 + 3 * (line - 1)) << s.Text();
  EXPECT_EQ(s.cursorCol(), 3 + column) << s.Text();
  EXPECT_TRUE(s.cursorVisible());
}

// Line 1 held "ABC": the cipher line under it holds three other capitals.
void ExpectEnciphered(const PtySession& s) {
  const std::string cipher = Cells(s, 6, 4, 3);
  // Stops here if fewer cells came back, because the loop indexes three of them.
  ASSERT_EQ(cipher.size(), 3u) << s.Text();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(cipher[i] >= 'A' && cipher[i] <= 'Z') << cipher;
    // No fixed cipher text is expected, only that each letter is a capital and none stands for
    // itself.
    EXPECT_NE(cipher[i], "ABC"[i]) << cipher;
  }
}

// Both lines that the cases filled must be blank, and the cursor back at the start of the page.
void ExpectPageDeleted(const PtySession& s) {
  ExpectLine(s, 1, "    ");
  ExpectLine(s, 2, "    ");
  ExpectCursor(s, 1, 1);
}

// Gives each character a string of its own, so that it is sent as a separate key.
std::vector<std::string> Keys(const std::string& text) {
  std::vector<std::string> keys;
  for (char c : text) keys.emplace_back(1, c);
  return keys;
}

// Lets a case append special keys to typed letters: Keys("abc") + KeyList{kHome} is four keys. The
// type must be named, as a bare brace list cannot be an operand.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Built once, on the first call, and never changed, so an index means the same case when the tests
// are listed, named and run.
const std::vector<KeyCase>& Cases() {
  static const std::vector<KeyCase> cases = {
      {"TypedLettersAreCapitals", Keys("ab"), "c",
       [](const PtySession& s) {
         ExpectLine(s, 1, "ABC ");
         ExpectCursor(s, 1, 4);
       }},
      {"BackspaceAsDel", Keys("abc"), "\x7f",
       [](const PtySession& s) {
         ExpectLine(s, 1, "AB ");
         ExpectCursor(s, 1, 3);
       }},
      {"BackspaceAsCtrlH", Keys("abc"), "\x08",
       [](const PtySession& s) { ExpectLine(s, 1, "AB "); }},
      {"HomeApplicationMode", Keys("abc"), "\x1bOH",
       [](const PtySession& s) { ExpectCursor(s, 1, 1); }},
      {"HomeNormalMode", Keys("abc"), "\x1b[H", [](const PtySession& s) { ExpectCursor(s, 1, 1); }},
      {"HomeVt220", Keys("abc"), "\x1b[1~", [](const PtySession& s) { ExpectCursor(s, 1, 1); }},
      {"EndNormalMode", Keys("abc") + KeyList{kHome}, "\x1b[F",
       [](const PtySession& s) { ExpectCursor(s, 1, 4); }},
      {"EndApplicationMode", Keys("abc") + KeyList{kHome}, "\x1bOF",
       [](const PtySession& s) { ExpectCursor(s, 1, 4); }},
      {"EndVt220", Keys("abc") + KeyList{kHome}, "\x1b[4~",
       [](const PtySession& s) { ExpectCursor(s, 1, 4); }},
      {"Left", Keys("abc"), kLeft, [](const PtySession& s) { ExpectCursor(s, 1, 3); }},
      {"LeftApplicationMode", Keys("abc"), "\x1bOD",
       [](const PtySession& s) { ExpectCursor(s, 1, 3); }},
      {"Right", Keys("abc") + KeyList{kLeft, kLeft}, kRight,
       [](const PtySession& s) { ExpectCursor(s, 1, 3); }},
      {"Down", {}, kDown, [](const PtySession& s) { ExpectCursor(s, 2, 1); }},
      {"Up", {kDown, kDown}, kUp, [](const PtySession& s) { ExpectCursor(s, 2, 1); }},
      {"Enter", Keys("abc"), kEnter, [](const PtySession& s) { ExpectCursor(s, 2, 1); }},
      {"InsertToOverwrite",
       {},
       "\x1b[2~",
       [](const PtySession& s) { EXPECT_EQ(Cells(s, 2, 30, 9), "Overwrite"); }},
      {"InsertBackToInsert",
       {"\x1b[2~"},
       "\x1b[2~",
       [](const PtySession& s) { EXPECT_EQ(Cells(s, 2, 30, 9), "Insert   "); }},
      {"OverwriteTypesOver", Keys("abc") + KeyList{kHome, "\x1b[2~"}, "x",
       [](const PtySession& s) { ExpectLine(s, 1, "XBC "); }},
      {"Delete", Keys("abc") + KeyList{kHome}, "\x1b[3~",
       [](const PtySession& s) {
         // The letter under the cursor goes and the rest moves left, while the cursor stays.
         ExpectLine(s, 1, "BC ");
         ExpectCursor(s, 1, 1);
       }},
      {"PageDown",
       {},
       "\x1b[6~",
       [](const PtySession& s) { EXPECT_EQ(Cells(s, 23, 18, 7), "Page 2 "); }},
      {"PageUpRoundToThe25th",
       {},
       "\x1b[5~",
       [](const PtySession& s) { EXPECT_EQ(Cells(s, 23, 18, 8), "Page 25 "); }},
      {"ShiftF6DeletesTheLine", Keys("abc") + KeyList{kEnter} + Keys("de") + KeyList{kUp},
       "\x1b[17;2~",
       [](const PtySession& s) {
         ExpectLine(s, 1, "    ");
         ExpectLine(s, 2, "DE ");
         ExpectCursor(s, 1, 1);
       }},
      {"ShiftF10DeletesThePage", Keys("abc") + KeyList{kEnter} + Keys("de"), "\x1b[21;2~",
       ExpectPageDeleted},
      {"CtrlWDeletesThePage", Keys("abc") + KeyList{kEnter} + Keys("de"), "\x17",
       ExpectPageDeleted},
      {"F10EnciphersThePage", Keys("abc"), "\x1b[21~", ExpectEnciphered},
      {"CtrlKEnciphersThePage", Keys("abc"), "\x0b", ExpectEnciphered},
      // Keys the program has no use for change nothing.
      {"F12Ignored", Keys("abc"), "\x1b[24~",
       [](const PtySession& s) {
         // A sequence without a command must be swallowed whole. Its first byte is Escape, which
         // alone would save and quit, and its other bytes must not be typed.
         ExpectLine(s, 1, "ABC ");
         ExpectCursor(s, 1, 4);
       }},
      {"AltLetterIgnored", Keys("abc"), "\x1bx",
       [](const PtySession& s) {
         // Alt with a letter arrives as Escape and the letter together. Neither half may act by
         // itself, so there is no quitting and no X.
         ExpectLine(s, 1, "ABC ");
         ExpectCursor(s, 1, 4);
       }},
      {"CtrlCIgnored", Keys("abc"), "\x03", [](const PtySession& s) { ExpectLine(s, 1, "ABC "); }},
      // qterminal's keypad 5 with NumLock off: a key without a command,
      // never the letter E typed.
      {"KeypadFiveAsQterminalSendsItIgnored", Keys("abc"), "\x1b[OE",
       [](const PtySession& s) {
         ExpectLine(s, 1, "ABC ");
         ExpectCursor(s, 1, 4);
       }},
  };
  return cases;
}

class KeysAsSent : public TerminalTest,
                   public ::testing::WithParamInterface<std::tuple<std::string, std::size_t>> {};

TEST_P(KeysAsSent, DoWhatTheKeyDoes) {
  const auto& [terminalType, index] = GetParam();
  const KeyCase& c = Cases()[index];
  Start(25, 40, {"story"}, {{"TERM", terminalType}});
  TypeKeys(c.before);
  Type(c.key);
  // The screen is read only after the output has come to rest, or the check could see it half
  // drawn.
  Settle();
  c.expect(*session);
}

// screen-256color's description has no shifted function keys and no
// xterm Home and End: the program knows them all the same.
INSTANTIATE_TEST_SUITE_P(Terminals, KeysAsSent,
                         ::testing::Combine(::testing::Values("xterm-256color", "screen-256color"),
                                            ::testing::Range<std::size_t>(0, Cases().size())),
                         [](const auto& info) {
                           // Test names may not hold a hyphen, so the type is cut at the first
                           // one: "xterm-256color" and "Left" give xterm_Left. Two types with the
                           // same beginning would clash.
                           std::string type = std::get<0>(info.param);
                           type = type.substr(0, type.find('-'));
                           return type + "_" + Cases()[std::get<1>(info.param)].name;
                         });

}  // namespace
}  // namespace glimwork::terminal_test
