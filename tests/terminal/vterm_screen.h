#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

struct VTerm;
struct VTermScreen;

namespace glimwork::terminal_test {

// One cell of the emulated terminal's screen. Colours are the terminal's
// indexed colours, -1 for its default colour.
struct ScreenCell {
  std::string text;  // UTF-8, a blank for an empty cell
  int fg = -1, bg = -1;
  bool bold = false, blink = false, reverse = false;
};

// A terminal emulator (libvterm) that bytes written to a terminal are fed
// into, read back as a user would see the screen: characters, colours,
// blink, cursor. Rows and columns count from 1.
class VtermScreen {
 public:
  // `answer` gets the emulator's replies to the program's queries.
  VtermScreen(int rows, int cols, std::function<void(std::string_view)> answer = {});
  ~VtermScreen();
  VtermScreen(const VtermScreen&) = delete;
  VtermScreen& operator=(const VtermScreen&) = delete;

  void Feed(std::string_view bytes);
  void Resize(int rows, int cols);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  ScreenCell At(int row, int col) const;
  std::string Row(int row) const;  // UTF-8, one character a cell
  std::string Text() const;        // every row, one line each
  int cursorRow() const;
  int cursorCol() const;
  bool cursorVisible() const { return cursorVisible_; }
  bool altScreen() const { return altScreen_; }

 private:
  friend struct VtermCallbacks;

  int rows_, cols_;
  VTerm* vterm_;
  VTermScreen* screen_;
  std::function<void(std::string_view)> answer_;
  bool cursorVisible_ = true;
  bool altScreen_ = false;
};

}  // namespace glimwork::terminal_test
