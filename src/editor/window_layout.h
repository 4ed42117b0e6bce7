#pragma once

namespace glimwork {

struct App;

// Sets the console to 40 columns when the window is narrower than 80, else
// to 80, and records which in NarrowModeFailed: the width every screen of
// the editor is drawn at.
void SettleWidth(App& app);

// Lays the editor's screen out for the window as it is now: the page at the
// left of 40 columns in a window narrower than 80 columns, in the middle of
// 80 columns from 80 up. The edit cursor keeps its place in the page.
// Returns whether the layout or the width changed: then the picture is to
// be painted again, on a screen the new width may have blanked.
bool FitLayoutToWindow(App& app);

}  // namespace glimwork
