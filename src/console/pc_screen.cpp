/*
 * Edits a fixed grid of 25 rows by 80 cells, of which a narrower width uses only the left part.
 * Writes and blanks take the current colours, and the cursor decides where text lands. LineEnd on
 * the bottom row and LeaveOutRow both shift the grid through ScrollRows, which leaves the version
 * and cursor to them.
 */
#include "console/pc_screen.h"

#include <algorithm>
#include <cstring>

namespace glimwork {

std::string PcScreen::RowText(int row, int from, int count) const {
  if (count < 0) count = width_ - from + 1;
  std::string text;
  for (int col = from; col < from + count && col <= width_; ++col) {
    text.push_back(static_cast<char>(at(row, col).ch));
  }
  return text;
}

bool PcScreen::SameRow(const PcScreen& other, int row) const {
  static_assert(sizeof(Cell) == 3, "cells compare as bytes");
  // All 80 columns are compared, so cells beyond the width count too.
  return std::memcmp(cells_[row - 1].data(), other.cells_[row - 1].data(),
                     sizeof(Cell) * kMaxColumns) == 0;
}

void PcScreen::SetWidth(int width) {
  ++version_;
  width_ = width;
  cells_.fill({});
  // Unlike Clear, this blanks on background 0, whatever bg_ is.
  for (auto& row : cells_) row.fill(Cell{' ', static_cast<std::uint8_t>(fg_), 0});
  cursorRow_ = cursorCol_ = 1;
}

void PcScreen::Clear() {
  ++version_;
  const Cell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  for (auto& row : cells_) row.fill(blank);
  cursorRow_ = cursorCol_ = 1;
}

void PcScreen::MoveCursor(int row, int col, bool visible) {
  ++version_;
  cursorRow_ = row;
  cursorCol_ = col;
  cursorVisible_ = visible;
}

void PcScreen::Write(std::string_view text) {
  ++version_;
  const Cell pen{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  for (char c : text) {
    if (cursorCol_ > width_) break;
    Cell& cell = at(cursorRow_, cursorCol_);
    cell = pen;
    cell.ch = static_cast<std::uint8_t>(c);
    ++cursorCol_;
  }
  // The cursor stays on the row: a write that reaches the last column leaves
  // it there, as the PC console does before the next character wraps.
  cursorCol_ = std::min(cursorCol_, width_);
}

void PcScreen::LineEnd() {
  ++version_;
  cursorCol_ = 1;
  if (cursorRow_ < kRows) {
    ++cursorRow_;
    return;
  }
  ScrollRows();
}

void PcScreen::LeaveOutRow(int row) {
  ++version_;
  ScrollRows(row);
  // Test before the cursor moves: leaving out row 10 hides a cursor on 10, while one on 11 moves
  // to 10 and stays visible.
  if (cursorRow_ == row) cursorVisible_ = false;
  if (cursorRow_ >= row) cursorRow_ = std::max(1, cursorRow_ - 1);
}

void PcScreen::ScrollRows(int from) {
  // With from = 25 nothing moves and only the last row is blanked.
  std::move(cells_.begin() + from, cells_.end(), cells_.begin() + (from - 1));
  const Cell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  cells_[kRows - 1].fill(blank);
}

}  // namespace glimwork
