// The check of the page on a real terminal: F2 reads the system's word list
// and model at its first use and shows the verdict on the frame's top edge
// until the next key.
#include <gtest/gtest.h>

#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

const std::string kF2 = "\x1bOQ";  // as xterm sends them
const std::string kF10 = "\x1b[21~";

TEST_F(TerminalTest, F2ShowsTheVerdictOnTheTopEdgeUntilTheNextKey) {
  PtySession& s = Start(25, 80);  // the 80-column picture: the frame at column 22
  TypeText("A STITCH IN TIME SAVES NINE.");
  Type(kF10);
  Type(kF2);
  Settle();
  EXPECT_EQ(Cells(s, 2, 23, 10), "Clear     ");
  Type(" ");
  Settle();
  EXPECT_EQ(Cells(s, 2, 23, 5), "STORY");
  EXPECT_EQ(Cells(s, 5, 24, 8), "A STITCH") << "the page as it was";
}

}  // namespace
}  // namespace glimwork::terminal_test
