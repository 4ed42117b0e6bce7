#pragma once

namespace glimwork {

struct App;

// Draws a fresh substitution key in which no letter stands for itself,
// enciphers the six solution lines of the current page with it into the
// page's cipher lines and repaints them. The page counts as unedited after.
void CreateCipher(App& app);

}  // namespace glimwork
