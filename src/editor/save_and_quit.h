#pragma once

namespace glimwork {

struct App;

// Escape: writes both files and ends the program; when a file cannot be
// written the user is told on the frame and the editor goes on with the
// book intact.
void SaveAndQuit(App& app);

}  // namespace glimwork
