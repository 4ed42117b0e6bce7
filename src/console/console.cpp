/*
 * Checks widths, colours and cursor positions before they reach the PC screen, whose cells go to
 * the terminal only in Present. Present compares the screen's version and the window's size with
 * those last shown, so setting shownVersion_ to all ones makes the next call draw again. Both key
 * reads present first, and a resize met by a poll waits in resizePending_ for the next blocking
 * read.
 */
#include "console/console.h"

#include <algorithm>
#include <string>

#include "book/fatal_failure.h"
#include "book/number_text.h"
#include "console/window_view.h"

namespace glimwork {

namespace {
constexpr const char* kIllegalFunctionCall = "Illegal function call";
}

bool Console::SetWidth(int columns) {
  if (columns != 40 && columns != 80) Fail(kIllegalFunctionCall);
  // This comes before the equal-width test, so a screen already at 40 columns still gets false
  // once the window's picture is 80 wide.
  if (columns == 40 && PictureWidthFor(window()) == 80) return false;
  if (columns == screen_.width()) return true;
  screen_.SetWidth(columns);
  return true;
}

void Console::SetColours(int fg, int bg) {
  if (fg < 0 || fg > 31 || bg < 0 || bg > 15) Fail(kIllegalFunctionCall);
  screen_.SetColours(fg, bg);
}

void Console::Clear() {
  screen_.Clear();
}

void Console::MoveCursor(int row, int col, bool visible) {
  if (row < 1 || row > PcScreen::kRows || col < 1 || col > screen_.width()) {
    Fail(kIllegalFunctionCall);
  }
  screen_.MoveCursor(row, col, visible);
}

void Console::WriteText(std::string_view text, bool lineEnd) {
  screen_.Write(text);
  if (lineEnd) screen_.LineEnd();
}

void Console::WriteNumber(int value, bool lineEnd) {
  WriteText(NumberText(value), lineEnd);
}

void Console::LineEnd() {
  screen_.LineEnd();
}

void Console::SetSpareRows(std::span<const int> rows) {
  if (std::equal(rows.begin(), rows.end(), spareRows_.begin(), spareRows_.end())) return;
  spareRows_.assign(rows.begin(), rows.end());
  shownVersion_ = ~std::uint64_t{0};  // the same cells, shown otherwise
}

void Console::Present() {
  const WindowSize window = terminal_.Size();
  if (screen_.version() == shownVersion_ && window == shownWindow_) return;
  if (WindowShowsScreenAsIs(screen_, window)) {
    terminal_.Present(screen_);
  } else {
    ComposeWindowView(screen_, window, spareRows_, view_);
    terminal_.Present(view_);
  }
  shownVersion_ = screen_.version();
  shownWindow_ = window;
}

DecodedKey Console::PollDecodedKey() {
  Present();
  for (;;) {
    DecodedKey key = terminal_.ReadKey(false);
    if (key.key != kWindowChanged) return key;
    resizePending_ = true;
    // After a resize the terminal draws everything afresh.
    shownVersion_ = ~std::uint64_t{0};
    Present();
  }
}

DecodedKey Console::WaitDecodedKeyOrResize() {
  if (resizePending_) {
    resizePending_ = false;
    return {kWindowChanged};
  }
  Present();
  DecodedKey key = terminal_.ReadKey(true);
  // Nothing is redrawn here, so the caller can lay the picture out anew first; the next Present
  // then draws it even if no cell changed.
  if (key.key == kWindowChanged) shownVersion_ = ~std::uint64_t{0};
  return key;
}

KeyText Console::WaitKey() {
  for (;;) {
    // A resize goes round again, and the next call's Present shows the picture in the new window.
    KeyText key = WaitKeyOrResize();
    if (key != kWindowChanged) return key;
  }
}

}  // namespace glimwork
