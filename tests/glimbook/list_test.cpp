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

// Bytes above ASCII in a hand-edited file are the PC characters the
// editor shows them as, in UTF-8.
TEST(GlimbookList, ShowsAHandEditedByteAsTheEditorsCharacter) {
  TempDir dir;
  std::string file = MakeBookWithEditor(dir.path(), {{{"ABCDEFGH"}}});
  file.replace(1, 6, "\x82\xB3\xE1\xE6\x9E\xFF");
  WriteWholeFile(dir / "books.dat", file);
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"list", "./books.dat"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("  A\u00E9\u2502\u00DF\u00B5\u20A7\u00A0H\n"), std::string::npos)
      << run.out;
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

// A carriage return written alone into a line is a blank there: the line
// is not split, and an add after it keeps every line where it stood.
TEST(GlimbookList, ACarriageReturnInsideALineIsABlankAndSplitsNothing) {
  TempDir dir;
  std::string file = MakeBookWithEditor(
      dir.path(), {{{"A STITCH IN TIME SAVES NINE.", "-- PROVERB"}}, {{"SECOND PAGE"}}});
  const std::size_t cipherLine = 150 * 36;
  file[5] = '\r';
  file[cipherLine + 5] = '\r';
  const std::string lastCipher = file.substr(299 * 36, 36);
  WriteWholeFile(dir / "STORY.DAT", file);
  const GlimbookRun list = RunGlimbookIn(dir.path(), {"list", "STORY"});
  EXPECT_EQ(list.err, "");
  EXPECT_EQ(list.out,
            " 1  enciphered   21 letters  A STI CH IN TIME SAVES...\n"
            " 2  enciphered   10 letters  SECOND PAGE\n");

  const GlimbookRun add = RunGlimbookIn(dir.path(), {"add", "STORY"}, "NEW WORDS ON A PAGE.\n");
  ASSERT_EQ(add.status, 0) << add.err;
  const std::string saved = ReadWholeFile(dir / "STORY.DAT").value_or("");
  EXPECT_EQ(saved.substr(0, 36), "A STI CH IN TIME SAVES NINE.      \r\n");
  EXPECT_EQ(saved.substr(36, 36), file.substr(36, 36)) << "line 2 stays line 2";
  EXPECT_EQ(saved.substr(299 * 36, 36), lastCipher) << "the last cipher line is kept";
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
