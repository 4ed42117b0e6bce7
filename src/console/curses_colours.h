#pragma once

#include <functional>
#include <map>
#include <utility>

namespace glimwork {

// How a PC colour pair is shown on a terminal: curses colour numbers (-1
// where the terminal has no colours) and the attributes that stand in for
// what the colours cannot say.
struct TerminalLook {
  int fg = -1, bg = -1;
  bool bold = false;     // a bright character colour on an 8-colour terminal
  bool blink = false;    // character colours 16..31
  bool reverse = false;  // a light background on a terminal without colours
  bool operator==(const TerminalLook&) const = default;
};

// The curses colour of PC colour 0..15: the PC counts blue, green, cyan, red,
// magenta, brown, light grey; curses red, green, yellow, blue, magenta, cyan,
// white. 8..15 are the bright ones in both.
int CursesColour(int pcColour);

// The look of character colour fg (0..31) on background bg (0..15) on a
// terminal with `colours` colours (0 when it has none).
TerminalLook LookOf(int fg, int bg, int colours);

// The terminal's colour pairs, handed out as colour combinations are first
// drawn. When they run out (the Linux console has 64, pair 0 being fixed)
// the caller starts afresh with Reset and draws the screen again, which
// then needs only the combinations in view.
class ColourPairs {
 public:
  using Define = std::function<void(int pair, int fg, int bg)>;
  ColourPairs(int capacity, Define define) : capacity_(capacity), define_(std::move(define)) {}

  // The pair for fg on bg, or 0 when none is left.
  int PairFor(int fg, int bg);
  void Reset() { pairs_.clear(); }
  bool exhausted() const { return exhausted_; }
  void ClearExhausted() { exhausted_ = false; }

 private:
  int capacity_;  // pairs 1 .. capacity - 1 can be defined
  Define define_;
  std::map<std::pair<int, int>, int> pairs_;
  bool exhausted_ = false;
};

}  // namespace glimwork
