#pragma once

#include <string_view>

#include "console/pc_screen.h"
#include "console/terminal.h"

namespace glimwork {

// The text console as the program uses it: the PC screen operations, checked
// the way a PC console checks them, in front of the terminal that shows it.
class Console {
 public:
  explicit Console(Terminal& terminal) : terminal_(terminal) {}

  // A different width blanks the screen and homes the cursor; the same width
  // changes nothing. Returns false when the terminal cannot show it.
  bool SetWidth(int columns);
  // Fatal "Illegal function call" for a character colour outside 0..31 or a
  // background outside 0..15.
  void SetColours(int fg, int bg);
  void Clear();
  // Fatal "Illegal function call" for a position off the screen.
  void MoveCursor(int row, int col, bool visible);
  void WriteText(std::string_view text, bool lineEnd = false);
  // A sign place, the digits and one trailing blank: 7 is " 7 ".
  void WriteNumber(int value, bool lineEnd = false);
  void LineEnd();

  // Shows what has been drawn since the screen was last shown.
  void Present();
  // A key if one is waiting, else an empty text.
  KeyText PollKey();
  // Blocks until a key arrives; what was drawn is shown first.
  KeyText WaitKey();
  bool OutputRedirected() const { return terminal_.OutputRedirected(); }

  const PcScreen& screen() const { return screen_; }

 private:
  Terminal& terminal_;
  PcScreen screen_;
  std::uint64_t shownVersion_ = ~std::uint64_t{0};
};

}  // namespace glimwork
