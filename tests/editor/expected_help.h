#pragma once

#include <string>
#include <vector>

#include "console/pc_screen.h"

namespace glimwork::testing {

// Writes text into a screen's cells in one colour pair.
inline void Put(PcScreen& screen, int row, int col, const std::string& text, int fg, int bg) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.at(row, col + static_cast<int>(i)) =
        Cell{static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(fg),
             static_cast<std::uint8_t>(bg)};
  }
}

// The help page as it must look: five light panels on black and the
// blinking prompt, everything else blank in 7 on 0.
inline PcScreen ExpectedHelpPage() {
  PcScreen page;
  page.SetWidth(80);
  auto put = [&](int row, int col, const std::string& text, int fg, int bg) {
    Put(page, row, col, text, fg, bg);
  };
  auto panel = [&](int row, int col, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) put(row + int(i), col, lines[i], 0, 7);
  };
  panel(1, 1,
        {std::string(40, ' '), " CURSOR MOVEMENTS           KEY         ",
         " -------------------------------------- ", " Character right........... Right arrow ",
         " Character left............ Left arrow  ", " Character left on line.... Home        ",
         " Character right on line... End         ", " Line up................... Up arrow    ",
         " Line down................. Down arrow  ", " Next line................. Enter       ",
         " Next page................. PgDn        ", " Previous page............. PgUp        "});
  panel(14, 1,
        {std::string(41, ' '), " DELETE/INSERT                 KEY       ",
         " --------------------------------------- ", " Delete character left........ Backspace ",
         " Delete character at cursor... Delete    ", " Delete line at cursor........ Shift-F6  ",
         " Delete page.................. Shift-F10 ", " Insert mode on/off........... Insert    "});
  panel(1, 42,
        {std::string(39, ' '), " HARDCOPY                     KEY      ",
         " ------------------------------------- ", " Solution only-normal size... Ctrl-F2  ",
         " Solution only-double wide... Shift-F2 ", " Cipher only-normal size..... Ctrl-F3  ",
         " Cipher only-double wide..... Shift-F3 ", " Both-normal size............ Ctrl-F4  ",
         " Both-double wide............ Shift-F4 "});
  panel(11, 45,
        {std::string(33, ' '), " COLOR SELECTION        KEY      ",
         " ------------------------------- ", " Border characters..... F5       ",
         " Border background..... Shift-F5 ", " Puzzle background..... F6       ",
         " Solution characters... F7       ", " Cipher characters..... F8       ",
         " Black and white....... F9       "});
  panel(21, 49,
        {std::string(25, ' '), " OTHER            KEY    ", " ----------------------- ",
         " Create cipher... F10    ", " Save and quit... Escape "});
  put(25, 19, "Press Spacebar", 23, 0);
  return page;
}

// One 40-column half: its columns of the whole page, with the name of the
// key that turns to the other half and "Press Spacebar" on the half's own
// footer row.
enum class HelpHalfShown { First, Second };

inline PcScreen ExpectedHelpHalf(HelpHalfShown shown) {
  const bool right = shown == HelpHalfShown::Second;
  const PcScreen page = ExpectedHelpPage();
  PcScreen half;
  half.SetWidth(40);
  for (int row = 1; row <= PcScreen::kRows; ++row) {
    for (int col = 1; col <= 40; ++col) half.at(row, col) = page.at(row, col + (right ? 40 : 0));
  }
  // The whole page's prompt stands under the first half.
  if (!right) Put(half, 25, 19, std::string(14, ' '), 7, 0);
  const int row = right ? 20 : 25;
  Put(half, row, 2, right ? "PgUp = other half" : "PgDn = other half", 7, 0);
  Put(half, row, 22, "Press Spacebar", 23, 0);
  return half;
}

}  // namespace glimwork::testing
