// glimbook list on books saved by the editor, and on hand-edited ones.
#include <gtest/gtest.h>

#include "editor_made_book.h"
#include "glimbook_run.h"
#include "support/rig.h"
#include "support/temp_dir.h"

namespace glimwork::testing {
namespace {

TEST(GlimbookList, GivesEachPageWithTextItsStateLettersAndStart) {
  TempDir dir;
  MakeBookWithEditor(dir.path(), {
                                     {{"A STITCH IN TIME SAVES NINE.", "-- PROVERB"}},
                                     {{}, false},
                                     {{"WHERE THERE IS A WILL, THERE IS A", "WAY."}, false},
                                 });
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"list", "story"});
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            " 1  enciphered   22 letters  A STITCH IN TIME SAVES...\n"
            " 3  no cipher    28 letters  WHERE THERE IS A WILL,...\n");
}

TEST(GlimbookList, TellsABrokenCipherInAHandEditedFile) {
  TempDir dir;
  std::string file = MakeBookWithEditor(dir.path(), {{{"ABC DEF"}}});
  // The cipher of page 1, line 1 starts at file line 151: give "A" the
  // cipher letter of "B".
  const std::size_t cipherLine = 150 * 36;
  file[cipherLine] = file[cipherLine + 1];
  WriteWholeFile(dir / "books.dat", file);
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"list", "./books.dat"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), " 1  broken        6 letters  ABC DEF\n");
  EXPECT_TRUE(run.out.substr(run.out.find('\n') + 1).starts_with("    broken: \"A\" ")) << run.out;
}

// The editor blanks the cipher of every line holding "--"; only an
// attribution may be printed in clear, so a line of the quotation that
// holds one leaves the page with nothing to solve on that line.
TEST(GlimbookList, CallsAPageBrokenWhoseQuotationHoldsABlankedLine) {
  TempDir dir;
  MakeBookWithEditor(dir.path(), {{{"I CAME, I SAW--AND THEN", "I CONQUERED.", "-- CAESAR"}},
                                  {{"VENI, VIDI, VICI.", "   -- CAESAR"}}});
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"list", "STORY"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            " 1  broken       26 letters  I CAME, I SAW--AND THEN\n"
            "    broken: line 1 holds -- and has no cipher\n"
            " 2  enciphered   12 letters  VENI, VIDI, VICI.\n");
}

TEST(GlimbookList, ListsNothingForANewlySavedEmptyBook) {
  TempDir dir;
  MakeBookWithEditor(dir.path(), {});
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"list", "STORY"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace glimwork::testing
