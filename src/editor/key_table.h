#pragma once

#include "console/key_codes.h"

namespace glimwork {

struct App;

// The command of one key. A key is the console's text for it: one character
// for an ordinary key, code 0 and the scan code for a function, cursor or
// editing key. The one entry with an empty key stands for every printable
// character (32 to 126) that has no entry of its own.
struct KeyCommand {
  KeyText key;
  const char* routine;  // where a fatal failure inside it is reported
  void (*run)(App& app, const KeyText& key);
};

// The command for a key, or nullptr for a key that does nothing.
const KeyCommand* FindKeyCommand(const KeyText& key);

}  // namespace glimwork
