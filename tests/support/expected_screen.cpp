/*
 * Builds the screen a test expects and turns its rows into UTF-8 text.
 */
#include "support/expected_screen.h"

#include <cstdint>

#include "base/cp437.h"

namespace glimwork::testing {

// Later texts overwrite earlier ones; returning the object lets calls be chained.
ExpectedScreen& ExpectedScreen::Put(int row, int col, std::string_view text, int fg, int bg) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen_.at(row, col + static_cast<int>(i)) =
        Cell{static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(fg),
             static_cast<std::uint8_t>(bg)};
  }
  return *this;
}

std::vector<std::string> ExpectedScreen::Utf8Rows(int windowColumns) const {
  std::vector<std::string> rows;
  for (int row = 1; row <= PcScreen::kRows; ++row) {
    std::string text;
    for (int col = 1; col <= screen_.width(); ++col) text += Cp437Utf8(screen_.at(row, col).ch);
    // Columns count from 1. A window no wider than the screen adds no blanks and cuts nothing off.
    for (int col = screen_.width() + 1; col <= windowColumns; ++col) text += ' ';
    rows.push_back(text);
  }
  return rows;
}

}  // namespace glimwork::testing
