#pragma once

namespace glimwork {

struct App;

// F10: draws a fresh key, enciphers the current page with it and repaints
// the page's cipher lines.
void CreateCipher(App& app);

}  // namespace glimwork
