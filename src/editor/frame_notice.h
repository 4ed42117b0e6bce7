#pragma once

#include <string_view>

namespace glimwork {

struct App;

// Shows a failure on the frame's top edge, where the book name stands, until
// the user presses a key; the key is dropped and the edge is drawn again.
void ShowFailureOnFrame(App& app, std::string_view message);

}  // namespace glimwork
