#include "console/screen_writer.h"

#include <algorithm>

#include "console/cp437.h"

namespace glimwork {

namespace {

constexpr const char* kEsc = "\x1b[";

std::string ColourCode(int colour, int base, int brightBase) {
  if (colour < 0) return std::to_string(base + 9);  // the terminal's own colour
  if (colour < 8) return std::to_string(base + colour);
  return std::to_string(brightBase + colour - 8);
}

}  // namespace

std::string ScreenWriter::Glyph(std::uint8_t ch, const WindowInfo& window) const {
  if (ch == 0) ch = ' ';
  if (window.utf8) return Cp437Utf8(ch);
  return std::string(1, Cp437Ascii(ch));
}

void ScreenWriter::MoveTo(std::string& out, int row, int col, const WindowInfo& window) {
  if (row_ == row && col_ == col) return;
  const bool forward = row_ == row && col_ != 0 && col > col_;
  if (forward || (row_ == row && col_ != 0 && window.columnMoves)) {
    // Along the row: forward or to a column, whichever is shorter.
    const std::string ahead = kEsc + std::to_string(col - col_) + "C";
    const std::string toColumn = kEsc + std::to_string(col) + "G";
    out += forward && (ahead.size() <= toColumn.size() || !window.columnMoves) ? ahead : toColumn;
  } else {
    out += kEsc + std::to_string(row) + ";" + std::to_string(col) + "H";
  }
  row_ = row;
  col_ = col;
}

void ScreenWriter::SetLook(std::string& out, const TerminalLook& look) {
  if (lookKnown_ && look == look_) return;
  std::string codes;
  auto add = [&codes](const std::string& code) { codes += (codes.empty() ? "" : ";") + code; };
  // Attributes can only be switched off all together, with the colours.
  const bool reset = !lookKnown_ || (look_.bold && !look.bold) || (look_.blink && !look.blink) ||
                     (look_.reverse && !look.reverse);
  if (reset) add("0");
  if (look.bold && (reset || !look_.bold)) add("1");
  if (look.blink && (reset || !look_.blink)) add("5");
  if (look.reverse && (reset || !look_.reverse)) add("7");
  if (look.fg >= 0 && (reset || look.fg != look_.fg)) add(ColourCode(look.fg, 30, 90));
  if (look.bg >= 0 && (reset || look.bg != look_.bg)) add(ColourCode(look.bg, 40, 100));
  if (!reset && look.fg < 0 && look_.fg >= 0) add("39");
  if (!reset && look.bg < 0 && look_.bg >= 0) add("49");
  out += kEsc + codes + "m";
  look_ = look;
  lookKnown_ = true;
}

void ScreenWriter::Put(std::string& out, int row, int col, const Cell& cell,
                       const WindowInfo& window) {
  if (row == window.rows && col == window.cols && !window.lastCellSafe) return;
  MoveTo(out, row, col, window);
  SetLook(out, LookOf(cell.fg, cell.bg, window.colours));
  out += Glyph(cell.ch, window);
  // After the window's last column the terminal's cursor is in doubt.
  col_ = col < window.cols ? col + 1 : 0;
}

ScreenWriter::Output ScreenWriter::Update(const PcScreen& screen, const WindowInfo& window) {
  Output output;
  std::string& out = output.bytes;
  const int width = screen.width();
  const bool tooSmall = window.rows < PcScreen::kRows || window.cols < width;
  const int rows = std::min(tooSmall ? window.rows - 1 : window.rows, PcScreen::kRows);
  const int cols = std::min(window.cols, width);

  const bool all = !valid_ || width != shown_.width() || rows != shownRows_ || cols != shownCols_ ||
                   tooSmall != shownNotice_;
  if (all) {
    lookKnown_ = false;
    SetLook(out, LookOf(7, 0, window.colours));
    out += "\x1b[H\x1b[2J";
    row_ = col_ = 1;
  }
  for (int row = 1; row <= rows; ++row) {
    if (!all && screen.SameRow(shown_, row)) continue;
    for (int col = 1; col <= cols; ++col) {
      const Cell& cell = screen.at(row, col);
      if (all || !(cell == shown_.at(row, col))) Put(out, row, col, cell, window);
    }
  }
  if (tooSmall && all && window.rows > 0) {
    std::string notice = "Window too small, need " + std::to_string(width) + "x25";
    notice.resize(std::max(0, window.cols - 1), ' ');
    MoveTo(out, window.rows, 1, window);
    SetLook(out, TerminalLook{-1, -1, false, false, true});
    out += notice;
    col_ = 0;
  }
  shown_ = screen;
  shownRows_ = rows;
  shownCols_ = cols;
  shownNotice_ = tooSmall;
  valid_ = true;

  if (screen.cursorVisible() && screen.cursorRow() <= rows && screen.cursorCol() <= cols) {
    MoveTo(out, screen.cursorRow(), screen.cursorCol(), window);
    output.cursorRow = screen.cursorRow();
    output.cursorCol = screen.cursorCol();
  }
  return output;
}

}  // namespace glimwork
