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

class Resize : public TerminalTest {
 protected:
  // Types a key on line 1 of the editor, which then shows `line`: the key
  // costs no more than a few bytes.
  void ExpectTheNextKeyIsCheap(const std::string& line);
};

TEST_F(Resize, ToASmallWindowAndBack) {
  PtySession& s = Start(25, 40);
  TypeText("abc");
  Settle();
  const std::string picture = s.Text();
  std::vector<std::string> rows;
  for (int row = 1; row <= 25; ++row) rows.push_back(Prefix(s, row, 30));

  s.Resize(10, 30);
  Settle();
  // What fits without the empty rows, and the notice on the last row: the
  // frame's edge, line 1 with its cipher line, line 2 with its own, ...
  const int shownRows[] = {2, 5, 6, 8, 9, 11, 12, 14, 15};
  for (int row = 1; row <= 9; ++row) {
    EXPECT_EQ(Prefix(s, row, 30), rows[shownRows[row - 1] - 1]) << "row " << row;
  }
  EXPECT_NE(s.Row(10).find("too small"), std::string::npos) << s.Text();
  EXPECT_EQ(s.At(10, 1).bg, 7) << "black on light grey";
  EXPECT_EQ(s.cursorRow(), 2);
  EXPECT_EQ(s.cursorCol(), 7);

  // Keys still work in the small window.
  Type("d");
  Settle();
  EXPECT_EQ(Cells(s, 2, 4, 4), "ABCD");

  s.Resize(25, 40);
  Settle();
  std::string expected = picture;
  expected.replace(expected.find("ABC "), 4, "ABCD");
  EXPECT_EQ(s.Text(), expected);
  EXPECT_EQ(s.At(2, 2).bg, 7);
  EXPECT_EQ(s.cursorRow(), 5);
  EXPECT_EQ(s.cursorCol(), 8);
  EXPECT_TRUE(s.cursorVisible());
}

TEST_F(Resize, TooFewRowsFromTheStartThenEnough) {
  PtySession& s = Start(15, 60);
  EXPECT_NE(s.Row(15).find("too small, need 40x16"), std::string::npos) << s.Text();
  EXPECT_EQ(Cells(s, 1, 3, 5), "STORY");  // the 40-column picture: the window is 60 wide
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

// How many times the output since `from` clears the whole window.
int Repaints(const PtySession& s, std::size_t from) {
  int count = 0;
  for (auto at = s.output().find("\x1b[2J", from); at != std::string::npos;
       at = s.output().find("\x1b[2J", at + 1)) {
    ++count;
  }
  return count;
}

void Resize::ExpectTheNextKeyIsCheap(const std::string& line) {
  PtySession& s = *session;
  const std::size_t before = s.output().size();
  Type("z");
  Settle();
  EXPECT_LE(s.output().size() - before, 4u) << "bytes for one key after a resize";
  EXPECT_EQ(Cells(s, 5, 4, static_cast<int>(line.size())), line) << s.Text();
  EXPECT_EQ(Cells(s, 25, 3, 9), "F1 = Help");
}

TEST_F(Resize, DrawsThePictureOnceAndTheNextKeyCostsItsByte) {
  PtySession& s = Start(25, 40);
  TypeText("abc");
  Settle();
  const std::size_t before = s.output().size();
  s.Resize(25, 60);
  Settle();
  EXPECT_EQ(Repaints(s, before), 1);
  ExpectTheNextKeyIsCheap("ABCZ");
}

TEST_F(Resize, AStormOfResizesEndsInOnePictureOfTheLastSize) {
  PtySession& s = Start(25, 40);
  TypeText("abc");
  Settle();
  const std::size_t before = s.output().size();
  constexpr int kResizes = 40;
  for (int i = 0; i < kResizes; ++i) {
    if (i % 2 == 0) {
      s.Resize(12 + i % 7, 30 + i);
    } else {
      s.Resize(25, 40 + i);
    }
    s.Pump();
  }
  s.Resize(25, 40);
  Settle();
  const int repaints = Repaints(s, before);
  EXPECT_GE(repaints, 1);
  EXPECT_LE(repaints, kResizes + 1) << "never more than one picture a resize";
  EXPECT_EQ(s.Text().find("too small"), std::string::npos) << s.Text();
  ExpectTheNextKeyIsCheap("ABCZ");
}

}  // namespace
}  // namespace glimwork::terminal_test
