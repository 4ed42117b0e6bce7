#pragma once

#include <string>

namespace glimwork {

struct App;

// The whole run of the program on a command tail: start-up, loading, the
// title, the editor until Escape. Returns the exit status; a fatal failure
// is reported on the console before it returns.
int RunProgram(App& app, const std::string& commandTail);

// The start-up steps before the files are loaded. Returns false when the
// command line was refused (the message is on the screen).
bool PrepareStart(App& app, const std::string& commandTail);

}  // namespace glimwork
