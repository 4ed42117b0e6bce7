/*
 * Lays blocks out on sheets in one pass, opening a new sheet when the next block does not fit and,
 * if asked, first filling the room left with later blocks.
 */
#include "glimbook/sheet_plan.h"

namespace glimwork::glimbook {

std::vector<std::vector<PlacedBlock>> PlanSheets(const std::vector<BlockToPlace>& blocks,
                                                 double top, double bottom, bool fillGaps) {
  std::vector<std::vector<PlacedBlock>> sheets(1);
  std::vector<bool> placed(blocks.size(), false);
  double y = top;
  const auto place = [&](std::size_t i) {
    const BlockToPlace& block = blocks[i];
    sheets.back().push_back({block.kind, block.index, y, block.height});
    y += block.height;
    placed[i] = true;
  };
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (placed[i]) continue;
    const BlockToPlace& block = blocks[i];
    double needed = block.height;
    if (block.keepWithNext && i + 1 < blocks.size()) needed += blocks[i + 1].height;
    // A block that finds its sheet empty is placed whatever its height; otherwise one taller than
    // a sheet would leave a blank sheet before it.
    const bool sheetUsed = !sheets.back().empty();
    if (sheetUsed && (block.startsSheet || y + needed > bottom)) {
      // With bottom at 100, y at 60 and movable blocks of 50, 45 and 30, the 30 goes here and the
      // 50 opens the next sheet. The placed flags then keep the outer loop from setting the 30
      // twice.
      for (std::size_t later = i + 1;
           fillGaps && block.mayMoveUp && later < blocks.size() && blocks[later].mayMoveUp;
           ++later) {
        if (!placed[later] && y + blocks[later].height <= bottom) place(later);
      }
      sheets.emplace_back();
      y = top;
    }
    place(i);
  }
  return sheets;
}

}  // namespace glimwork::glimbook
