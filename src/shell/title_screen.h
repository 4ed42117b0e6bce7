#pragma once

#include <string_view>

namespace glimwork {

struct App;

// The title, shown once between loading and editing, in fixed colours inside
// the editor's frame; returns once the Space bar has been read. A window
// that changes size meanwhile gets the title laid out for it anew.
void ShowTitleScreen(App& app);

// The notice on row 17, laid out for 25 characters.
inline constexpr std::string_view kTitleNotice = "  Cipher puzzles to print";

}  // namespace glimwork
