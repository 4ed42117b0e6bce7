#include "editor/help_screen.h"

#include "console/key_codes.h"
#include "editor/app.h"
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

// In a window narrower than 80 columns the page is shown as its two
// 40-column halves, a key turning from one to the other.
struct HelpHalf {
  int firstCol;  // the page's column that stands in column 1
  int lastCol;
  std::string_view otherHalfKey;
  int footerRow;  // of the key's name and "Press Spacebar"
};
constexpr HelpHalf kLeftHalf{1, 41, "PgDn = other half", 25};
constexpr HelpHalf kRightHalf{41, 80, "PgUp = other half", 20};

void WriteBlocks(Console& console, const HelpHalf& half) {
  console.SetColours(0, 7);
  for (const HelpText& help : kHelpTexts) {
    if (help.col < half.firstCol || help.col > half.lastCol) continue;
    console.MoveCursor(help.row, help.col - half.firstCol + 1, false);
    // The screen cuts the second block's closing blank at column 40.
    console.WriteText(help.text);
  }
}

void DrawWholePage(Console& console) {
  console.SetColours(0, 7);
  for (const HelpText& help : kHelpTexts) {
    console.MoveCursor(help.row, help.col, false);
    console.WriteText(help.text);
  }
  // No line end on row 25: the page must not scroll.
  console.SetColours(23, 0);
  console.MoveCursor(25, 19, false);
  console.WriteText("Press Spacebar");
}

void DrawHalf(Console& console, const HelpHalf& half) {
  WriteBlocks(console, half);
  console.SetColours(7, 0);
  console.MoveCursor(half.footerRow, 2, false);
  console.WriteText(half.otherHalfKey);
  console.SetColours(23, 0);
  console.MoveCursor(half.footerRow, 22, false);
  console.WriteText("Press Spacebar");
}

// The whole page where the window is 80 columns wide or more, else the half.
void DrawHelpPage(Console& console, const HelpHalf& half) {
  const bool whole = !console.SetWidth(40);
  if (whole) console.SetWidth(80);
  console.SetColours(7, 0);
  console.Clear();
  if (whole) {
    DrawWholePage(console);
  } else {
    DrawHalf(console, half);
  }
}

// Only the Space bar itself ends the page: an extended key whose scan code
// happens to be 32 is two characters and does not count.
void ShowUntilSpaceBar(Console& console) {
  const HelpHalf* half = &kLeftHalf;
  DrawHelpPage(console, *half);
  for (;;) {
    const DecodedKey decoded = console.WaitDecodedKeyOrResize();
    const KeyText& key = decoded.key;
    if (IsSpaceBarPress(decoded)) return;  // a paste here is dropped
    const bool halves = console.screen().width() == 40;
    const HelpHalf* turned = !halves                          ? half
                             : key == ExtendedKey(scan::PgDn) ? &kRightHalf
                             : key == ExtendedKey(scan::PgUp) ? &kLeftHalf
                                                              : half;
    if (key == kWindowChanged || turned != half) {
      half = turned;
      DrawHelpPage(console, *half);
    }
  }
}

}  // namespace

void ShowHelp(App& app) {
  ShowUntilSpaceBar(app.console);
  // The editor comes back laid out for the window as it is now, whatever it
  // was when the page was opened.
  FitLayoutToWindow(app);
  app.console.SetColours(7, 0);
  app.console.Clear();
  RedrawScreen(app);
}

}  // namespace glimwork
