#pragma once

namespace glimwork {

// How a PC colour pair is shown on a terminal: ANSI colour numbers 0..15 or
// an index of the 256-colour palette above them (-1 where the terminal has
// no colours), and the attributes that stand in for what the colours cannot
// say.
struct TerminalLook {
  int fg = -1, bg = -1;
  bool bold = false;     // a bright character colour on an 8-colour terminal
  bool blink = false;    // character colours 16..31
  bool reverse = false;  // a light background on a terminal without colours
  bool operator==(const TerminalLook&) const = default;
};

// The ANSI colour of PC colour 0..15: the PC counts blue, green, cyan, red,
// magenta, brown, light grey; ANSI red, green, yellow, blue, magenta, cyan,
// white. 8..15 are the bright ones in both.
int AnsiColour(int pcColour);

// The look of character colour fg (0..31) on background bg (0..15) on a
// terminal with `colours` colours (0 when it has none). With 256 colours
// brown is the palette's nearest brown; the others stay ANSI colours, which
// the user's terminal theme decides.
TerminalLook LookOf(int fg, int bg, int colours);

}  // namespace glimwork
