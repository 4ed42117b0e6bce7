#pragma once

namespace glimwork {

struct App;

// Escape: writes both files and ends the program. When the puzzle file
// cannot be written the book goes to an emergency copy, the frame tells
// where, and the editor goes on; a second Escape with no change in between
// (the one that takes the notice away, or a later one) ends the program
// with status 1. A puzzle file that another program changed since it was
// read is not written over: the book goes to the emergency copy the same
// way. When only the settings file cannot be written the program ends with
// status 1 and says so on standard error.
void SaveAndQuit(App& app);

}  // namespace glimwork
