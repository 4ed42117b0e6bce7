/*
 * Builds a window's picture on a copy of the full screen: rows are taken out first, then a window
 * below the least size gets a notice over the last row it can show. The cursor is read from the
 * view once the rows are out, and put back after the notice has moved it.
 */
#include "console/window_view.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace glimwork {

namespace {

bool FirstRowHasNoText(const PcScreen& screen) {
  const std::string row = screen.RowText(1);
  // The length 2 keeps the NUL in the set; without it the literal would end there and a row of
  // NULs would count as text.
  return row.find_first_not_of(std::string(" \0", 2)) == std::string::npos;
}

void LeaveOutSpareRows(std::span<const int> spareRows, WindowSize window, PcScreen& view) {
  // A window of 20 rows lacks 5 of 25, so the first five spare rows go, or all of them where fewer
  // are named.
  const int lacking = std::max(0, PcScreen::kRows - window.rows);
  const auto count = std::min<std::size_t>(static_cast<std::size_t>(lacking), spareRows.size());
  std::vector<int> gone(spareRows.begin(), spareRows.begin() + static_cast<std::ptrdiff_t>(count));
  // From the bottom up, so that the rows still to go keep their numbers.
  std::sort(gone.begin(), gone.end(), std::greater<>());
  for (const int row : gone) view.LeaveOutRow(row);
}

}  // namespace

void ComposeWindowView(const PcScreen& screen, WindowSize window, std::span<const int> spareRows,
                       PcScreen& view) {
  view = screen;
  if (!spareRows.empty()) {
    LeaveOutSpareRows(spareRows, window, view);
  } else if (window.rows == PcScreen::kRows - 1 && FirstRowHasNoText(screen)) {
    view.ScrollUp();
  }
  if (!WindowTooSmall(window) || window.rows < 1) return;
  const int row = std::min(window.rows, PcScreen::kRows);
  const int cursorRow = view.cursorRow(), cursorCol = view.cursorCol();
  const bool cursorVisible = view.cursorVisible();
  // The window's last cell is left alone: writing it may scroll the window.
  std::string notice = kTooSmallNotice;
  // In 30 columns the 28 characters are padded to 29; in one column or none the notice is empty.
  notice.resize(std::max(0, std::min(window.cols - 1, view.width())), ' ');
  view.SetColours(0, 7);
  view.MoveCursor(row, 1, false);
  view.Write(notice);
  view.SetColours(screen.fg(), screen.bg());
  // A cursor on the notice's row or below it is hidden.
  view.MoveCursor(cursorRow, cursorCol, cursorVisible && cursorRow < row);
}

}  // namespace glimwork
