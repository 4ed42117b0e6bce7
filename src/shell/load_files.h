#pragma once

namespace glimwork {

struct App;

// Loads the puzzle file, then the settings file, at start-up.
void LoadFiles(App& app);

}  // namespace glimwork
