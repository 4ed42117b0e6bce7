#pragma once

namespace glimwork {

struct App;

// Prints the current page inside a frame of asterisks: PrintSelection 2 the
// solution only, 3 the cipher only, 4 each solution line above its cipher
// line. A printer that fails on the first line drops the hardcopy without a
// word; a later failure abandons it, tells its message on the frame until a
// key and leaves the book as it was. Both leave the colours at BorderFg on
// BorderBg.
void PrintNormal(App& app, int PrintSelection);
void PrintDoubleWide(App& app, int PrintSelection);

}  // namespace glimwork
