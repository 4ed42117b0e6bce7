#pragma once

#include <array>
#include <cstdint>

namespace glimwork {

// Where the framed page stands on the screen; computed from the origin each
// time the layout is chosen for the window (window_layout.h), read-only
// everywhere else.
struct ScreenLayout {
  std::int16_t OriginRow = 2;
  std::int16_t OriginCol = 2;
  std::int16_t FrameBottomRow = 0;
  std::int16_t FrameRightCol = 0;
  std::int16_t FirstTextRow = 0;
  std::int16_t LastTextRow = 0;
  std::int16_t FirstTextCol = 0;
  std::int16_t LastTextCol = 0;
  std::int16_t RowStep = 0;

  // Fills the derived values from OriginRow and OriginCol.
  void Compute() {
    FrameBottomRow = 23;
    FrameRightCol = static_cast<std::int16_t>(OriginCol + 37);
    FirstTextRow = static_cast<std::int16_t>(OriginRow + 3);
    LastTextRow = static_cast<std::int16_t>(FirstTextRow + 15);
    FirstTextCol = static_cast<std::int16_t>(OriginCol + 2);
    LastTextCol = static_cast<std::int16_t>(FirstTextCol + 33);
    RowStep = 3;
  }

  // The rows a window lower than 25 rows leaves out, in this order: the
  // empty rows above the text (over the frame and inside its top), the
  // blank rows between line pairs, the empty row under the frame. The
  // frame, the twelve lines, the row under them and the footer stay.
  std::array<int, 9> SpareRows() const {
    std::array<int, 9> rows{OriginRow - 1, OriginRow + 1, OriginRow + 2};
    for (int pair = 1; pair <= 5; ++pair) rows[2 + pair] = FirstTextRow - 1 + pair * RowStep;
    rows[8] = FrameBottomRow + 1;
    return rows;
  }
};

}  // namespace glimwork
