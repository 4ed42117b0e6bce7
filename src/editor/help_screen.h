#pragma once

#include <string_view>

namespace glimwork {

struct App;

// F1: a full 80-column page listing every key of the editor, shown until the
// Space bar; in a window narrower than 80 columns as two 40-column halves,
// PgDn showing the second and PgUp the first. Then the editor's screen comes
// back laid out for the window, with the page, the edit position, the mode
// and the colours as they were.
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
