#pragma once

#include "console/pc_screen.h"
#include "console/terminal.h"

namespace glimwork {

// The smallest window the program's screens fit: 40 columns, and 24 rows
// since every screen leaves its first row empty.
inline constexpr int kLeastColumns = 40;
inline constexpr int kLeastRows = 24;

inline bool WindowTooSmall(WindowSize window) {
  return window.cols < kLeastColumns || window.rows < kLeastRows;
}

// The width of the picture for a window: 80 columns from 80 up, else 40.
inline int PictureWidthFor(WindowSize window) {
  return window.cols >= 80 ? 80 : 40;
}

// Whether the screen is shown just as it is in the window.
inline bool WindowShowsScreenAsIs(const PcScreen& screen, WindowSize window) {
  return window.rows >= PcScreen::kRows && window.cols >= screen.width();
}

// What a window shows of the screen, into `view`: in a window of exactly 24
// rows the screen one row up, without its empty first row (a screen with
// text on its first row shows its first 24 rows); in a window too small for
// any screen, what fits with a notice on the window's last row.
void ComposeWindowView(const PcScreen& screen, WindowSize window, PcScreen& view);

// The notice, in black on light grey so that it stands out of any picture.
inline constexpr const char* kTooSmallNotice = "Window too small, need 40x24";

}  // namespace glimwork
