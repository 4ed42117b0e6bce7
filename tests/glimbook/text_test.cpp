// glimbook text on a book saved by the editor.
#include <gtest/gtest.h>

#include <algorithm>

#include "book/puzzle_file.h"
#include "editor_made_book.h"
#include "glimbook_run.h"
#include "support/rig.h"
#include "support/temp_dir.h"

namespace glimwork::testing {
namespace {

// For an empty or all-blank line find_last_not_of gives npos, and npos + 1 wraps round to 0, so
// the result is empty.
std::string Trimmed(const std::string& line) {
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

// Under each plain letter of the page its cipher letter, "-" for a letter
// the page does not encipher.
std::string KeyShownBy(const PuzzleBook& book, int page) {
  // Slot 0 stands for A and slot 25 for Z. A letter that occurs again writes its slot again, which
  // changes nothing as long as the page enciphers it the same way throughout.
  std::string key(26, '-');
  for (int line = 1; line <= kLinesPerPage; ++line) {
    const std::string& solution = book.SolutionLines[page][line];
    if (solution.find("--") != std::string::npos) continue;  // an attribution, not enciphered
    for (std::size_t c = 0; c < solution.size(); ++c) {
      // Plain and cipher text share their columns: in "ABC, XYZ." the cipher letter at column 5
      // goes to the slot of X, while the comma and the blank are passed over.
      if (IsLetter(solution[c])) key[solution[c] - 'A'] = book.CipherLines[page][line][c];
    }
  }
  return key;
}

// Page 1 begins with an empty line and has others between its texts, page 2 is saved without a
// cipher, and page 3 is an ordinary one.
TEST(GlimbookText, GivesEachPuzzleItsCipherLinesAttributionAndWithAnswersItsKey) {
  TempDir dir;
  PuzzleBook book;
  ReadPuzzleFile(MakeBookWithEditor(dir.path(), {{{"", "ABC, XYZ.", "", "ZEBRA", "", "-- ME"}},
                                                 {{"UNCIPHERED"}, false},
                                                 {{"HELLO"}}}),
                 book);
  const GlimbookRun plain = RunGlimbookIn(dir.path(), {"text", "STORY", "--pages", "1-25"});
  EXPECT_EQ(plain.status, 0);
  const std::string puzzles = "Puzzle 1\n\n" + Trimmed(book.CipherLines[1][2]) + "\n\n" +
                              Trimmed(book.CipherLines[1][4]) + "\n-- ME\n\nPuzzle 3\n\n" +
                              Trimmed(book.CipherLines[3][1]) + "\n\n";
  EXPECT_EQ(plain.out, puzzles);
  EXPECT_EQ(plain.err,
            "glimbook: warning: page 2 has no cipher (press F10 in glimwork); left out\n");

  const GlimbookRun answered = RunGlimbookIn(dir.path(), {"text", "STORY", "--answers"});
  EXPECT_EQ(answered.status, 0);
  const std::string key1 = KeyShownBy(book, 1);
  EXPECT_EQ(key1.size(), 26u);
  // ABC, XYZ and ZEBRA hold eight different letters, which leaves 18 dashes. The M of the
  // attribution is not enciphered and so is not counted.
  EXPECT_EQ(std::count(key1.begin(), key1.end(), '-'), 26 - 8) << "A B C X Y Z E R";
  // The tail from puzzle 3 on is taken from the output itself, so only what comes before it is
  // compared. If that tail were absent, find would give npos and substr would throw, failing the
  // test.
  EXPECT_EQ(answered.out, puzzles + "Answers\n\nPuzzle 1\n\nABC, XYZ.\n\nZEBRA\n-- ME\n\nPlain:  " +
                              "ABCDEFGHIJKLMNOPQRSTUVWXYZ\nCipher: " + key1 +
                              answered.out.substr(answered.out.find("\n\nPuzzle 3\n\nHELLO")));
}

TEST(GlimbookText, NamesABrokenCipherAndWhatIsWrongWithIt) {
  TempDir dir;
  std::string file = MakeBookWithEditor(dir.path(), {{{"AB"}}});
  file[150 * 36] = 'A';  // the cipher of "A" is now "A" itself
  WriteWholeFile(dir / "STORY.DAT", file);
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"text", "STORY"});
  // The broken page was the only one, so nothing is left to print and the run fails. In the test
  // above a page was left out too, but others remained and the status was 0.
  EXPECT_EQ(run.status, 1);
  // Only the first line of the errors is compared, the warning itself.
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
            "glimbook: warning: page 1 has a broken cipher (line 1, column 1: \"A\" stands for "
            "itself); left out");
}

// Empty pages are left out without a word, and when nothing is left the
// message says why.
TEST(GlimbookText, SaysWhyThereIsNothingToPrint) {
  TempDir dir;
  MakeBookWithEditor(dir.path(), {{{"PLAIN TEXT ONLY"}, false}});
  // Page 1 has text but is not among the chosen pages, so no warning about its cipher comes before
  // the message.
  const GlimbookRun chosenEmpty = RunGlimbookIn(dir.path(), {"text", "STORY", "--pages", "5-6"});
  EXPECT_EQ(chosenEmpty.status, 1);
  EXPECT_EQ(chosenEmpty.err, "glimbook text: no page to print: the chosen pages are empty\n");
  // Pages 2 and 3 are empty and add no warning; only page 1 is named.
  const GlimbookRun noCipher = RunGlimbookIn(dir.path(), {"text", "STORY", "--pages", "1-3"});
  EXPECT_EQ(noCipher.err,
            "glimbook: warning: page 1 has no cipher (press F10 in glimwork); left out\n"
            "glimbook text: no page to print: none holds a sound cipher\n");
  // A second directory keeps the book made above out of this run.
  TempDir empty;
  MakeBookWithEditor(empty.path(), {});
  const GlimbookRun emptyBook = RunGlimbookIn(empty.path(), {"text", "STORY"});
  EXPECT_EQ(emptyBook.status, 1);
  EXPECT_EQ(emptyBook.err, "glimbook text: no page to print: the book is empty\n");
  EXPECT_EQ(emptyBook.out, "");
}

}  // namespace
}  // namespace glimwork::testing
