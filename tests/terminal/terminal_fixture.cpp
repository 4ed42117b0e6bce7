/*
 * Starts the program in a pseudo-terminal session, takes it past its title screen and types keys
 * into it, each sent only once the program waits for input. Start must come first, since the
 * typing methods and Settle use the session it creates. Once the program has ended,
 * ExpectTerminalRestored judges the terminal by its modes and by the whole output so far.
 */
#include "terminal_fixture.h"

#include <cstring>

namespace glimwork::terminal_test {

SessionOptions ProgramOptions(const std::string& directory, std::vector<std::string> args, int rows,
                              int cols) {
  SessionOptions options;
  options.program = GLIMWORK_BINARY;
  options.args = std::move(args);
  options.rows = rows;
  options.cols = cols;
  options.directory = directory;
  return options;
}

bool PassTitleIfShown(PtySession& session) {
  if (!session.WaitUntilWaiting()) return false;
  // Row 9, or row 8 in a window of 24 rows.
  if (session.Text().find("G L I M B O") == std::string::npos) return true;
  // The second wait lets the title's key be used up, so the caller's first key reaches what comes
  // after it.
  return session.Send(" ") && session.WaitUntilWaiting();
}

PtySession& TerminalTest::Start(int rows, int cols, std::vector<std::string> args,
                                const std::map<std::string, std::string>& env) {
  SessionOptions options = ProgramOptions(dir.path(), std::move(args), rows, cols);
  for (auto& [name, value] : env) options.env[name] = value;
  // A second Start ends the earlier session, and references to it dangle. The new session is built
  // before the old one is destroyed, so both exist for a moment in the same directory.
  session = std::make_unique<PtySession>(options);
  EXPECT_TRUE(PassTitleIfShown(*session)) << session->Text();
  return *session;
}

void TerminalTest::Type(const std::string& bytes) {
  ASSERT_TRUE(session->Send(bytes)) << "the program did not wait for a key\n" << session->Text();
}

void TerminalTest::TypeText(const std::string& text) {
  // Each byte is sent as a key of its own, so an escape sequence must go through Type or TypeKeys
  // in one string.
  for (char c : text) Type(std::string(1, c));
}

void TerminalTest::TypeKeys(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) Type(key);
}

void TerminalTest::Settle() {
  ASSERT_TRUE(session->WaitUntilWaiting()) << "the program did not come back for a key\n"
                                           << session->Text();
}

std::string Cells(const PtySession& session, int row, int from, int count) {
  std::string text;
  for (int col = from; col < from + count; ++col) text += session.At(row, col).text;
  return text;
}

void ExpectTerminalRestored(const PtySession& session) {
  const termios now = session.Modes();
  const termios& before = session.initialModes();
  EXPECT_EQ(now.c_iflag, before.c_iflag);
  EXPECT_EQ(now.c_oflag, before.c_oflag);
  EXPECT_EQ(now.c_lflag, before.c_lflag);
  EXPECT_EQ(now.c_cflag, before.c_cflag);
  EXPECT_EQ(0, std::memcmp(now.c_cc, before.c_cc, sizeof now.c_cc));
  EXPECT_TRUE(now.c_lflag & ICANON);
  EXPECT_TRUE(now.c_lflag & ECHO);

  // The last word on the cursor, the keypad, pasting and the screen is:
  // shown, normal, unmarked, main screen.
  const std::string& out = session.output();
  // A mode that was never switched on passes; otherwise the last "off" must come after the last
  // "on". The message starts at on[1] to leave out the escape character, which would act on the
  // terminal showing it.
  for (const auto& [on, off] : {std::pair{"\x1b[?25l", "\x1b[?25h"},
                                {"\x1b[?1h", "\x1b[?1l"},
                                {"\x1b[?2004h", "\x1b[?2004l"}}) {
    const auto set = out.rfind(on), reset = out.rfind(off);
    EXPECT_TRUE(set == std::string::npos || (reset != std::string::npos && set < reset))
        << "left with " << &on[1];
  }
  EXPECT_NE(out.rfind("\x1b[?25h"), std::string::npos);
  EXPECT_TRUE(session.cursorVisible());
  // Stricter than the modes above: the alternate screen must have been both entered and left.
  const auto entered = out.rfind("\x1b[?1049h"), left = out.rfind("\x1b[?1049l");
  ASSERT_NE(entered, std::string::npos);
  ASSERT_NE(left, std::string::npos);
  EXPECT_LT(entered, left);
  EXPECT_FALSE(session.altScreen());
}

}  // namespace glimwork::terminal_test
