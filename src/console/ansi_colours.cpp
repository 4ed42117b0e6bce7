#include "console/ansi_colours.h"

#include <array>

namespace glimwork {

int AnsiColour(int pcColour) {
  // ANSI: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
  constexpr std::array<int, 8> kFromPc = {0, 4, 2, 6, 1, 5, 3, 7};
  return kFromPc[pcColour % 8] + (pcColour >= 8 ? 8 : 0);
}

namespace {

// The PC's brown (#AA5500) is no ANSI colour: ANSI 3 is an olive yellow.
// The nearest of the 256 colours is 130 (#AF5F00).
constexpr int kPcBrown = 6;
constexpr int kBrownOf256 = 130;

int AnsiColourOf256(int pcColour) {
  return pcColour == kPcBrown ? kBrownOf256 : AnsiColour(pcColour);
}

}  // namespace

TerminalLook LookOf(int fg, int bg, int colours) {
  TerminalLook look;
  look.blink = fg >= 16;
  const int character = fg % 16;
  const int background = bg % 8;
  if (colours >= 256) {
    look.fg = AnsiColourOf256(character);
    look.bg = AnsiColourOf256(background);
  } else if (colours >= 16) {
    look.fg = AnsiColour(character);
    look.bg = AnsiColour(background);
  } else if (colours >= 8) {
    look.fg = AnsiColour(character % 8);
    look.bg = AnsiColour(background);
    look.bold = character >= 8;
  } else {
    look.bold = character >= 8;
    look.reverse = background != 0;
  }
  return look;
}

}  // namespace glimwork
