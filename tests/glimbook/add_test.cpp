// glimbook add on books saved by the editor: the file it writes read back by
// the editor's own reader.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <map>
#include <set>

#include "book/book_lock.h"
#include "book/puzzle_file.h"
#include "editor_made_book.h"
#include "glimbook_run.h"
#include "support/rig.h"
#include "support/temp_dir.h"

namespace glimwork::testing {
namespace {

PuzzleBook ReadBack(const std::string& path) {
  PuzzleBook book;
  // A file that cannot be read counts as empty content here, so it is left to the reader to judge
  // it.
  ReadPuzzleFile(ReadWholeFile(path).value_or(""), book);
  return book;
}

// Each cipher letter of the page from the solution letter in its place:
// the letters must map one to one, none onto itself, and every other
// character stay where it is.
void ExpectDerangedCipher(const PuzzleBook& book, int page) {
  std::map<char, char> key;
  std::set<char> used;
  for (int line = 1; line <= kLinesPerPage; ++line) {
    const std::string& solution = book.SolutionLines[page][line];
    const std::string& cipher = book.CipherLines[page][line];
    // Attribution lines are left out before their letters are compared, because their cipher line
    // is blank and would fail the letter checks below.
    if (solution.find("--") != std::string::npos) {
      EXPECT_EQ(cipher, Line34("")) << "an attribution keeps a blank cipher line";
      continue;
    }
    for (std::size_t c = 0; c < solution.size(); ++c) {
      if (!IsLetter(solution[c])) {
        EXPECT_EQ(cipher[c], solution[c]) << "page " << page << " line " << line;
        continue;
      }
      ASSERT_TRUE(IsLetter(cipher[c]));
      EXPECT_NE(cipher[c], solution[c]) << "page " << page << ": a letter stands for itself";
      // emplace keeps an entry that is already there. If A was first seen as X and now stands over
      // Y, entry->second is still X and the next check fails.
      const auto [entry, isNew] = key.emplace(solution[c], cipher[c]);
      EXPECT_EQ(entry->second, cipher[c]) << "one letter enciphered two ways";
      // Tested for new letters alone, as a repeated letter brings its own cipher letter again and
      // would look like a clash.
      if (isNew) {
        EXPECT_TRUE(used.insert(cipher[c]).second) << "two letters share a cipher";
      }
    }
  }
  // A blank page would pass all the checks above without testing anything.
  EXPECT_FALSE(key.empty()) << "page " << page << " has no letters";
}

// The bar after each line keeps the line breaks in the comparison, so a word that moved to the
// next line is noticed.
std::string Lines(const PuzzleBook& book, int page) {
  std::string text;
  for (int line = 1; line <= kLinesPerPage; ++line) text += book.SolutionLines[page][line] + "|";
  return text;
}

// Builds the same form as Lines from unpadded text: each line is filled up by Line34 and lines not
// given are blank. The index starts at 0 here, but at 1 in the book.
std::string PageText(const std::vector<std::string>& lines) {
  std::string text;
  for (int line = 0; line < kLinesPerPage; ++line) {
    text += Line34(line < static_cast<int>(lines.size()) ? lines[line] : "") + "|";
  }
  return text;
}

// A book with pages 1 and 3 filled and page 2 empty, so new quotations go to page 2 and then to
// page 4, and 23 of the 25 pages are free. The bytes kept in before let a test prove that a
// refused add changed nothing.
struct EditorBook {
  TempDir dir;
  std::string before;
  EditorBook() {
    before = MakeBookWithEditor(dir.path(), {{{"PAGE ONE"}}, {{}, false}, {{"PAGE THREE"}, false}});
  }
  std::string path() const { return dir / "STORY.DAT"; }
};

TEST(GlimbookAdd, FillsTheNextEmptyPagesSavedAsTheEditorSaves) {
  EditorBook book;
  // The name is given in small letters and still reaches STORY.DAT. Extra blank lines do not count
  // as paragraphs, so the second quotation is number 2.
  const GlimbookRun run = RunGlimbookIn(
      book.dir.path(), {"add", "story", "-"},
      "Be yourself; everyone else is already taken.\n\t-- Oscar Wilde\n\n\nSecond one.\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "page 2: paragraph 1\npage 4: paragraph 2\n");

  const PuzzleBook saved = ReadBack(book.path());
  // The first line holds 29 characters; a space and ALREADY would make 37, over the limit of 34,
  // so the word wraps. The attribution starts a line of its own and loses its tab.
  EXPECT_EQ(Lines(saved, 2),
            PageText({"BE YOURSELF; EVERYONE ELSE IS", "ALREADY TAKEN.", "-- OSCAR WILDE"}));
  EXPECT_EQ(Lines(saved, 4), PageText({"SECOND ONE."}));
  ExpectDerangedCipher(saved, 2);
  ExpectDerangedCipher(saved, 4);
  PuzzleBook before;
  ReadPuzzleFile(book.before, before);
  // The filled neighbours, the page after the last one used and the book's last page must not be
  // touched.
  for (int page : {1, 3, 5, 25}) {
    EXPECT_EQ(saved.SolutionLines[page], before.SolutionLines[page]) << page;
    EXPECT_EQ(saved.CipherLines[page], before.CipherLines[page]) << page;
  }
  // Byte for byte the file the editor's save makes of that book, blank
  // forms made from the new ciphers.
  EXPECT_EQ(ReadWholeFile(book.path()), PuzzleFileText(saved));
}

struct AllOrNothingCase {
  std::string name;
  std::vector<std::string> arguments;  // after "add STORY"
  std::string input;
  std::string err;
};

// GoogleTest finds this function by its name and prints the case with it; otherwise it would show
// the struct as raw bytes.
void PrintTo(const AllOrNothingCase& c, std::ostream* os) {
  *os << c.name;
}

class GlimbookAddRefusal : public ::testing::TestWithParam<AllOrNothingCase> {};

// Inputs that are refused: a directory, a device that never ends (made
// here, as /dev/zero is), a file far larger than any list of quotations.
void MakeUnfitInputs(const TempDir& dir) {
  ASSERT_EQ(mkdir((dir / "adir").c_str(), 0700), 0);
  // Device 1, 5 gives zero bytes without end, so a reader that waited for the end of the file
  // would hang. Making it needs root.
  ASSERT_EQ(mknod((dir / "zero").c_str(), S_IFCHR | 0600, makedev(1, 5)), 0) << "needs root";
  // 5 << 20 is 5,242,880 bytes, above the limit of 4 MiB, which is 4,194,304.
  WriteWholeFile(dir / "big.txt", std::string(5 << 20, 'a'));
}

// Besides the message, each case demands an empty standard output and the same bytes in the book,
// so no page is reported or saved before the refusal.
TEST_P(GlimbookAddRefusal, LeavesTheBookAsItWas) {
  const AllOrNothingCase& c = GetParam();
  EditorBook book;
  MakeUnfitInputs(book.dir);
  std::vector<std::string> arguments{"add", "STORY"};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  const GlimbookRun run = RunGlimbookIn(book.dir.path(), arguments, c.input);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(ReadWholeFile(book.path()), book.before);
}

// The blank line after each text makes it a paragraph of its own, and each is short enough for one
// line, so count paragraphs need count pages.
std::string Paragraphs(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "QUOTE NUMBER " + std::to_string(i) + "\n\n";
  return text;
}

// The name of a case becomes part of the test's name, so it must be unique and made of letters and
// digits. In the first case the word has 40 letters, and paragraph 3 needs seven lines because an
// attribution shares its line with nothing: a, -- 1, b, -- 2, c, -- 3, d. The advice about --skip
// comes once, after the last refusal.
INSTANTIATE_TEST_SUITE_P(
    Inputs, GlimbookAddRefusal,
    ::testing::Values(
        AllOrNothingCase{"RefusedParagraphsOneLineEach",
                         {"-"},
                         "fits\n\n" + std::string(40, 'w') + "\n\na\n-- 1\nb\n-- 2\nc\n-- 3\nd\n",
                         "glimbook add: paragraph 2: the word " + std::string(40, 'W') +
                             " is longer than a line (34 characters)\n"
                             "glimbook add: paragraph 3: needs 7 lines; a page holds 6; nothing "
                             "added (--skip leaves such paragraphs out)\n"},
        AllOrNothingCase{"ARefusedParagraph",
                         {"-"},
                         "\u0416\n",
                         "glimbook add: paragraph 1: cannot show \"\u0416\"; nothing added (--skip "
                         "leaves such paragraphs out)\n"},
        AllOrNothingCase{"TooFewEmptyPages",
                         {"-"},
                         Paragraphs(24),
                         "glimbook add: nothing added: the book has 23 empty pages for 24 "
                         "quotations\n"},
        AllOrNothingCase{"NoQuotation",
                         {"-"},
                         "\n \n",
                         "glimbook add: nothing added: no quotation in the input\n"},
        AllOrNothingCase{"InputIsADirectory",
                         {"adir"},
                         "",
                         "glimbook add: cannot read 'adir': Is a directory\n"},
        AllOrNothingCase{"InputNeverEnds",
                         {"zero"},
                         "",
                         "glimbook add: cannot read 'zero': File larger than 4 MiB\n"},
        AllOrNothingCase{"InputFileFarTooLarge",
                         {"big.txt"},
                         "",
                         "glimbook add: cannot read 'big.txt': File larger than 4 MiB\n"},
        AllOrNothingCase{"StandardInputFarTooLarge",
                         {"-"},
                         std::string(5 << 20, 'a'),
                         "glimbook add: cannot read standard input: Input larger than 4 MiB\n"},
        AllOrNothingCase{"EverythingSkipped",
                         {"-", "--skip"},
                         "\xff\n",
                         "glimbook: warning: paragraph 1: not valid UTF-8; skipped\n"
                         "glimbook add: nothing added: no quotation in the input\n"}),
    [](const ::testing::TestParamInfo<AllOrNothingCase>& info) { return info.param.name; });

// A letter and its accent written apart are the one letter they show.
TEST(GlimbookAdd, TakesALetterWrittenWithACombiningAccentAsThatLetter) {
  EditorBook book;
  // The accent is a code point of its own after the plain e. No input is named, so the quotation
  // is read from standard input.
  const GlimbookRun run = RunGlimbookIn(book.dir.path(), {"add", "STORY"}, "Cafe\u0301 noir.\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "page 2: paragraph 1\n");
  EXPECT_EQ(Lines(ReadBack(book.path()), 2), PageText({"CAFE NOIR."}));
}

TEST(GlimbookAdd, SkipsRefusedParagraphsWhenAskedAndAddsTheRest) {
  EditorBook book;
  const GlimbookRun run =
      RunGlimbookIn(book.dir.path(), {"add", "--skip", "STORY"}, "\u0416\n\nkept\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "glimbook: warning: paragraph 1: cannot show \"\u0416\"; skipped\n");
  // A skipped paragraph keeps its number but uses no page: the second paragraph lands on the first
  // empty page, which is page 2.
  EXPECT_EQ(run.out, "page 2: paragraph 2\n");
  EXPECT_EQ(Lines(ReadBack(book.path()), 2), PageText({"KEPT"}));
}

TEST(GlimbookAdd, StartsANewBookAndFillsItToTheLastPage) {
  TempDir dir;
  WriteWholeFile(dir / "quotes.txt", Paragraphs(25));
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"add", "new", "quotes.txt"});
  EXPECT_EQ(run.status, 0);
  // Taking everything from the last "page 25" to the end also proves that nothing is printed after
  // it.
  EXPECT_EQ(run.out.substr(run.out.rfind("page 25")), "page 25: paragraph 25\n");
  const PuzzleBook saved = ReadBack(dir / "NEW.DAT");
  for (int page = 1; page <= kPages; ++page) {
    EXPECT_EQ(Lines(saved, page), PageText({"QUOTE NUMBER " + std::to_string(page)}));
    ExpectDerangedCipher(saved, page);
  }
  // Every page is now taken, so even one quotation is refused; the message also has to use the
  // singular.
  const GlimbookRun full = RunGlimbookIn(dir.path(), {"add", "NEW", "-"}, "one more\n");
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "glimbook add: nothing added: the book has no empty page for 1 quotation\n");
}

TEST(GlimbookAdd, RefusesABookThatAnotherProgramHasOpen) {
  EditorBook book;
  BookLock editorsLock;
  // The lock is held by the test itself while glimbook runs as another program. An empty result
  // from Acquire means the lock was obtained.
  ASSERT_EQ(editorsLock.Acquire(book.path()), std::nullopt);
  const GlimbookRun run = RunGlimbookIn(book.dir.path(), {"add", "STORY"}, "quote\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "glimbook add: cannot change 'STORY.DAT': it is open in another glimwork program\n");
  EXPECT_EQ(ReadWholeFile(book.path()), book.before);
  // The same command must succeed once the lock is gone, which shows that the lock was the reason
  // for the refusal.
  editorsLock.Release();
  EXPECT_EQ(RunGlimbookIn(book.dir.path(), {"add", "STORY"}, "quote\n").status, 0);
}

TEST(GlimbookAdd, ReportsAnInputFileItCannotRead) {
  EditorBook book;
  const GlimbookRun run = RunGlimbookIn(book.dir.path(), {"add", "STORY", "missing.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "glimbook add: cannot read 'missing.txt': No such file or directory\n");
}

struct NewBookCase {
  std::string book;
  int status;
  std::string err;
};

// A new book is started only under a name that the editor can open.
TEST(GlimbookAdd, StartsANewBookOnlyWhereTheEditorCanOpenIt) {
  // The message suggests a usable name where one can be made from the given one, as NEWBOOK.DAT;
  // much-too-long has 13 characters, over the 8 allowed, and gets no suggestion. The last row is
  // the one that succeeds.
  for (const NewBookCase& c : std::vector<NewBookCase>{
           {"newbook.txt", 1,
            "glimbook add: cannot start a new book as 'newbook.txt': glimwork opens only files "
            "named "
            "NAME.DAT (NAME up to 8 characters, in capitals), as NEWBOOK.DAT\n"},
           {"full.dat", 1,
            "glimbook add: cannot start a new book as 'full.dat': glimwork opens only files named "
            "NAME.DAT (NAME up to 8 characters, in capitals), as FULL.DAT\n"},
           {"sub/much-too-long.DAT", 1,
            "glimbook add: cannot start a new book as 'sub/much-too-long.DAT': glimwork opens only "
            "files named NAME.DAT (NAME up to 8 characters, in capitals)\n"},
           {"nodir/X.DAT", 1,
            "glimbook add: cannot save 'nodir/X.DAT': No such file or directory\n"},
           {"sub/LATER.DAT", 0, ""},
       }) {
    TempDir dir;
    MakeBookWithEditor(dir.path(), {{{"THE FULL ONE"}}});
    // With FULL.DAT present, full.dat differs from an existing book in case alone, and must still
    // be refused as a new name.
    std::filesystem::rename(dir / "STORY.DAT", dir / "FULL.DAT");
    std::filesystem::create_directory(dir / "sub");
    const GlimbookRun run = RunGlimbookIn(dir.path(), {"add", c.book}, "a quotation\n");
    EXPECT_EQ(run.status, c.status) << c.book;
    EXPECT_EQ(run.err, c.err) << c.book;
    // The exact set of names also catches leftovers: a failed add may leave no file behind, and a
    // successful one nothing but the book.
    const std::set<std::string> added =
        c.status == 0 ? std::set<std::string>{"LATER.DAT"} : std::set<std::string>{};
    EXPECT_EQ(FileNames(dir / "sub"), added) << c.book;
    EXPECT_EQ(FileNames(dir.path()), (std::set<std::string>{"FULL.DAT", "glimwork.cfg", "sub"}))
        << c.book;
  }
}

// The book is saved before the pages are told; when telling them fails,
// the message says the book was saved, so that a script does not add twice.
TEST(GlimbookAdd, SaysTheBookWasSavedWhenItsOutputFails) {
  TempDir dir;
  // Device 1, 7 fails every write with "No space left on device". It takes glimbook's standard
  // output below, while the book goes to the ordinary directory.
  ASSERT_EQ(mknod((dir / "full").c_str(), S_IFCHR | 0600, makedev(1, 7)), 0) << "needs root";
  const GlimbookRun run =
      RunCommandIn(dir.path(), {kGlimbook, "add", "CRX", "-"}, "x\n", {}, dir / "full");
  // Status 2 sets this apart from the refusals above, which end with 1 and leave the book
  // unchanged.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "glimbook add: 'CRX.DAT' was saved, but the list of filled pages could not be written: "
            "No space left on device\n");
  EXPECT_EQ(Lines(ReadBack(dir / "CRX.DAT"), 1), PageText({"X"}));
}

}  // namespace
}  // namespace glimwork::testing

namespace glimwork::testing {
namespace {

// The help's own example of a transliterated letter keeps its accent.
TEST(GlimbookAddHelp, ShowsTheAccentedLetterOfItsExample) {
  TempDir dir;
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"add", "--help"});
  EXPECT_EQ(run.status, 0);
  // The two bytes are the UTF-8 form of the accented letter, so the help must print it unchanged
  // and not as a plain E or a question mark.
  EXPECT_NE(run.out.find("(\xc3\xa9 becomes E)"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace glimwork::testing
