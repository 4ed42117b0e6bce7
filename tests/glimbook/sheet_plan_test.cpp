#include "glimbook/sheet_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glimwork::glimbook {
namespace {

using Kind = PlacedBlock::Kind;

// The sheets as "P1@0 H@60 | A1@0": kind, index and top of each block.
std::string Shown(const std::vector<std::vector<PlacedBlock>>& sheets) {
  std::string text;
  for (const auto& sheet : sheets) {
    if (!text.empty()) text += " |";
    for (const PlacedBlock& block : sheet) {
      const bool numbered = block.kind == Kind::Puzzle || block.kind == Kind::Answer;
      text += block.kind == Kind::Title            ? " T"
              : block.kind == Kind::Puzzle         ? " P"
              : block.kind == Kind::AnswersHeading ? " H"
                                                   : " A";
      if (numbered) text += std::to_string(block.index);
      text += "@" + std::to_string(static_cast<int>(block.top));
    }
  }
  return text.substr(1);
}

BlockToPlace Heading(double height) {
  return {Kind::AnswersHeading, 0, height, false, true};
}

// A heading goes on with the block after it: where that one would not fit
// under it, both start the next sheet; where nothing follows, the heading
// stands where it fits.
TEST(PlanSheets, KeepsAHeadingWithTheBlockAfterIt) {
  struct Case {
    const char* name;
    std::vector<BlockToPlace> blocks;
    std::string sheets;
  };
  const Case cases[] = {
      {"an answer that fits under the heading",
       {{Kind::Puzzle, 1, 40}, Heading(20), {Kind::Answer, 1, 30}},
       "P1@10 H@50 A1@70"},
      {"an answer that would not fit takes the heading along",
       {{Kind::Puzzle, 1, 60}, Heading(20), {Kind::Answer, 1, 30}},
       "P1@10 | H@10 A1@30"},
      {"an ordinary block stays where it fits",
       {{Kind::Puzzle, 1, 60}, {Kind::Puzzle, 2, 20}, {Kind::Answer, 1, 30}},
       "P1@10 P2@70 | A1@10"},
      {"a heading with nothing after it stays", {{Kind::Puzzle, 1, 60}, Heading(20)}, "P1@10 H@70"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shown(PlanSheets(c.blocks, 10, 100)), c.sheets);
  }
}

}  // namespace
}  // namespace glimwork::glimbook
