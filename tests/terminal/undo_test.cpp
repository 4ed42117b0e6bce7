// Ctrl-U in the built program: a cipher thrown away by the first edit comes
// back exactly (the real random source would draw another), a deleted page
// comes back, and the saved book is the book as undone.
#include <gtest/gtest.h>

#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

using ::glimwork::testing::ReadWholeFile;

const std::string kF10 = "\x1b[21~", kShiftF10 = "\x1b[21;2~", kUndo = "\x15";

class UndoInTerminal : public TerminalTest {};

TEST_F(UndoInTerminal, BringsBackTheCipherAndThePageAsTheyWere) {
  PtySession& s = Start();
  TypeText("abc def");
  Type("\r");
  TypeText("ghi");
  Type(kF10);
  Settle();
  // The first solution line is on row 5 from column 4, its cipher below.
  const std::string cipher = Cells(s, 6, 4, 7);
  ASSERT_EQ(cipher[3], ' ') << s.Text();
  Type("x");
  Settle();
  ASSERT_EQ(Cells(s, 6, 4, 7), "       ") << "the edit threw the cipher away";
  Type(kUndo);
  Settle();
  EXPECT_EQ(Cells(s, 5, 4, 8), "ABC DEF ");
  EXPECT_EQ(Cells(s, 6, 4, 7), cipher);
  EXPECT_EQ(Cells(s, 2, 3, 12), "STORY Undone") << s.Text();
  Type(kShiftF10);
  Settle();
  ASSERT_EQ(Cells(s, 5, 4, 7), "       ");
  EXPECT_EQ(Cells(s, 2, 3, 12), "STORY       ") << "gone at the next key";
  Type(kUndo);
  Settle();
  EXPECT_EQ(Cells(s, 5, 4, 7), "ABC DEF");
  EXPECT_EQ(Cells(s, 6, 4, 7), cipher);
  EXPECT_EQ(Cells(s, 8, 4, 3), "GHI");
  s.SendNow("\x1b");
  const auto exit = s.WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->exitCode, 0);
  const auto book = ReadWholeFile(dir / "STORY.DAT");
  ASSERT_TRUE(book);
  EXPECT_EQ(book->substr(0, 7), "ABC DEF");
  // The cipher lines follow the 150 solution lines of 36 bytes.
  EXPECT_EQ(book->substr(150 * 36, 7), cipher);
}

}  // namespace
}  // namespace glimwork::terminal_test
