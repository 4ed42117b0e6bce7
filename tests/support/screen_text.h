#pragma once

#include <string>

#include "console/pc_screen.h"

namespace glimwork::testing {

// Every row of the screen as text, one line each, for whole-screen
// comparisons and for searching a notice anywhere on it.
inline std::string ScreenText(const PcScreen& screen) {
  std::string text;
  for (int row = 1; row <= PcScreen::kRows; ++row) text += screen.RowText(row) + "\n";
  return text;
}

}  // namespace glimwork::testing
