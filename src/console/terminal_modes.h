#pragma once

#include <termios.h>

namespace glimwork {

// The line settings the program runs the terminal in, made from those it
// found: every byte comes in as typed, at once, with nothing echoed,
// translated or taken as a signal (Ctrl-C, Ctrl-Z and Ctrl-\ are keys);
// output is left as it was.
termios RawModes(const termios& found);

}  // namespace glimwork
