#pragma once

#include "hardcopy/printed_lines.h"

namespace glimwork {

struct App;

// Prints the current page inside a frame of asterisks: the solution only,
// the cipher only, or each solution line above its cipher line. A printer
// that fails on the first line drops the hardcopy and is named on the frame
// with its cause until a key; a later failure abandons the hardcopy and
// tells its message there; a printer whose verdict at the end is a failure
// (a command's exit status) is named with it. Each leaves the book as it
// was and the colours at BorderFg on BorderBg.
void PrintNormal(App& app, PrintSelection selection);
void PrintDoubleWide(App& app, PrintSelection selection);

}  // namespace glimwork
