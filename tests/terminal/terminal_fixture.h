#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pty_session.h"
#include "support/rig.h"

namespace glimwork::terminal_test {

// Options for the built program in a pseudo-terminal, started in `directory`.
SessionOptions ProgramOptions(const std::string& directory, std::vector<std::string> args,
                              int rows = 25, int cols = 40);

// Sends a Space when the title screen is up; does nothing otherwise.
// Returns false when the program never waited for a key.
bool PassTitleIfShown(PtySession& session);

// The program on a book in a fresh directory, past the title, editing.
class TerminalTest : public ::testing::Test {
 protected:
  // Starts the program on `book` in a window of rows x cols and waits for
  // the editor.
  PtySession& Start(int rows = 25, int cols = 40, std::vector<std::string> args = {"story"},
                    const std::map<std::string, std::string>& env = {});
  // Sends one key (its bytes as the terminal sends them) once the program
  // waits for it, failing the test if it never does.
  void Type(const std::string& bytes);
  // Each character as a key of its own.
  void TypeText(const std::string& text);
  void TypeKeys(const std::vector<std::string>& keys);
  // Waits until the program has dealt with the last key.
  void Settle();

  ::glimwork::testing::TempDir dir;
  std::unique_ptr<PtySession> session;
};

// The text of `count` cells of a row from column `from`.
std::string Cells(const PtySession& session, int row, int from, int count);

// The terminal as the program found it: cooked modes with echo, the cursor
// shown, the main screen.
void ExpectTerminalRestored(const PtySession& session);

}  // namespace glimwork::terminal_test
