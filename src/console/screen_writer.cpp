#include "console/screen_writer.h"

#include <algorithm>
#include <charconv>

#include "base/cp437.h"

namespace glimwork {

namespace {

constexpr const char* kEsc = "\x1b[";

std::string ColourCode(int colour, int base, int brightBase) {
  if (colour < 0) return std::to_string(base + 9);  // the terminal's own colour
  if (colour < 8) return std::to_string(base + colour);
  if (colour < 16) return std::to_string(brightBase + colour - 8);
  return std::to_string(base + 8) + ";5;" + std::to_string(colour);  // of the 256
}

int Digits(int n) {
  return n < 10 ? 1 : n < 100 ? 2 : 3;
}

void AppendNumber(std::string& out, int n) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

}  // namespace

ScreenWriter::ScreenWriter() {
  for (int ch = 0; ch < 256; ++ch) utf8Glyphs_[ch] = Cp437Utf8(ch == 0 ? ' ' : ch);
}

std::string_view ScreenWriter::Glyph(std::uint8_t ch, const WindowInfo& window) const {
  if (window.utf8) return utf8Glyphs_[ch];
  static const std::array<char, 256> ascii = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = Cp437Ascii(c == 0 ? ' ' : c);
    return table;
  }();
  return std::string_view(&ascii[ch], 1);
}

void ScreenWriter::MoveTo(std::string& out, int row, int col, const WindowInfo& window) {
  if (row_ == row && col_ == col) return;
  const bool forward = row_ == row && col_ != 0 && col > col_;
  out += kEsc;
  if (forward || (row_ == row && col_ != 0 && window.columnMoves)) {
    // Along the row: forward or to a column, whichever is shorter.
    const bool ahead = forward && (Digits(col - col_) <= Digits(col) || !window.columnMoves);
    AppendNumber(out, ahead ? col - col_ : col);
    out += ahead ? 'C' : 'G';
  } else {
    AppendNumber(out, row);
    out += ';';
    AppendNumber(out, col);
    out += 'H';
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
  lookFg_ = lookBg_ = -1;  // set again by the caller when it knows them
}

void ScreenWriter::Put(std::string& out, const PcScreen& screen, int row, int col,
                       const WindowInfo& window) {
  const Cell& cell = screen.at(row, col);
  if (row == window.rows && col == window.cols && !window.lastCellSafe) return;
  SkipAhead(out, screen, row, col);
  MoveTo(out, row, col, window);
  SetLookOf(out, cell, window);
  out += Glyph(cell.ch, window);
  // After the window's last column the terminal's cursor is in doubt.
  col_ = col < window.cols ? col + 1 : 0;
}

// Runs of cells in one colour pair are the rule: their look is known.
void ScreenWriter::SetLookOf(std::string& out, const Cell& cell, const WindowInfo& window) {
  if (lookKnown_ && cell.fg == lookFg_ && cell.bg == lookBg_) return;
  SetLook(out, LookOf(cell.fg, cell.bg, window.colours));
  lookFg_ = cell.fg;
  lookBg_ = cell.bg;
}

// How many cells from `col` on are the same blank as the one there, when
// they are enough to be erased in one go rather than written; else 0.
int ScreenWriter::BlankRun(const PcScreen& screen, int row, int col, int cols,
                           const WindowInfo& window) const {
  // An erase and the step past it cost about what eight blanks do.
  constexpr int kShortestErased = 9;
  if (!window.erasesCharacters) return 0;
  const Cell& cell = screen.at(row, col);
  if (cell.ch != ' ' && cell.ch != 0) return 0;
  // Reverse video stands for a background only where there are no
  // colours, and an erase does not carry it.
  if (LookOf(cell.fg, cell.bg, window.colours).reverse) return 0;
  int end = col;
  while (end <= cols && screen.at(row, end) == cell) ++end;
  return end - col >= kShortestErased ? end - col : 0;
}

void ScreenWriter::Erase(std::string& out, const Cell& cell, int row, int col, int count,
                         const WindowInfo& window) {
  MoveTo(out, row, col, window);
  SetLookOf(out, cell, window);
  out += kEsc;
  AppendNumber(out, count);
  out += 'X';
}

// A few cells to step over that the terminal already shows as they are, in
// the colours set now, cost less written again than a cursor move.
void ScreenWriter::SkipAhead(std::string& out, const PcScreen& screen, int row, int col) {
  constexpr int kMostRewritten = 4;
  if (row_ != row || col_ == 0 || col <= col_ || col - col_ > kMostRewritten) return;
  for (int c = col_; c < col; ++c) {
    const Cell& passed = screen.at(row, c);
    if (passed.fg != lookFg_ || passed.bg != lookBg_ || passed.ch < 32 || passed.ch > 126) return;
  }
  for (int c = col_; c < col; ++c) out += static_cast<char>(screen.at(row, c).ch);
  col_ = col;
}

ScreenWriter::Output ScreenWriter::Update(const PcScreen& screen, const WindowInfo& window) {
  Output output;
  std::string& out = output.bytes;
  const int width = screen.width();
  const int rows = std::min(window.rows, PcScreen::kRows);
  const int cols = std::min(window.cols, width);

  const bool all = !valid_ || width != shown_.width() || rows != shownRows_ || cols != shownCols_;
  // A terminal that clears in the colours set shows a blank grey-on-black
  // cell already after clearing; it need not be written.
  const Cell cleared{' ', 7, 0};
  if (all) {
    lookKnown_ = false;
    SetLook(out, LookOf(cleared.fg, cleared.bg, window.colours));
    out += "\x1b[H\x1b[2J";
    row_ = col_ = 1;
  }
  for (int row = 1; row <= rows; ++row) {
    if (!all && screen.SameRow(shown_, row)) continue;
    for (int col = 1; col <= cols; ++col) {
      const Cell& cell = screen.at(row, col);
      const bool changed =
          all ? !(window.clearsInColour && cell == cleared) : !(cell == shown_.at(row, col));
      if (!changed) continue;
      if (const int run = BlankRun(screen, row, col, cols, window); run > 0) {
        Erase(out, cell, row, col, run, window);
        col += run - 1;
        continue;
      }
      Put(out, screen, row, col, window);
    }
  }
  // After a whole picture the colours are those of its last cell; those the
  // program draws in now are the likelier for the next change.
  if (all)
    SetLookOf(
        out,
        Cell{' ', static_cast<std::uint8_t>(screen.fg()), static_cast<std::uint8_t>(screen.bg())},
        window);
  if (&screen != &shown_) shown_ = screen;
  shownRows_ = rows;
  shownCols_ = cols;
  valid_ = true;

  if (screen.cursorVisible() && screen.cursorRow() <= rows && screen.cursorCol() <= cols) {
    MoveTo(out, screen.cursorRow(), screen.cursorCol(), window);
    output.cursorRow = screen.cursorRow();
    output.cursorCol = screen.cursorCol();
  }
  return output;
}

}  // namespace glimwork
