#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "console/pc_screen.h"
#include "console/terminal.h"

namespace glimwork {

// The text console as the program uses it: the PC screen operations, checked
// the way a PC console checks them, in front of the terminal that shows it.
class Console {
 public:
  explicit Console(Terminal& terminal) : terminal_(terminal) {}

  // A different width blanks the screen and homes the cursor; the same width
  // changes nothing. Returns false for 40 columns in a window of 80 or more,
  // where the picture is 80 columns wide.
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
  // The rows of the picture now drawn that a window lower than 25 rows may
  // leave out, in the order it leaves them out (window_view.h); none for a
  // picture that has no such rows.
  void SetSpareRows(std::span<const int> rows);

  // Shows what has been drawn since the screen was last shown, as the
  // window shows it (window_view.h).
  void Present();
  // A key if one is waiting, else an empty text.
  KeyText PollKey() { return PollDecodedKey().key; }
  // Blocks until a key arrives; what was drawn is shown first. A change of
  // the window's size on the way is shown but not returned.
  KeyText WaitKey();
  // The same, but a change of the window's size is returned as
  // kWindowChanged, so that the screen can be laid out for the window anew.
  KeyText WaitKeyOrResize() { return WaitDecodedKeyOrResize().key; }
  // PollKey and WaitKeyOrResize, with whether the key came in a paste.
  DecodedKey PollDecodedKey();
  DecodedKey WaitDecodedKeyOrResize();

  WindowSize window() { return terminal_.Size(); }
  const PcScreen& screen() const { return screen_; }

 private:
  Terminal& terminal_;
  PcScreen screen_;
  PcScreen view_;  // what a window that does not fit the screen shows of it
  std::vector<int> spareRows_;
  std::uint64_t shownVersion_ = ~std::uint64_t{0};
  WindowSize shownWindow_;
  // A change of size met by a poll, told by the next WaitKeyOrResize.
  bool resizePending_ = false;
};

}  // namespace glimwork
