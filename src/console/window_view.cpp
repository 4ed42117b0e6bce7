#include "console/window_view.h"

#include <algorithm>
#include <string>

namespace glimwork {

namespace {

// The title, the editor and the help leave their first row without text; a
// message written from the top-left corner (a refused command line) does not.
bool FirstRowHasNoText(const PcScreen& screen) {
  const std::string row = screen.RowText(1);
  return row.find_first_not_of(std::string(" \0", 2)) == std::string::npos;
}

}  // namespace

void ComposeWindowView(const PcScreen& screen, WindowSize window, PcScreen& view) {
  view = screen;
  if (window.rows == kLeastRows && FirstRowHasNoText(screen)) view.ScrollUp();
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
