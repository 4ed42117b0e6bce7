#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/pc_screen.h"

namespace glimwork::testing {

// The rows of a page's solution and cipher lines 1..6 with the frame at its
// usual row 2: each solution line above its cipher line, three rows apart.
constexpr int SolutionRow(int line) {
  return 5 + 3 * (line - 1);
}
constexpr int CipherRow(int line) {
  return SolutionRow(line) + 1;
}

// A screen drawn by hand, as a test expects it: texts put at (row, col), each
// in its colours, on a blank screen in 7 on 0.
class ExpectedScreen {
 public:
  explicit ExpectedScreen(int width) { screen_.SetWidth(width); }

  // Code page 437 bytes from (row, col) on, in fg on bg.
  ExpectedScreen& Put(int row, int col, std::string_view text, int fg = 7, int bg = 0);

  const PcScreen& screen() const { return screen_; }
  // Each row's text in UTF-8 as a terminal shows it, padded with blanks to
  // a window `windowColumns` wide.
  std::vector<std::string> Utf8Rows(int windowColumns) const;

 private:
  PcScreen screen_;
};

}  // namespace glimwork::testing
