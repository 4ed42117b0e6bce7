#pragma once

#include <optional>

namespace glimwork {

struct App;

// The command of a function, cursor or editing key.
struct ExtendedKeyCommand {
  int scanCode;
  const char* name;  // the routine a fatal failure is reported in
  void (*run)(App&);
};

// The command for a scan code, or nothing for a key without one.
std::optional<ExtendedKeyCommand> FindExtendedKeyCommand(int scanCode);

}  // namespace glimwork
