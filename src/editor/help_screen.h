#pragma once

#include <string_view>

namespace glimwork {

struct App;

// F1: a full 80-column page listing the editor's keys, shown until the
// Space bar; in a window narrower than 80 columns as two 40-column halves;
// then an added page of the keys the first does not name. PgDn shows the
// next part and PgUp the one before; a window lower than 24 rows has more,
// smaller parts (help_parts.h). Then the editor's screen comes back laid out
// for the window, with the page, the edit position, the mode and the
// colours as they were.
void ShowHelp(App& app);

// One text of the help page, at the row and column of its first character.
struct HelpText {
  int row;
  int col;
  std::string_view text;
};

// The texts of the five blocks, in the order they are written.
extern const HelpText kHelpTexts[43];

}  // namespace glimwork
