#pragma once

#include <string_view>

#include "console/key_codes.h"

namespace glimwork {

struct App;
struct ScreenLayout;

// The columns of the frame's top edge from the one after the left corner to
// the right corner.
int TopEdgeRoom(const ScreenLayout& layout);
// Writes a text on the frame's top edge, where the book name stands, from
// the column after the left corner, in the border colours: cut or padded
// with blanks to `width` columns, so it covers what stood there before.
void WriteOnTopEdge(const App& app, std::string_view text, int width);

// Shows a failure on the frame's top edge until the user presses a key; the
// edge is drawn again, and the key is dropped. Returns it, for a caller to
// whom one key means more than "seen" (Escape after a failed save).
KeyText ShowFailureOnFrame(App& app, std::string_view message);

}  // namespace glimwork
