#pragma once

#include <string_view>
#include <vector>

#include "editor/help_blocks.h"

namespace glimwork {

// One block of a help part, where it stands on the screen.
struct PlacedBlock {
  const HelpBlock* block;
  int row;
  int col;
};

// What one screen of the help shows: blocks and a footer with the keys that
// reach the other parts and "Press Spacebar".
struct HelpPart {
  std::vector<PlacedBlock> blocks;
  int footerRow;
  std::string_view otherPartsKeys;  // empty on the whole 80-column page
  int pressSpacebarCol;
};

// The help's parts for a picture 80 or 40 columns wide and a window of
// `rows` rows, first to last, PgDn going from each to the next.
// - From 24 rows up and 80 columns: the whole page as it always was, then
//   the added page.
// - In 40 columns: the first page's two halves, then the added page as one
//   more part.
// - Below 24 rows each of these comes in as many parts as it takes, every
//   part as high as the window (16 rows at least), its footer on the last
//   row; a block is never cut.
std::vector<HelpPart> HelpPartsFor(bool wide, int rows);

}  // namespace glimwork
