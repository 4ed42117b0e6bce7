/*
 * Feeds terminal output into a libvterm emulator and reads the resulting screen back cell by cell.
 * Feed drives the emulator, which calls back into VtermCallbacks while parsing: property changes
 * update the cursor and alternate-screen flags, and replies to queries go to answer_. Reading
 * pulls the current state from libvterm on each call, with Text built from Row and Row from At.
 */
#include "vterm_screen.h"

#include <vterm.h>

#include "base/utf8.h"

namespace glimwork::terminal_test {

namespace {

// A default colour also carries an indexed or RGB value, so the default test has to come first.
int IndexOf(const VTermColor& colour, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    return -1;
  }
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  return -2;  // a direct RGB colour, which this program never sends
}

}  // namespace

struct VtermCallbacks {
  static int SetTermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* screen = static_cast<VtermScreen*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) screen->cursorVisible_ = value->boolean;
    if (prop == VTERM_PROP_ALTSCREEN) screen->altScreen_ = value->boolean;
    return 1;
  }
  static void Output(const char* bytes, size_t length, void* user) {
    auto* screen = static_cast<VtermScreen*>(user);
    // With no answer function given, replies are dropped.
    if (screen->answer_) screen->answer_(std::string_view(bytes, length));
  }
};

namespace {
// Filled by position: the fourth slot is libvterm's settermprop.
const VTermScreenCallbacks kScreenCallbacks = {
    nullptr, nullptr, nullptr, VtermCallbacks::SetTermProp, nullptr, nullptr, nullptr, nullptr};
}  // namespace

VtermScreen::VtermScreen(int rows, int cols, std::function<void(std::string_view)> answer)
    : rows_(rows), cols_(cols), vterm_(vterm_new(rows, cols)), answer_(std::move(answer)) {
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  // Without an alternate buffer libvterm refuses the switch and altScreen_ would stay false.
  vterm_screen_enable_altscreen(screen_, 1);
  // The callbacks keep this pointer, so the object must stay at its address.
  vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
  vterm_screen_reset(screen_, 1);
  vterm_output_set_callback(vterm_, VtermCallbacks::Output, this);
}

VtermScreen::~VtermScreen() {
  // Frees screen_ too, which belongs to vterm_.
  vterm_free(vterm_);
}

void VtermScreen::Feed(std::string_view bytes) {
  vterm_input_write(vterm_, bytes.data(), bytes.size());
}

void VtermScreen::Resize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  vterm_set_size(vterm_, rows, cols);
}

ScreenCell VtermScreen::At(int row, int col) const {
  VTermScreenCell cell{};
  // libvterm counts from 0: At(1, 22) reads row 0, column 21.
  vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell);
  ScreenCell result;
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
    result.text += Utf8(cell.chars[i]);
  }
  // Keeps a blank in Row for each empty cell, so later text holds its column.
  if (result.text.empty()) result.text.assign(1, ' ');
  result.fg = IndexOf(cell.fg, true);
  result.bg = IndexOf(cell.bg, false);
  result.bold = cell.attrs.bold;
  result.blink = cell.attrs.blink;
  result.reverse = cell.attrs.reverse;
  return result;
}

std::string VtermScreen::Row(int row) const {
  std::string text;
  for (int col = 1; col <= cols_; ++col) text += At(row, col).text;
  return text;
}

std::string VtermScreen::Text() const {
  std::string text;
  for (int row = 1; row <= rows_; ++row) text += Row(row) + "\n";
  return text;
}

int VtermScreen::cursorRow() const {
  VTermPos position;
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.row + 1;
}

int VtermScreen::cursorCol() const {
  VTermPos position;
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.col + 1;
}

}  // namespace glimwork::terminal_test
