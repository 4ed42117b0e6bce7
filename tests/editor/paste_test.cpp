#include <gtest/gtest.h>

#include "support/rig.h"

namespace glimwork::testing {
namespace {

// A pasted quotation goes in whole, as if typed key by key, though all of
// it came in while the first of its keys ran.
TEST(Paste, AQuotationLandsOnThePageWhole) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.Paste("To be, or not to be,\nthat is the question:\r\nWhether 'tis nobler");
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.Solution(1), Line34("TO BE, OR NOT TO BE,"));
  EXPECT_EQ(rig.Solution(2), Line34("THAT IS THE QUESTION:"));
  EXPECT_EQ(rig.Solution(3), Line34("WHETHER 'TIS NOBLER"));
  EXPECT_EQ(rig.line(), 3);
  EXPECT_EQ(rig.column(), 20);
  EXPECT_EQ(rig.screen().RowText(11, 4, 34), rig.Solution(3));
}

// Keys typed while a command ran are still dropped, before a paste and
// after it; the paste between them is kept.
TEST(Paste, KeysTypedAheadAroundItAreStillDropped) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.Type("a");
  rig.terminal.TypeAhead("b");
  rig.terminal.Paste("cd");
  rig.terminal.TypeAhead("e");
  rig.terminal.TypeAhead(ExtendedKey(scan::ShiftF10));
  rig.terminal.Type("f");
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.Solution(1), Line34("ACDF"));
}

// A paste longer than the line runs into its end as typing would: in
// insert mode the full line refuses the rest.
TEST(Paste, TooLongForTheLineStopsAtItsEnd) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.Paste(std::string(40, 'x') + "\ny");
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.Solution(1), std::string(34, 'X'));
  EXPECT_EQ(rig.Solution(2), Line34("Y"));
}

// Keys that came in one read, a burst over a slow link or a paste the
// terminal does not mark, were typed before the first of them ran: all go
// in. A key typed while one of them ran is still dropped.
TEST(Paste, KeysThatCameInOneReadAreAllTyped) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.TypeBurst("hello there");
  rig.terminal.TypeAhead("x");
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.Solution(1), Line34("HELLO THERE"));
}

// A burst typed while a command ran (a hardcopy waiting for a stalled
// printer) came after the key that started it: all of it is dropped, not
// only its first key.
TEST(Paste, ABurstTypedWhileACommandRanIsDroppedWhole) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.TypeText("a");
  rig.terminal.Type(CharKey(14));  // Ctrl-N: a hardcopy of the solution
  rig.terminal.TypeAheadBurst("xyz");
  rig.terminal.TypeText("b");
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.Solution(1), Line34("AB"));
  EXPECT_FALSE(rig.printer.received.empty()) << "the hardcopy ran";
}

// A blank in a paste at the title or on the help page is not the Space bar:
// the paste is dropped there, and nothing of it lands on the page.
TEST(Paste, AtTheTitleOrInTheHelpItIsDropped) {
  Rig atTitle;
  atTitle.terminal.Paste("to be or not");
  atTitle.PassTitle();
  atTitle.terminal.TypeText("x");
  ASSERT_TRUE(atTitle.Run());
  EXPECT_EQ(atTitle.Solution(1), Line34("X"));

  Rig inHelp;
  inHelp.PassTitle();
  inHelp.terminal.Type(ExtendedKey(scan::F1));
  inHelp.terminal.Paste("to be or not");
  inHelp.terminal.Type(CharKey(key::Space));
  inHelp.terminal.TypeText("y");
  ASSERT_TRUE(inHelp.Run());
  EXPECT_EQ(inHelp.Solution(1), Line34("Y"));
}

}  // namespace
}  // namespace glimwork::testing
