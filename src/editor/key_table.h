#pragma once

#include <span>

#include "console/key_codes.h"

namespace glimwork {

struct App;

// The command of one key. A key is the console's text for it: one character
// for an ordinary key (a Ctrl-letter second key among them), code 0 and the
// scan code for a function, cursor or editing key. The one entry with an
// empty key stands for every printable character (32 to 126) that has no
// entry of its own.
struct KeyCommand {
  KeyText key;
  const char* routine;  // where a fatal failure inside it is reported
  void (*run)(App& app, const KeyText& key);
  const char* name;     // as the user is told it: "Shift-F10", "Ctrl-W"
  const char* purpose;  // what it does, in the help page's words; the same
                        // for a function key and its second key
};

// Every key with a command, in the table's order.
std::span<const KeyCommand> KeyCommands();

// The command for a key, or nullptr for a key that does nothing.
const KeyCommand* FindKeyCommand(const KeyText& key);

}  // namespace glimwork
