#pragma once

#include <optional>

#include "console/key_codes.h"

namespace glimwork {

struct App;

// The command of a key that is not typed text: a function, cursor or
// editing key, or a Ctrl-letter second key.
struct KeyCommand {
  KeyText key;
  const char* name;  // the routine a fatal failure is reported in
  void (*run)(App&);
};

// The command for a key, or nothing for a key without one.
std::optional<KeyCommand> FindKeyCommand(const KeyText& key);

}  // namespace glimwork
