// glimbook pdf on books saved by the editor, read back by poppler's tools.
#include <gtest/gtest.h>

#include <regex>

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

// The positions of the texts in the document's text, in order; fails the
// test for one that is missing or out of order.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts) {
  std::size_t from = 0;
  for (const std::string& part : parts) {
    const std::size_t at = text.find(part, from);
    ASSERT_NE(at, std::string::npos)
        << "'" << part << "' missing after position " << from << " in:\n"
        << text;
    from = at + part.size();
  }
}

std::string PdfText(const std::string& pdf) {
  return ShellOutput("pdftotext -layout '" + pdf + "' -");
}

std::string PdfInfo(const std::string& pdf, const std::string& field) {
  const std::string info = ShellOutput("pdfinfo '" + pdf + "'");
  std::smatch match;
  if (!std::regex_search(info, match, std::regex(field + ": *([^\n]*)"))) return "";
  return match[1];
}

struct PrintedBook {
  TempDir dir;
  PuzzleBook book;
  PrintedBook() {
    const std::string file =
        MakeBookWithEditor(dir.path(), {{{"A STITCH IN TIME SAVES NINE.", "-- PROVERB"}},
                                        {{"NOT YET ENCIPHERED"}, false},
                                        {{"WHERE THERE IS A WILL,", "", "THERE IS A WAY."}}});
    ReadPuzzleFile(file, book);
  }
  std::string Cipher(int page, int line) const { return Trimmed(book.CipherLines[page][line]); }
  std::string Solution(int page, int line) const { return Trimmed(book.SolutionLines[page][line]); }
};

TEST(GlimbookPdf, SetsTheCipherLinesThenTheAnswersInOrderBesideTheBook) {
  PrintedBook printed;
  const std::string before = ReadWholeFile(printed.dir / "STORY.DAT").value();
  const GlimbookRun run = RunGlimbookIn(printed.dir.path(), {"pdf", "story", "--paper", "a4"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "glimbook: warning: page 2 has no cipher (press F10 in glimwork); left out\n");
  const std::string pdf = printed.dir / "STORY.pdf";
  ExpectInOrder(PdfText(pdf), {"STORY", "Puzzle 1", printed.Cipher(1, 1), "-- PROVERB", "Puzzle 2",
                               printed.Cipher(3, 1), printed.Cipher(3, 3), "Answers", "Puzzle 1",
                               printed.Solution(1, 1), "-- PROVERB", "Puzzle 2",
                               printed.Solution(3, 1), printed.Solution(3, 3)});
  EXPECT_EQ(PdfText(pdf).find("NOT YET"), std::string::npos);
  EXPECT_EQ(PdfInfo(pdf, "Title"), "STORY");
  EXPECT_EQ(ReadWholeFile(printed.dir / "STORY.DAT"), before) << "the book is never changed";
}

TEST(GlimbookPdf, EmbedsTheMonospacedFont) {
  PrintedBook printed;
  ASSERT_EQ(RunGlimbookIn(printed.dir.path(), {"pdf", "STORY"}).status, 0);
  const std::string fonts = ShellOutput("pdffonts '" + (printed.dir / "STORY.pdf") + "'");
  EXPECT_TRUE(std::regex_search(fonts, std::regex(R"(\+DejaVuSansMono +TrueType +\S+ +yes)")))
      << fonts;
  EXPECT_EQ(fonts.find(" no "), std::string::npos) << "every font embedded:\n" << fonts;
}

struct PaperCase {
  std::string name;
  std::vector<std::string> options;
  std::vector<std::string> environment;
  std::string size;
};

void PrintTo(const PaperCase& c, std::ostream* os) {
  *os << c.name;
}

class GlimbookPdfPaper : public ::testing::TestWithParam<PaperCase> {};

TEST_P(GlimbookPdfPaper, ComesFromTheOptionOrTheSystem) {
  const PaperCase& c = GetParam();
  PrintedBook printed;
  std::vector<std::string> arguments{"pdf", "STORY"};
  arguments.insert(arguments.end(), c.options.begin(), c.options.end());
  ASSERT_EQ(RunGlimbookIn(printed.dir.path(), arguments, "", c.environment).status, 0);
  EXPECT_EQ(PdfInfo(printed.dir / "STORY.pdf", "Page size"), c.size);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, GlimbookPdfPaper,
    ::testing::Values(PaperCase{"A4Option", {"--paper", "a4"}, {}, "595.276 x 841.89 pts (A4)"},
                      PaperCase{"LetterOption", {"--paper=Letter"}, {}, "612 x 792 pts (letter)"},
                      PaperCase{"SystemPaper", {}, {"PAPERSIZE=a5"}, "419.528 x 595.276 pts"},
                      PaperCase{"OptionOverSystem",
                                {"--paper", "letter"},
                                {"PAPERSIZE=a5"},
                                "612 x 792 pts (letter)"}),
    [](const ::testing::TestParamInfo<PaperCase>& info) { return info.param.name; });

TEST(GlimbookPdf, ChosenPagesWithoutAnswersToStandardOutput) {
  PrintedBook printed;
  const GlimbookRun run = RunGlimbookIn(
      printed.dir.path(), {"pdf", "STORY", "--pages", "3", "--no-answers", "-o", "-"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.out.substr(0, 5), "%PDF-");
  EXPECT_FALSE(ReadWholeFile(printed.dir / "STORY.pdf")) << "nothing written beside the book";
  WriteWholeFile(printed.dir / "out.pdf", run.out);
  const std::string text = PdfText(printed.dir / "out.pdf");
  ExpectInOrder(text, {"Puzzle 1", printed.Cipher(3, 1)});
  EXPECT_EQ(text.find(printed.Cipher(1, 1)), std::string::npos);
  EXPECT_EQ(text.find("Answers"), std::string::npos);
  EXPECT_EQ(PdfInfo(printed.dir / "out.pdf", "Pages"), "1");
}

TEST(GlimbookPdf, AFullBookFillsSheetsWithWholePuzzles) {
  TempDir dir;
  std::vector<TypedPage> pages;
  for (int page = 1; page <= 25; ++page) {
    pages.push_back(
        {{"THE QUICK BROWN FOX JUMPS OVER", "THE LAZY DOG " + std::to_string(page),
          "AND THEN SOME MORE WORDS", "TO FILL THE PAGE OF THIS", "PUZZLE BOOK", "-- SOMEONE"}});
  }
  MakeBookWithEditor(dir.path(), pages);
  ASSERT_EQ(RunGlimbookIn(dir.path(), {"pdf", "STORY", "-o", "full.pdf", "--paper", "a4"}).status,
            0);
  const int sheets = std::stoi(PdfInfo(dir / "full.pdf", "Pages"));
  EXPECT_GE(sheets, 13);
  EXPECT_LE(sheets, 30);
  const std::string text = PdfText(dir / "full.pdf");
  ExpectInOrder(text, {"Puzzle 25", "Answers", "Puzzle 25", "LAZY DOG 25"});
  EXPECT_NE(text.find("page " + std::to_string(sheets) + " of " + std::to_string(sheets)),
            std::string::npos);
}

TEST(GlimbookPdf, WritesNothingWhenNoPageHasASoundCipher) {
  TempDir dir;
  MakeBookWithEditor(dir.path(), {{{"PLAIN TEXT ONLY"}, false}});
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"pdf", "STORY"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "glimbook: warning: page 1 has no cipher (press F10 in glimwork); left out\n"
            "glimbook pdf: no page to print: none holds a sound cipher\n");
  EXPECT_FALSE(ReadWholeFile(dir / "STORY.pdf"));
}

TEST(GlimbookPdf, NeverWritesOverTheBookItself) {
  PrintedBook printed;
  const std::string book = ReadWholeFile(printed.dir / "STORY.DAT").value();
  WriteWholeFile(printed.dir / "puzzles.pdf", book);  // a book file that ends in .pdf
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"pdf", "STORY", "-o", "./STORY.DAT"},
        std::vector<std::string>{"pdf", "./puzzles.pdf"}}) {
    const GlimbookRun run = RunGlimbookIn(printed.dir.path(), arguments);
    EXPECT_EQ(run.status, 1) << arguments.back();
    EXPECT_NE(run.err.find("the PDF would replace the book itself"), std::string::npos) << run.err;
  }
  EXPECT_EQ(ReadWholeFile(printed.dir / "STORY.DAT"), book);
  EXPECT_EQ(ReadWholeFile(printed.dir / "puzzles.pdf"), book);
}

TEST(GlimbookPdf, RefusesAnUnknownPaperBeforeReadingTheBook) {
  TempDir dir;
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"pdf", "NOBOOK", "--paper", "napkin"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "glimbook pdf: --paper: unknown paper size 'napkin' (see paperconf -a) (see glimbook "
            "pdf --help)\n");
}

}  // namespace
}  // namespace glimwork::testing
