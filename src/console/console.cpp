#include "console/console.h"

#include <string>

#include "book/fatal_failure.h"
#include "book/number_text.h"

namespace glimwork {

namespace {
constexpr const char* kIllegalFunctionCall = "Illegal function call";
}

bool Console::SetWidth(int columns) {
  if (columns != 40 && columns != 80) Fail(kIllegalFunctionCall);
  if (columns == screen_.width()) return true;
  if (!terminal_.CanShowWidth(columns)) return false;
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

void Console::Present() {
  if (screen_.version() == shownVersion_) return;
  terminal_.Present(screen_);
  shownVersion_ = screen_.version();
}

KeyText Console::PollKey() {
  Present();
  return terminal_.ReadKey(false);
}

KeyText Console::WaitKey() {
  Present();
  return terminal_.ReadKey(true);
}

}  // namespace glimwork
