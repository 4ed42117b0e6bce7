#pragma once

namespace glimwork {

struct App;

// Lays the editor's screen out for the window as it is now: the page at the
// left of 40 columns in a window narrower than 80 columns, in the middle of
// 80 columns from 80 up. The edit cursor keeps its place in the page.
// Returns whether the layout or the width changed: then the picture is to
// be painted again, on a screen the new width may have blanked.
bool FitLayoutToWindow(App& app);

}  // namespace glimwork
