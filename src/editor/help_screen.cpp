#include "editor/help_screen.h"

#include "console/key_codes.h"
#include "editor/app.h"
#include "editor/help_parts.h"
#include "editor/painting.h"
#include "editor/window_layout.h"

namespace glimwork {

// Five light panels: each line of a block is as wide as the block, so the
// panel is a clean rectangle.
const HelpText kHelpTexts[43] = {
    {1, 1, "                                        "},
    {2, 1, " CURSOR MOVEMENTS           KEY         "},
    {3, 1, " -------------------------------------- "},
    {4, 1, " Character right........... Right arrow "},
    {5, 1, " Character left............ Left arrow  "},
    {6, 1, " Character left on line.... Home        "},
    {7, 1, " Character right on line... End         "},
    {8, 1, " Line up................... Up arrow    "},
    {9, 1, " Line down................. Down arrow  "},
    {10, 1, " Next line................. Enter       "},
    {11, 1, " Next page................. PgDn        "},
    {12, 1, " Previous page............. PgUp        "},

    {14, 1, "                                         "},
    {15, 1, " DELETE/INSERT                 KEY       "},
    {16, 1, " --------------------------------------- "},
    {17, 1, " Delete character left........ Backspace "},
    {18, 1, " Delete character at cursor... Delete    "},
    {19, 1, " Delete line at cursor........ Shift-F6  "},
    {20, 1, " Delete page.................. Shift-F10 "},
    {21, 1, " Insert mode on/off........... Insert    "},

    {1, 42, "                                       "},
    {2, 42, " HARDCOPY                     KEY      "},
    {3, 42, " ------------------------------------- "},
    {4, 42, " Solution only-normal size... Ctrl-F2  "},
    {5, 42, " Solution only-double wide... Shift-F2 "},
    {6, 42, " Cipher only-normal size..... Ctrl-F3  "},
    {7, 42, " Cipher only-double wide..... Shift-F3 "},
    {8, 42, " Both-normal size............ Ctrl-F4  "},
    {9, 42, " Both-double wide............ Shift-F4 "},

    {11, 45, "                                 "},
    {12, 45, " COLOR SELECTION        KEY      "},
    {13, 45, " ------------------------------- "},
    {14, 45, " Border characters..... F5       "},
    {15, 45, " Border background..... Shift-F5 "},
    {16, 45, " Puzzle background..... F6       "},
    {17, 45, " Solution characters... F7       "},
    {18, 45, " Cipher characters..... F8       "},
    {19, 45, " Black and white....... F9       "},

    {21, 49, "                         "},
    {22, 49, " OTHER            KEY    "},
    {23, 49, " ----------------------- "},
    {24, 49, " Create cipher... F10    "},
    {25, 49, " Save and quit... Escape "},
};

namespace {

void DrawPart(Console& console, const HelpPart& part) {
  console.SetColours(0, 7);
  for (const PlacedBlock& placed : part.blocks) {
    for (int i = 0; i < placed.block->height(); ++i) {
      if (placed.row + i > PcScreen::kRows) break;
      console.MoveCursor(placed.row + i, placed.col, false);
      // The screen cuts a line at its last column.
      console.WriteText(placed.block->lines[static_cast<std::size_t>(i)]);
    }
  }
  if (!part.otherPartsKeys.empty()) {
    console.SetColours(7, 0);
    console.MoveCursor(part.footerRow, 2, false);
    console.WriteText(part.otherPartsKeys);
  }
  // No line end on the last row: the page must not scroll.
  console.SetColours(23, 0);
  console.MoveCursor(part.footerRow, part.pressSpacebarCol, false);
  console.WriteText("Press Spacebar");
}

// The parts for the window as it is now: the whole page on the 80-column
// screen, else the halves; in a short window cut into parts that fit.
std::vector<HelpPart> PartsForWindow(App& app) {
  SettleWidth(app);
  return HelpPartsFor(app.flags.NarrowModeFailed, app.console.window().rows);
}

void Draw(Console& console, const HelpPart& part) {
  console.SetColours(7, 0);
  console.Clear();
  // The parts fit the window: none of their rows is to be left out.
  console.SetSpareRows({});
  DrawPart(console, part);
}

// The part that shows the block, after a resize: the same keys stay shown.
std::size_t PartShowing(const std::vector<HelpPart>& parts, const HelpBlock* block) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (const PlacedBlock& placed : parts[i].blocks) {
      if (placed.block == block) return i;
    }
  }
  return 0;
}

// Only the Space bar itself ends the help: an extended key whose scan code
// happens to be 32 is two characters and does not count.
void ShowUntilSpaceBar(App& app) {
  Console& console = app.console;
  std::vector<HelpPart> parts = PartsForWindow(app);
  std::size_t shown = 0;
  Draw(console, parts[shown]);
  for (;;) {
    const DecodedKey decoded = console.WaitDecodedKeyOrResize();
    const KeyText& key = decoded.key;
    if (IsSpaceBarPress(decoded)) return;  // a paste here is dropped
    std::size_t turned = shown;
    if (key == ExtendedKey(scan::PgDn) && shown + 1 < parts.size()) ++turned;
    if (key == ExtendedKey(scan::PgUp) && shown > 0) --turned;
    if (key == kWindowChanged) {
      const HelpBlock* first = parts[shown].blocks.front().block;
      parts = PartsForWindow(app);
      turned = PartShowing(parts, first);
    }
    if (key == kWindowChanged || turned != shown) {
      shown = turned;
      Draw(console, parts[shown]);
    }
  }
}

}  // namespace

void ShowHelp(App& app) {
  ShowUntilSpaceBar(app);
  // The editor comes back laid out for the window as it is now, whatever it
  // was when the page was opened.
  FitLayoutToWindow(app);
  app.console.SetColours(7, 0);
  app.console.Clear();
  RedrawScreen(app);
}

}  // namespace glimwork
