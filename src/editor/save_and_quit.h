#pragma once

namespace glimwork {

struct App;

// Escape: writes both files and ends the program. When the puzzle file
// cannot be written the book goes to an emergency copy, the frame tells
// where, and the editor goes on; a second Escape with no change in between
// ends the program with status 1. When only the settings file cannot be
// written the program ends with status 1 and says so on standard error.
void SaveAndQuit(App& app);

}  // namespace glimwork
