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

std::string Trimmed(const std::string& line) {
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

// Under each plain letter of the page its cipher letter, "-" for a letter
// the page does not encipher.
std::string KeyShownBy(const PuzzleBook& book, int page) {
  std::string key(26, '-');
  for (int line = 1; line <= kLinesPerPage; ++line) {
    const std::string& solution = book.SolutionLines[page][line];
    if (solution.find("--") != std::string::npos) continue;  // an attribution, not enciphered
    for (std::size_t c = 0; c < solution.size(); ++c) {
      if (IsLetter(solution[c])) key[solution[c] - 'A'] = book.CipherLines[page][line][c];
    }
  }
  return key;
}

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
                              Trimmed(book.CipherLines[1][4]) + "\n-- ME\n\nPuzzle 2\n\n" +
                              Trimmed(book.CipherLines[3][1]) + "\n\n";
  EXPECT_EQ(plain.out, puzzles);
  EXPECT_EQ(plain.err,
            "glimbook: warning: page 2 has no cipher (press F10 in glimwork); left out\n"
            "glimbook: warning: page 4 is empty; left out\n"
            "glimbook: warning: page 5 is empty; left out\n"
            "glimbook: warning: page 6 is empty; left out\n"
            "glimbook: warning: page 7 is empty; left out\n"
            "glimbook: warning: page 8 is empty; left out\n"
            "glimbook: warning: page 9 is empty; left out\n"
            "glimbook: warning: page 10 is empty; left out\n"
            "glimbook: warning: page 11 is empty; left out\n"
            "glimbook: warning: page 12 is empty; left out\n"
            "glimbook: warning: page 13 is empty; left out\n"
            "glimbook: warning: page 14 is empty; left out\n"
            "glimbook: warning: page 15 is empty; left out\n"
            "glimbook: warning: page 16 is empty; left out\n"
            "glimbook: warning: page 17 is empty; left out\n"
            "glimbook: warning: page 18 is empty; left out\n"
            "glimbook: warning: page 19 is empty; left out\n"
            "glimbook: warning: page 20 is empty; left out\n"
            "glimbook: warning: page 21 is empty; left out\n"
            "glimbook: warning: page 22 is empty; left out\n"
            "glimbook: warning: page 23 is empty; left out\n"
            "glimbook: warning: page 24 is empty; left out\n"
            "glimbook: warning: page 25 is empty; left out\n");

  const GlimbookRun answered = RunGlimbookIn(dir.path(), {"text", "STORY", "--answers"});
  EXPECT_EQ(answered.status, 0);
  const std::string key1 = KeyShownBy(book, 1);
  EXPECT_EQ(key1.size(), 26u);
  EXPECT_EQ(std::count(key1.begin(), key1.end(), '-'), 26 - 8) << "A B C X Y Z E R";
  EXPECT_EQ(answered.out, puzzles + "Answers\n\nPuzzle 1\n\nABC, XYZ.\n\nZEBRA\n-- ME\n\nPlain:  " +
                              "ABCDEFGHIJKLMNOPQRSTUVWXYZ\nCipher: " + key1 +
                              answered.out.substr(answered.out.find("\n\nPuzzle 2\n\nHELLO")));
}

TEST(GlimbookText, NamesABrokenCipherAndWhatIsWrongWithIt) {
  TempDir dir;
  std::string file = MakeBookWithEditor(dir.path(), {{{"AB"}}});
  file[150 * 36] = 'A';  // the cipher of "A" is now "A" itself
  WriteWholeFile(dir / "STORY.DAT", file);
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"text", "STORY"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
            "glimbook: warning: page 1 has a broken cipher (line 1, column 1: \"A\" stands for "
            "itself); left out");
}

}  // namespace
}  // namespace glimwork::testing
