// A window smaller than the picture shows what fits and says so; grown
// again, it shows the whole picture.
#include <gtest/gtest.h>

#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

// The first `cols` cells of a row.
std::string Prefix(const PtySession& s, int row, int cols) {
  return Cells(s, row, 1, cols);
}

class Resize : public TerminalTest {};

TEST_F(Resize, ToASmallWindowAndBack) {
  PtySession& s = Start(25, 40);
  TypeText("abc");
  Settle();
  const std::string picture = s.Text();
  std::vector<std::string> rows;
  for (int row = 1; row <= 25; ++row) rows.push_back(Prefix(s, row, 30));

  s.Resize(10, 30);
  Settle();
  // What fits, unscrolled, and the notice on the last row.
  for (int row = 1; row <= 9; ++row) EXPECT_EQ(Prefix(s, row, 30), rows[row - 1]) << "row " << row;
  EXPECT_NE(s.Row(10).find("too small"), std::string::npos) << s.Text();
  EXPECT_EQ(s.At(10, 1).bg, 7) << "black on light grey";
  EXPECT_EQ(s.CursorRow(), 5);
  EXPECT_EQ(s.CursorCol(), 7);

  // Keys still work in the small window.
  Type("d");
  Settle();
  EXPECT_EQ(Cells(s, 5, 4, 4), "ABCD");

  s.Resize(25, 40);
  Settle();
  std::string expected = picture;
  expected.replace(expected.find("ABC "), 4, "ABCD");
  EXPECT_EQ(s.Text(), expected);
  EXPECT_EQ(s.At(2, 2).bg, 7);
  EXPECT_EQ(s.CursorRow(), 5);
  EXPECT_EQ(s.CursorCol(), 8);
  EXPECT_TRUE(s.CursorVisible());
}

TEST_F(Resize, TooFewRowsFromTheStartThenEnough) {
  PtySession& s = Start(20, 60);
  EXPECT_NE(s.Row(20).find("too small"), std::string::npos) << s.Text();
  EXPECT_EQ(Cells(s, 2, 3, 5), "STORY");  // the 40-column picture: the window is 60 wide
  s.Resize(25, 60);
  Settle();
  EXPECT_EQ(Cells(s, 25, 3, 9), "F1 = Help");
  EXPECT_EQ(Cells(s, 23, 18, 7), "Page 1 ");
  EXPECT_EQ(s.Text().find("too small"), std::string::npos) << s.Text();
}

TEST_F(Resize, ATinyWindowNeverBreaksTheProgram) {
  PtySession& s = Start(25, 40);
  for (auto [rows, cols] : {std::pair{1, 1}, {2, 10}, {24, 40}, {25, 39}, {3, 80}}) {
    s.Resize(rows, cols);
    Settle();
    Type("x");
    Settle();
  }
  s.Resize(25, 40);
  Settle();
  EXPECT_EQ(Cells(s, 5, 4, 6), "XXXXX ");
  EXPECT_EQ(Cells(s, 25, 3, 9), "F1 = Help");
}

}  // namespace
}  // namespace glimwork::terminal_test
