#include "console/window_view.h"

#include <algorithm>
#include <string>

namespace glimwork {

void ComposeWindowView(const PcScreen& screen, WindowSize window, PcScreen& view) {
  view = screen;
  if (window.rows == kLeastRows) view.ScrollUp();
  if (!WindowTooSmall(window) || window.rows < 1) return;
  const int row = std::min(window.rows, PcScreen::kRows);
  const int cursorRow = view.cursorRow(), cursorCol = view.cursorCol();
  const bool cursorVisible = view.cursorVisible();
  // The window's last cell is left alone: writing it may scroll the window.
  std::string notice = kTooSmallNotice;
  notice.resize(std::max(0, std::min(window.cols - 1, view.width())), ' ');
  view.SetColours(0, 7);
  view.MoveCursor(row, 1, false);
  view.Write(notice);
  view.SetColours(screen.fg(), screen.bg());
  view.MoveCursor(cursorRow, cursorCol, cursorVisible && cursorRow < row);
}

}  // namespace glimwork
