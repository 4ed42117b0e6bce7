#pragma once

#include <vector>

namespace glimwork::glimbook {

// A block of the printed document, and where on which sheet it goes.
struct PlacedBlock {
  enum class Kind { Title, Puzzle, AnswersHeading, Answer };
  Kind kind = Kind::Puzzle;
  int index = 0;   // the puzzle's index, for Puzzle and Answer
  double top = 0;  // points from the sheet's top edge
  double height = 0;
};

// A block to place: its kind, index and height in points.
struct BlockToPlace {
  PlacedBlock::Kind kind;
  int index;
  double height;
  bool startsSheet = false;   // begins a new sheet (the answers)
  bool keepWithNext = false;  // never the last block of a sheet (a heading)
  bool mayMoveUp = false;     // may go before blocks of its run that do not fit (a puzzle)
};

// Places the blocks in order from `top` to `bottom` of each sheet, as many
// to a sheet as fit without splitting one. A block taller than a sheet gets
// a sheet of its own. With `fillGaps`, room that the next block leaves on
// a sheet goes to the first later blocks of the same run of movable blocks
// that fit in it.
std::vector<std::vector<PlacedBlock>> PlanSheets(const std::vector<BlockToPlace>& blocks,
                                                 double top, double bottom, bool fillGaps = false);

}  // namespace glimwork::glimbook
