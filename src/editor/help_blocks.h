#pragma once

#include <span>
#include <string>
#include <vector>

#include "editor/key_table.h"

namespace glimwork {

// One light panel of the help: its lines, each as wide as the panel, and
// where it stands on a whole 80-column page.
struct HelpBlock {
  int row;
  int col;
  std::vector<std::string> lines;
  int height() const { return static_cast<int>(lines.size()); }
};

// The help's first page: the five panels of kHelpTexts, in their order.
const std::vector<HelpBlock>& FirstPageBlocks();

// The added page, built from the key table: SECOND KEYS, the Ctrl-letters
// that give a function key's command, and MORE KEYS, every other key the
// first page does not name. Blocks without keys are left out.
const std::vector<HelpBlock>& AddedPageBlocks();
std::vector<HelpBlock> AddedPageBlocksFor(std::span<const KeyCommand> keys);

// Whether the first page names the key in its KEY column.
bool FirstPageNames(std::string_view keyName);

}  // namespace glimwork
