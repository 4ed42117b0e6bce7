#pragma once

namespace glimwork {

struct App;

// Loads the puzzle file, then the settings file, at start-up. Returns false
// when the puzzle file is there but cannot be read; the end message says why.
bool LoadFiles(App& app);

}  // namespace glimwork
