// The help page on a real terminal: F1 opens it over the whole window, only
// the Space bar closes it, and the editor comes back as it was.
#include <gtest/gtest.h>

#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

const std::string kF1 = "\x1bOP";  // as xterm sends it

TEST_F(TerminalTest, HelpOpensOnF1AndOnlyTheSpaceBarClosesIt) {
  PtySession& s = Start(25, 80);  // the 80-column picture: the frame at column 22
  TypeText("abc");
  Type(kF1);
  Settle();
  EXPECT_EQ(Cells(s, 2, 1, 40), " CURSOR MOVEMENTS           KEY         ");
  EXPECT_EQ(Cells(s, 25, 49, 25), " Save and quit... Escape ");
  EXPECT_EQ(Cells(s, 25, 19, 14), "Press Spacebar");
  EXPECT_TRUE(s.At(25, 19).blink);
  EXPECT_EQ(s.At(2, 2).bg, 7) << "the panels are black on light grey";
  EXPECT_FALSE(s.cursorVisible());

  TypeKeys({"\x1b", "\r", "x", kF1});  // none of them leaves the page
  Settle();
  EXPECT_EQ(Cells(s, 2, 1, 40), " CURSOR MOVEMENTS           KEY         ");

  Type(" ");
  Settle();
  EXPECT_EQ(Cells(s, 2, 23, 5), "STORY");
  EXPECT_EQ(Cells(s, 5, 24, 5), "ABC  ") << "the page as it was";
  EXPECT_EQ(s.cursorRow(), 5);
  EXPECT_EQ(s.cursorCol(), 27) << "the cursor where it was";
  EXPECT_TRUE(s.cursorVisible());
}

}  // namespace
}  // namespace glimwork::terminal_test
