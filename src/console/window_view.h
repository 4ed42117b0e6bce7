#pragma once

#include <span>

#include "console/pc_screen.h"
#include "console/terminal.h"

namespace glimwork {

// The smallest window the program's screens fit: 40 columns, and 16 rows,
// where the title and the editor have left out all their spare rows and
// the help comes in parts of 16 rows.
inline constexpr int kLeastColumns = 40;
inline constexpr int kLeastRows = 16;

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

// What a window shows of the screen, into `view`. A window lower than 25
// rows leaves out as many of the screen's spare rows (rows without text, in
// the order they may go) as it lacks rows; a screen that names no spare rows
// loses its first row in a window of exactly 24 rows when that row has no
// text (a message written from the top-left corner keeps it). A window too
// small for any screen shows what fits with a notice on its last row.
void ComposeWindowView(const PcScreen& screen, WindowSize window, std::span<const int> spareRows,
                       PcScreen& view);

// The notice, in black on light grey so that it stands out of any picture.
inline constexpr const char* kTooSmallNotice = "Window too small, need 40x16";

}  // namespace glimwork
