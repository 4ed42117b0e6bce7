#include "glimbook/sheet_plan.h"

namespace glimwork::glimbook {

std::vector<std::vector<PlacedBlock>> PlanSheets(const std::vector<BlockToPlace>& blocks,
                                                 double top, double bottom) {
  std::vector<std::vector<PlacedBlock>> sheets(1);
  double y = top;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const BlockToPlace& block = blocks[i];
    double needed = block.height;
    if (block.keepWithNext && i + 1 < blocks.size()) needed += blocks[i + 1].height;
    const bool sheetUsed = !sheets.back().empty();
    if (sheetUsed && (block.startsSheet || y + needed > bottom)) {
      sheets.emplace_back();
      y = top;
    }
    sheets.back().push_back({block.kind, block.index, y, block.height});
    y += block.height;
  }
  return sheets;
}

}  // namespace glimwork::glimbook
