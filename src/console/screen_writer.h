#pragma once

#include <array>
#include <string>
#include <string_view>

#include "console/ansi_colours.h"
#include "console/pc_screen.h"

namespace glimwork {

// What the writer needs to know of the terminal window.
struct WindowInfo {
  int rows = 25, cols = 80;
  int colours = 16;             // 0 when the terminal has none
  bool utf8 = true;             // glyphs as UTF-8, else ASCII look-alikes
  bool lastCellSafe = false;    // writing the bottom-right cell neither wraps nor scrolls
  bool columnMoves = true;      // the terminal moves to a column of the row (ESC [ n G)
  bool clearsInColour = false;  // clearing fills with the background set (bce)
};

// Brings a terminal window from the picture it shows to the next one with as
// few bytes as it can: only cells that changed, the colours sent only when
// they change (the terminal keeps them from one picture to the next), and the
// cursor moved only when it is not already where the next cell goes. A typed
// character where the cursor stands costs that one byte.
//
// The window shows the picture from its top-left corner, as much of it as
// fits; what the picture is for a window that does not fit the screen is
// the console's to say (window_view.h).
class ScreenWriter {
 public:
  // The bytes that show `screen`, and where the cursor is to stand: row and
  // column from 1, or 0 when it is to be hidden.
  struct Output {
    std::string bytes;
    int cursorRow = 0, cursorCol = 0;
  };
  ScreenWriter();
  Output Update(const PcScreen& screen, const WindowInfo& window);

  // The next update draws the whole window anew (at start, after a resize,
  // or when something else wrote to the terminal).
  void Invalidate() { valid_ = false; }

  // Colours and attributes back to the terminal's own.
  static constexpr const char* kResetLook = "\x1b[0m";

 private:
  void MoveTo(std::string& out, int row, int col, const WindowInfo& window);
  void SetLook(std::string& out, const TerminalLook& look);
  void Put(std::string& out, const PcScreen& screen, int row, int col, const WindowInfo& window);
  void SkipAhead(std::string& out, const PcScreen& screen, int row, int col);
  std::string_view Glyph(std::uint8_t ch, const WindowInfo& window) const;

  // Every glyph's UTF-8 bytes, made once.
  std::array<std::string, 256> utf8Glyphs_;
  PcScreen shown_;
  bool valid_ = false;
  int shownRows_ = 0, shownCols_ = 0;  // what of the picture the window showed
  // The terminal's cursor, from 1; 0 when not known (after the last column).
  int row_ = 0, col_ = 0;
  TerminalLook look_;
  bool lookKnown_ = false;
  int lookFg_ = -1, lookBg_ = -1;  // the PC colours the look was made for
};

}  // namespace glimwork
