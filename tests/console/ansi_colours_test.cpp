#include "console/ansi_colours.h"

#include <gtest/gtest.h>

#include <vector>

namespace glimwork {
namespace {

TEST(AnsiColour, MapsThePcNumbering) {
  // PC: black blue green cyan red magenta brown light-grey, then bright.
  // ANSI: black red green yellow blue magenta cyan white.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(AnsiColour(pc), expected[pc]) << "PC colour " << pc;
}

struct LookCase {
  int fg, bg, colours;
  TerminalLook look;
};

class Looks : public ::testing::TestWithParam<LookCase> {};

TEST_P(Looks, OfAPcColourPair) {
  const LookCase& c = GetParam();
  EXPECT_EQ(LookOf(c.fg, c.bg, c.colours), c.look) << c.fg << " on " << c.bg << ", " << c.colours;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Looks,
    ::testing::Values(
        // Sixteen colours and more: bright colours are colours of their own.
        LookCase{7, 0, 256, {7, 0, false, false, false}},
        LookCase{0, 7, 256, {0, 7, false, false, false}},
        LookCase{14, 1, 256, {11, 4, false, false, false}},  // yellow on blue
        LookCase{6, 4, 16, {3, 1, false, false, false}},     // brown on red
        LookCase{23, 9, 256, {7, 4, false, true, false}},    // light grey blinking on blue
        LookCase{31, 15, 256, {15, 7, false, true, false}},
        // With 256 colours brown is 130 (#AF5F00), nearest the PC's #AA5500,
        // as a character, blinking and as a background; ANSI 3 below that.
        LookCase{6, 6, 256, {130, 130, false, false, false}},
        LookCase{22, 14, 256, {130, 130, false, true, false}},
        LookCase{6, 6, 16, {3, 3, false, false, false}},
        LookCase{6, 6, 8, {3, 3, false, false, false}},
        LookCase{14, 6, 88, {11, 3, false, false, false}},  // 88 colours: no such brown
        // Eight colours: bright is bold.
        LookCase{14, 0, 8, {3, 0, true, false, false}},
        LookCase{9, 12, 8, {4, 1, true, false, false}},
        LookCase{16, 8, 8, {0, 0, false, true, false}},
        // None: light backgrounds in reverse video.
        LookCase{0, 7, 0, {-1, -1, false, false, true}},
        LookCase{15, 0, 0, {-1, -1, true, false, false}},
        LookCase{7, 8, 0, {-1, -1, false, false, false}}));

}  // namespace
}  // namespace glimwork
