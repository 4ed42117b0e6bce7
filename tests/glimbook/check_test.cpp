// glimbook check on books saved by the editor, with word lists of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "book/puzzle_file.h"
#include "editor_made_book.h"
#include "glimbook_run.h"
#include "support/enciphered_book.h"
#include "support/rig.h"
#include "support/temp_dir.h"

namespace glimwork::testing {
namespace {

// The word list holds the two halves and not the hyphenated whole, so the unique verdict needs
// both halves to be looked up as words. The whole output is compared, which also pins the singular
// "1 page".
TEST(GlimbookCheck, ReportsAUniquePageAndEndsWithZero) {
  TempDir dir;
  MakeBookWithEditor(dir.path(), {{{"WELL-KNOWN"}}});
  WriteWholeFile(dir / "words", "well\nknown\n");
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"check", "story", "--words", "words"});
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "page 1: unique, difficulty 3\n1 page checked: 1 unique\n");
}

TEST(GlimbookCheck, NamesWhatIsWrongAndEndsWithOne) {
  TempDir dir;
  // The braces nest as book, page, lines. The false after the lines keeps F10 unpressed, so page 3
  // is saved without a cipher. ZZQ is missing from the word list below, which is what leaves page
  // 2 undetermined.
  MakeBookWithEditor(dir.path(), {{{"WELL-KNOWN"}}, {{"THE BLUE ZZQ"}}, {{"NO CIPHER"}, false}});
  WriteWholeFile(dir / "words", "well\nknown\nthe\nblue\n");
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"check", "STORY", "--words", "words"});
  // A unique page alone ends with 0, as in the test before; with the other two pages beside it the
  // status is 1.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("page 2: undetermined"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("(ZZQ)\n  the rest of the page: unique\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("page 3: no cipher\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("3 pages checked: 1 unique, 1 undetermined, 1 no cipher\n"),
            std::string::npos)
      << run.out;
}

// A book saved by the library's own writer, with keys known beforehand.
TEST(GlimbookCheck, ShowsTheOtherReadingsAndTheFewestLettersToGive) {
  TempDir dir;
  PuzzleBook book = BlankBook();
  WritePage(book, 1, "THE CAT SAT.", ShiftedKey(1));
  // SAYING is not in the word list, yet the page gets three solutions and its readings end at CAT:
  // the line after the dashes takes no part in the search.
  WritePage(book, 2, "THE CAT.|-- SAYING", ShiftedKey(1));
  // The same text as page 1 under another key. The hints differ, D=C against E=C, but both pages
  // are reported as duplicates, because solutions are compared and not ciphers.
  WritePage(book, 5, "THE CAT SAT.", ShiftedKey(2));
  WriteWholeFile(dir / "STORY.DAT", PuzzleFileText(book));
  WriteWholeFile(dir / "words", "the\ncat\nbat\nsat\n");
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"check", "STORY", "--words", "words"});
  // Page 1 reaches four with its own text and the three readings listed under it, page 2 reaches
  // three with its own text and two more. Brackets mark the words that differ from the page's own
  // text. In the last line pages 1 and 5 count twice, once for several solutions and once for a
  // duplicate.
  EXPECT_EQ(run.status, 1);
  // CAT and SAT may be any two of CAT, BAT and SAT: six readings, the
  // search stops at four. Giving away the ciphers of C and S leaves one;
  // on page 2 the cipher of C alone.
  EXPECT_EQ(run.out,
            "page 1: 4 or more solutions, difficulty 3\n"
            "  also: THE [BAT] SAT\n"
            "  also: THE [BAT] [CAT]\n"
            "  also: THE CAT [BAT]\n"
            "  hint: D=C T=S\n"
            "  same solution as page 5\n"
            "page 2: 3 solutions, difficulty 3\n"
            "  also: THE [BAT]\n"
            "  also: THE [SAT]\n"
            "  hint: D=C\n"
            "page 5: 4 or more solutions, difficulty 3\n"
            "  also: THE [BAT] SAT\n"
            "  also: THE [BAT] [CAT]\n"
            "  also: THE CAT [BAT]\n"
            "  hint: E=C U=S\n"
            "  same solution as page 1\n"
            "3 pages checked: 0 unique, 3 with several solutions, 2 with a duplicate\n");
}

TEST(GlimbookCheck, ReadsTheSystemWordListByDefault) {
  // GTEST_SKIP leaves the test at once, so a machine without the package reports a skip and not a
  // failure.
  if (!std::filesystem::exists("/usr/share/dict/american-english")) {
    GTEST_SKIP() << "the package wamerican is not installed";
  }
  TempDir dir;
  PuzzleBook book = BlankBook();
  WritePage(book, 3, "IF AT FIRST YOU DON'T SUCCEED,|TRY, TRY AGAIN.", ShiftedKey(4));
  WriteWholeFile(dir / "STORY.DAT", PuzzleFileText(book));
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"check", "STORY"});
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
  // Fifteen characters reach just past the comma; the difficulty after it is left open.
  EXPECT_EQ(run.out.substr(0, 15), "page 3: unique,") << run.out;
}

// Every word list Debian ships is read: the largest English one here, and
// a file just at the bound (sparse, so it costs no disk), which holds no
// words; one byte more is refused unread.
TEST(GlimbookCheck, ReadsWordListsUpToSixtyFourMebibytes) {
  TempDir dir;
  PuzzleBook book = BlankBook();
  WritePage(book, 3, "IF AT FIRST YOU DON'T SUCCEED,|TRY, TRY AGAIN.", ShiftedKey(4));
  WriteWholeFile(dir / "STORY.DAT", PuzzleFileText(book));
  const GlimbookRun insane = RunGlimbookIn(
      dir.path(), {"check", "STORY", "--words", "/usr/share/dict/american-english-insane"});
  EXPECT_EQ(insane.err, "") << "the package wamerican-insane is needed";
  // Status 2 would mean that the list was refused. Whether the page stays unique with so many
  // words is not the point here, so 0 and 1 both pass.
  EXPECT_NE(insane.status, 2);
  EXPECT_EQ(insane.out.substr(0, 7), "page 3:") << insane.out;

  // 64 << 20 is 67,108,864 bytes. Only the first element names the pair type, and the second takes
  // it over. The messages tell the two outcomes apart: a list that was read and held no words, and
  // one turned down for its size.
  for (const auto& [size, error] :
       {std::pair<off_t, std::string>{64 << 20, "the word list 'big' holds no words"},
        {(64 << 20) + 1, "cannot read the word list 'big': File larger than 64 MiB"}}) {
    // Puts the file back to no bytes in each round; truncate then stretches it with zero bytes to
    // the wanted size.
    WriteWholeFile(dir / "big", "");
    ASSERT_EQ(truncate((dir / "big").c_str(), size), 0);
    const GlimbookRun run = RunGlimbookIn(dir.path(), {"check", "STORY", "--words", "big"});
    EXPECT_EQ(run.status, 2) << size;
    EXPECT_EQ(run.err, "glimbook check: " + error + "\n");
  }
}

// The page left out comes first in the book, so a run that ignored --pages would begin with page 1
// and fail the comparison.
TEST(GlimbookCheck, ChecksOnlyThePagesAsked) {
  TempDir dir;
  MakeBookWithEditor(dir.path(), {{{"NO CIPHER"}, false}, {{"WELL-KNOWN"}}});
  WriteWholeFile(dir / "words", "well\nknown\n");
  const GlimbookRun run =
      RunGlimbookIn(dir.path(), {"check", "STORY", "--pages", "2", "--words", "words"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.substr(0, 7), "page 2:");
}

struct BrokenCase {
  const char* name;
  // Puts a fault into page 1's first cipher line, "ABC DEF CAB" enciphered.
  void (*edit)(std::string& cipher);
  const char* problem;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in its
// messages instead of the struct's raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) {
  *out << c.name;
}

class GlimbookCheckBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(GlimbookCheckBroken, SaysWhatIsWrongAndEndsWithOne) {
  TempDir dir;
  std::string file = MakeBookWithEditor(dir.path(), {{{"ABC DEF CAB"}}});
  // Page 1, line 1 of the ciphers is the file's line 151.
  std::string cipher = file.substr(150 * 36, 34);
  GetParam().edit(cipher);
  // The edits overwrite characters in place, so the length stays 34 and the lines after this one
  // keep their offsets.
  file.replace(150 * 36, 34, cipher);
  WriteWholeFile(dir / "STORY.DAT", file);
  // All three words are listed, so no unknown word can be the cause of the verdict.
  WriteWholeFile(dir / "words", "abc\ndef\ncab\n");
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"check", "STORY", "--words", "words"});
  EXPECT_EQ(run.status, 1);
  // The blank after the line feed demands that an indented line with the details follows.
  EXPECT_EQ(run.out.substr(0, 16), "page 1: broken\n ") << run.out;
  EXPECT_NE(run.out.find(GetParam().problem), std::string::npos) << run.out;
}

// In "ABC DEF CAB" indexes 0 to 2 are ABC, 4 to 6 DEF and 8 to 10 CAB. Copying c[4] to c[8] thus
// gives the second C the cipher of D, while the first C at index 2 keeps its own. An edit can
// break more than one rule: with c[0] = 'A' the A at index 9 still has its old cipher. That is why
// the problem is searched for in the output and not compared with all of it.
INSTANTIATE_TEST_SUITE_P(
    Edits, GlimbookCheckBroken,
    ::testing::Values(
        BrokenCase{"LetterStandsForItself", [](std::string& c) { c[0] = 'A'; },
                   "\"A\" stands for itself"},
        BrokenCase{"TwoLettersShareOne", [](std::string& c) { c[1] = c[0]; }, "both enciphered as"},
        BrokenCase{"BlankOutOfPlace", [](std::string& c) { c[3] = c[4]; }, "\" \" enciphered as"},
        // The second C (column 9) as the cipher of E.
        BrokenCase{"LetterEncipheredTwoWays", [](std::string& c) { c[8] = c[4]; }, ") and as "}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
  const char* name;
  std::vector<std::string> arguments;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class GlimbookCheckRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(GlimbookCheckRefusal, EndsWithTwoAndOneLineOfError) {
  TempDir dir;
  MakeBookWithEditor(dir.path(), {{{"WELL-KNOWN"}}});
  WriteWholeFile(dir / "short.dat", "ONLY ONE LINE\r\n");
  WriteWholeFile(dir / "words", "well\nknown\n");
  // Readable but without a word in it, unlike the file "nothing", which does not exist.
  WriteWholeFile(dir / "empty", "\n");
  const GlimbookRun run = RunGlimbookIn(dir.path(), GetParam().arguments);
  EXPECT_EQ(run.status, 2);
  // A refusal must come before the first line of a report, so that a reader of standard output
  // never gets half of one.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.substr(0, 16), "glimbook check: ") << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// A book that cannot be read ends check with 2, where list ends with 1, since check uses 1 for a
// book it did read but found wanting.
INSTANTIATE_TEST_SUITE_P(
    Arguments, GlimbookCheckRefusal,
    ::testing::Values(RefusalCase{"ShortBook", {"check", "./short.dat", "--words", "words"}},
                      RefusalCase{"MissingBook", {"check", "NOBOOK", "--words", "words"}},
                      RefusalCase{"MissingWordList", {"check", "STORY", "--words", "nothing"}},
                      RefusalCase{"EmptyWordList", {"check", "STORY", "--words", "empty"}},
                      RefusalCase{"UnknownFormat", {"check", "STORY", "--format", "xml"}},
                      RefusalCase{"ZeroSearchLimit", {"check", "STORY", "--search-limit", "0"}},
                      RefusalCase{"NoBook", {"check"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimwork::testing
