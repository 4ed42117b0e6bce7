#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace glimwork {

// One character cell of the PC text screen: a code page 437 byte and its colours.
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;  // 0..31; 16..31 blink
  std::uint8_t bg = 0;  // 0..15; 8..15 show as 0..7
  bool operator==(const Cell&) const = default;
};

// The in-memory PC text screen that the program draws into: 25 rows of 40 or
// 80 cells, a current colour pair and a cursor. Rows and columns count from 1.
// It checks nothing; the Console in front of it does.
class PcScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kMaxColumns = 80;

  int width() const { return width_; }
  const Cell& at(int row, int col) const { return cells_[row - 1][col - 1]; }
  Cell& at(int row, int col) {
    ++version_;
    return cells_[row - 1][col - 1];
  }
  // Whether a row holds the same cells as the other screen's.
  bool SameRow(const PcScreen& other, int row) const;
  // Changes with every change to the cells or the cursor, so that a picture
  // that has not changed need not be shown again.
  std::uint64_t version() const { return version_; }

  int cursorRow() const { return cursorRow_; }
  int cursorCol() const { return cursorCol_; }
  bool cursorVisible() const { return cursorVisible_; }
  int fg() const { return fg_; }
  int bg() const { return bg_; }

  // The characters of one row from column `from`, `count` cells long.
  std::string RowText(int row, int from = 1, int count = -1) const;

  void SetWidth(int width);  // blanks everything and homes the cursor
  void SetColours(int fg, int bg) { fg_ = fg, bg_ = bg; }
  void Clear();
  void MoveCursor(int row, int col, bool visible);
  void Write(std::string_view text);  // cut at the end of the row
  void LineEnd();                     // column 1 of the next row; scrolls on row 25
  // Every row one up, the first one gone, the last one blank; the cursor
  // goes up with its row and is hidden when that row is gone.
  void ScrollUp() { LeaveOutRow(1); }
  // The rows below `row` one up, `row` gone, the last one blank; the cursor
  // goes up with its row and is hidden when that row is gone.
  void LeaveOutRow(int row);

 private:
  void ScrollRows(int from = 1);

  int width_ = 80;
  int fg_ = 7, bg_ = 0;
  int cursorRow_ = 1, cursorCol_ = 1;
  bool cursorVisible_ = false;
  std::uint64_t version_ = 0;
  std::array<std::array<Cell, kMaxColumns>, kRows> cells_{};
};

}  // namespace glimwork
