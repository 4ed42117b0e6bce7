// The puzzle sheet of glimbook pdf, read back through poppler's tools: its
// heading and instruction, numbers, clues, stars, key grid, patristocrat
// groups, how full its sheets are, the papers it refuses, and terminals.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pango/pango.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "book/puzzle_file.h"
#include "editor_made_book.h"
#include "glimbook/library_messages.h"
#include "glimbook/patristocrat.h"
#include "glimbook_run.h"
#include "support/rig.h"
#include "support/temp_dir.h"

namespace glimwork::testing {
namespace {

std::string Trimmed(const std::string& line) {
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Unindented(const std::string& line) {
  return Trimmed(line.substr(std::min(line.find_first_not_of(' '), line.size())));
}

// Page 2 has one reading in the word list below; page 5, a word of three
// letters, has several, and needs a clue.
struct SheetBook {
  TempDir dir;
  PuzzleBook book;
  SheetBook() {
    const std::string file =
        MakeBookWithEditor(dir.path(), {{{}, false},
                                        {{"A STITCH IN TIME SAVES NINE.", "-- PROVERB"}},
                                        {{}, false},
                                        {{}, false},
                                        {{"THE CAT"}}});
    ReadPuzzleFile(file, book);
    WriteWholeFile(
        dir / "words",
        "A\nSTITCH\nIN\nTIME\nSAVES\nNINE\nTHE\nCAT\nDOG\nPIG\nCOW\nHEN\nRAT\nBAT\nOWL\n");
  }
  std::string Cipher(int page, int line) const { return Trimmed(book.CipherLines[page][line]); }
  // The plain letter that the cipher letter stands for on the page.
  char PlainOf(int page, char cipher) const {
    for (int line = 1; line <= kLinesPerPage; ++line) {
      const std::string& text = book.CipherLines[page][line];
      if (const std::size_t at = text.find(cipher); at != std::string::npos) {
        return book.SolutionLines[page][line][at];
      }
    }
    return '?';
  }
  GlimbookRun Pdf(std::vector<std::string> options) const {
    std::vector<std::string> arguments{"pdf", "STORY", "-o", "sheet.pdf", "--paper", "a4"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return RunGlimbookIn(dir.path(), arguments);
  }
  std::string Text() const { return PdfText(dir / "sheet.pdf"); }
};

TEST(GlimbookSheet, NumbersPuzzlesByTheirPageUnderATitleAndAnInstruction) {
  SheetBook sheet;
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{}, {"--title", "Puzzles for the Winter"}}) {
    const GlimbookRun run = sheet.Pdf(options);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string title = options.empty() ? "STORY" : options.back();
    const std::vector<std::string> lines = Lines(sheet.Text());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Unindented(lines[0]), title);
    EXPECT_EQ(Unindented(lines[1]), "Each letter stands for another; find the quotation.");
    EXPECT_EQ(PdfInfo(sheet.dir / "sheet.pdf", "Title"), title);
    const std::string text = sheet.Text();
    const std::size_t answers = text.find("Answers");
    ASSERT_NE(answers, std::string::npos);
    EXPECT_LT(text.find("Puzzle 2"), text.find("Puzzle 5"));
    EXPECT_NE(text.find("Puzzle 5", answers), std::string::npos) << "answers keep the number";
    EXPECT_EQ(text.find("Puzzle 1"), std::string::npos);
    EXPECT_EQ(text.find("Clue"), std::string::npos);
    EXPECT_EQ(text.find("\u2605"), std::string::npos);
    EXPECT_EQ(text.find("A B C D E"), std::string::npos);
  }
}

TEST(GlimbookSheet, CluesSettleThePuzzleThatNeedsOneAndStarsAgreeWithTheCheck) {
  SheetBook sheet;
  const GlimbookRun run = sheet.Pdf({"--clues", "--difficulty", "--words", "words"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string text = sheet.Text();
  const std::string puzzles = text.substr(0, text.find("Answers"));
  // The clue letters are the check's hint, under page 5 only, and true.
  const GlimbookRun check = RunGlimbookIn(sheet.dir.path(), {"check", "STORY", "--words", "words"});
  std::smatch hint;
  ASSERT_TRUE(std::regex_search(check.out, hint, std::regex("clues? ([A-Z= ]*) settles? it")))
      << check.out;
  std::string expected;
  int letters = 0;
  for (std::istringstream in(hint.str(1)); in >> std::ws && !in.eof(); ++letters) {
    std::string pair;
    in >> pair;
    ASSERT_EQ(pair.size(), 3u) << pair;
    EXPECT_EQ(sheet.PlainOf(5, pair[0]), pair[2]) << pair;
    expected += (expected.empty() ? "" : ", ") + pair.substr(0, 1) + " = " + pair.substr(2);
  }
  expected = (letters == 1 ? "Clue: " : "Clues: ") + expected;
  const std::size_t clue = puzzles.find(expected);
  ASSERT_NE(clue, std::string::npos) << expected << " in\n" << puzzles;
  EXPECT_GT(clue, puzzles.find("Puzzle 5"));
  EXPECT_EQ(std::count(puzzles.begin(), puzzles.end(), ':'), 1) << "no clue for page 2";
  // The stars beside each number are the check's difficulty.
  for (int page : {2, 5}) {
    std::smatch level;
    ASSERT_TRUE(std::regex_search(
        check.out, level, std::regex("page " + std::to_string(page) + ":.*difficulty (\\d)")))
        << check.out;
    const int stars = std::stoi(level.str(1));
    std::string expected = "Puzzle " + std::to_string(page) + " +";
    for (int i = 1; i <= 5; ++i) expected += i <= stars ? "\u2605" : "\u2606";
    EXPECT_TRUE(std::regex_search(puzzles, std::regex(expected + "\n"))) << expected << " in\n"
                                                                         << puzzles;
  }
  // The stars come from the embedded typeface, as all the text does.
  const std::string fonts = ShellOutput("pdffonts '" + (sheet.dir / "sheet.pdf") + "'");
  for (const std::string& line : Lines(fonts)) {
    if (line.starts_with("name") || line.starts_with("---")) continue;
    EXPECT_NE(line.find("DejaVuSansMono"), std::string::npos) << fonts;
    EXPECT_NE(line.find(" yes "), std::string::npos) << fonts;
  }
}

TEST(GlimbookSheet, GridGivesEachPuzzleTheTwentySixLetters) {
  SheetBook sheet;
  ASSERT_EQ(sheet.Pdf({"--grid", "--no-answers"}).status, 0);
  const std::vector<std::string> lines = Lines(sheet.Text());
  const std::string row = "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z";
  std::vector<std::string> before;  // the text line above each grid
  std::string last;
  for (const std::string& line : lines) {
    if (Unindented(line) == row) before.push_back(last);
    if (!Unindented(line).empty()) last = Unindented(line);
  }
  EXPECT_EQ(before, (std::vector<std::string>{"-- PROVERB", sheet.Cipher(5, 1)}));
}

TEST(GlimbookSheet, GroupsOfFiveHideTheWordsAndTheAnswersKeepThem) {
  SheetBook sheet;
  ASSERT_EQ(sheet.Pdf({"--groups", "5", "--pages", "2"}).status, 0);
  const std::string text = sheet.Text();
  std::string letters;
  for (char c : sheet.Cipher(2, 1)) {
    if (c >= 'A' && c <= 'Z') letters += c;
  }
  ASSERT_EQ(letters.size(), 22u);
  const std::string grouped = letters.substr(0, 5) + " " + letters.substr(5, 5) + " " +
                              letters.substr(10, 5) + " " + letters.substr(15, 5) + " " +
                              letters.substr(20);
  const std::size_t answers = text.find("Answers");
  EXPECT_LT(text.find(grouped), answers) << text;
  EXPECT_EQ(text.find(sheet.Cipher(2, 1)), std::string::npos) << "no word breaks left";
  EXPECT_LT(text.find("-- PROVERB"), answers) << "the attribution stays in clear";
  EXPECT_GT(text.find("A STITCH IN TIME SAVES NINE."), answers);
}

TEST(GlimbookSheet, LetterGroupsFillLinesOfThirtyFourColumns) {
  glimbook::PagePuzzle puzzle;
  puzzle.lines = {{"", "ABC, DEF-GH"}, {"", ""}, {"", std::string(30, 'X') + "."}};
  const std::vector<std::string> fives = glimbook::LetterGroups(puzzle, 5);
  EXPECT_EQ(fives, (std::vector<std::string>{"ABCDE FGHXX XXXXX XXXXX XXXXX", "XXXXX XXXXX XXX"}));
  for (std::size_t group = 2; group <= 10; ++group) {
    const std::vector<std::string> lines = glimbook::LetterGroups(puzzle, static_cast<int>(group));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(lines[i].size(), 34u) << group;
      // Each line but the last is full: one more group would not fit.
      if (i + 1 < lines.size()) {
        EXPECT_GT(lines[i].size() + 1 + group, 34u) << group;
      }
    }
  }
}

struct UsageCase {
  std::vector<std::string> options;
  std::string message;
};

TEST(GlimbookSheet, RefusesOptionsItCannotUse) {
  SheetBook sheet;
  for (const UsageCase& c : std::vector<UsageCase>{
           {{"--groups", "1"}, "--groups: '1' is not a number of letters from 2 to 10"},
           {{"--groups", "5x"}, "--groups: '5x' is not a number of letters from 2 to 10"},
           {{"--title", " "}, "option --title needs a text"},
           {{"--words", "words"}, "option --words is used only with --clues or --difficulty"}}) {
    const GlimbookRun run = sheet.Pdf(c.options);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.err, "glimbook pdf: " + c.message + " (see glimbook pdf --help)\n");
  }
  const GlimbookRun noList = sheet.Pdf({"--clues", "--words", "nowhere"});
  EXPECT_EQ(noList.status, 1);
  EXPECT_EQ(noList.err,
            "glimbook pdf: cannot read the word list 'nowhere': No such file or directory\n");
  EXPECT_FALSE(ReadWholeFile(sheet.dir / "sheet.pdf"));
}

// A line of the quotation that holds "--" has no cipher (the editor blanks
// it): printing it in clear would give the answer away.
TEST(GlimbookSheet, LeavesOutAPageWhoseQuotationLineWasBlankedByTwoHyphens) {
  TempDir dir;
  MakeBookWithEditor(dir.path(), {{{"I CAME, I SAW--AND THEN", "I CONQUERED.", "-- CAESAR"}},
                                  {{"VENI, VIDI, VICI.", "  -- CAESAR"}}});
  const std::string warning =
      "glimbook: warning: page 1 has a broken cipher (line 1 holds -- and has no cipher); left "
      "out\n";
  const GlimbookRun pdf = RunGlimbookIn(dir.path(), {"pdf", "STORY"});
  EXPECT_EQ(pdf.status, 0);
  EXPECT_EQ(pdf.err, warning);
  const std::string text = PdfText(dir / "STORY.pdf");
  EXPECT_EQ(text.find("SAW"), std::string::npos) << text;
  EXPECT_NE(text.find("Puzzle 2"), std::string::npos);
  const GlimbookRun plain = RunGlimbookIn(dir.path(), {"text", "STORY", "--answers"});
  EXPECT_EQ(plain.err, warning);
  EXPECT_EQ(plain.out.find("SAW"), std::string::npos);
  const GlimbookRun check = RunGlimbookIn(dir.path(), {"check", "STORY", "--pages", "1"});
  EXPECT_EQ(check.out.substr(0, check.out.find('\n', check.out.find('\n') + 1) + 1),
            "page 1: broken\n  line 1 holds -- and has no cipher\n");
}

// Where the text of each sheet is, from pdftotext's boxes.
struct SheetText {
  double height = 0;
  double pending = 0;    // the bottom of the last line seen, which may be the number
  double lowest = 0;     // the bottom of its lowest text, the sheet number aside
  double footerTop = 0;  // the top of the sheet number
  bool puzzles = false;  // holds a puzzle, before the answers
  double right = 0;      // the right edge of its widest text
  double width = 0;
};

std::vector<SheetText> SheetsOf(const std::string& pdf) {
  const std::string xml = ShellOutput("pdftotext -bbox-layout '" + pdf + "' -");
  std::vector<SheetText> sheets;
  const std::regex page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
  const std::regex line(
      R"re(<line xMin="[\d.]+" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">)re");
  const std::regex word(R"(>([^<]+)</word>)");
  bool answers = false;
  for (const std::string& row : Lines(xml)) {
    std::smatch m;
    if (std::regex_search(row, m, page)) {
      sheets.push_back({std::stod(m.str(2)), 0, 0, 0, false, 0, std::stod(m.str(1))});
    }
    if (sheets.empty()) continue;
    if (std::regex_search(row, m, line)) {
      SheetText& sheet = sheets.back();
      sheet.right = std::max(sheet.right, std::stod(m.str(2)));
      sheet.lowest = std::max(sheet.lowest, sheet.pending);
      sheet.pending = std::stod(m.str(3));
      sheet.footerTop = std::stod(m.str(1));  // the last line of a sheet is its number
    }
    if (std::regex_search(row, m, word)) {
      answers = answers || m.str(1) == "Answers";
      if (m.str(1) == "Puzzle" && !answers) sheets.back().puzzles = true;
    }
  }
  return sheets;
}

// Puzzles of every length, from one line to six, in an order that fills
// sheets badly when each goes where the one before it left off.
std::vector<TypedPage> MixedPages() {
  const std::vector<std::string> lines{
      "THE QUICK BROWN FOX JUMPS OVER", "THE LAZY DOG AND", "THEN SOME MORE WORDS TO",
      "FILL THE PAGE OF THIS",          "PUZZLE BOOK WITH", "-- SOMEONE"};
  std::vector<TypedPage> pages;
  for (int page = 1; page <= 25; ++page) {
    const int length = page % 3 == 0 ? 6 : 1 + page % 4;
    pages.push_back({std::vector<std::string>(lines.begin(), lines.begin() + length)});
  }
  return pages;
}

class GlimbookSheetFill : public ::testing::TestWithParam<std::string> {};

TEST_P(GlimbookSheetFill, LeavesNoSheetButTheLastMoreThanAFifthEmpty) {
  TempDir dir;
  MakeBookWithEditor(dir.path(), MixedPages());
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{}, {"--grid"}, {"--groups", "5", "--grid"}}) {
    std::vector<std::string> arguments{"pdf", "STORY", "-o", "full.pdf", "--paper", GetParam()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const GlimbookRun run = RunGlimbookIn(dir.path(), arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<SheetText> sheets = SheetsOf(dir / "full.pdf");
    ASSERT_GE(sheets.size(), 3u);
    for (std::size_t i = 0; i + 1 < sheets.size() && sheets[i + 1].puzzles; ++i) {
      // A fifth of the sheet, and below the lowest text of a puzzle its
      // writing marks or boxes, its gap and the margin over the number.
      const double empty = sheets[i].footerTop - sheets[i].lowest;
      EXPECT_LT(empty, 0.3 * sheets[i].height) << GetParam() << " sheet " << i + 1 << " of "
                                               << sheets.size() << ", options " << options.size();
    }
    const std::string text = PdfText(dir / "full.pdf");
    for (int page = 1; page <= 25; ++page) {
      EXPECT_NE(text.find("Puzzle " + std::to_string(page) + "\n"), std::string::npos) << page;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Papers, GlimbookSheetFill, ::testing::Values("a4", "letter", "a5"));

// Every paper libpaper knows: those that hold a legible puzzle get one
// within the sheet, and the smaller are refused naming the smallest that
// works. No library's message reaches standard error.
TEST(GlimbookSheet, ScalesToEveryPaperThatHoldsAPuzzleAndRefusesTheRest) {
  SheetBook sheet;
  const std::vector<std::string> refused{"a10", "b10", "a9", "b9"};
  int printed = 0;
  for (const std::string& paper : Lines(ShellOutput("paperconf -a"))) {
    std::filesystem::remove(sheet.dir / "sheet.pdf");
    const GlimbookRun run =
        RunGlimbookIn(sheet.dir.path(), {"pdf", "STORY", "-o", "sheet.pdf", "--paper", paper,
                                         "--grid", "--clues", "--words", "words"});
    if (std::find(refused.begin(), refused.end(), paper) != refused.end()) {
      EXPECT_EQ(run.status, 2) << paper;
      EXPECT_NE(run.err.find("the paper '" + paper + "' ("), std::string::npos) << run.err;
      EXPECT_NE(run.err.find("too small for a legible puzzle; the smallest that works is 'a8'"),
                std::string::npos)
          << run.err;
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
      EXPECT_FALSE(ReadWholeFile(sheet.dir / "sheet.pdf")) << paper;
      continue;
    }
    ++printed;
    EXPECT_EQ(run.status, 0) << paper;
    EXPECT_EQ(run.err, "") << paper;
    const std::string text = PdfText(sheet.dir / "sheet.pdf");
    EXPECT_NE(text.find(sheet.Cipher(2, 1)), std::string::npos) << paper << ":\n" << text;
    EXPECT_NE(text.find("-- PROVERB"), std::string::npos) << paper;
    for (const SheetText& page : SheetsOf(sheet.dir / "sheet.pdf")) {
      EXPECT_LE(page.right, page.width) << paper << ": text runs off the sheet";
      EXPECT_LE(page.lowest, page.height) << paper;
    }
  }
  EXPECT_GT(printed, 40);
  // The system's paper too small is a failure, not a usage error.
  const GlimbookRun system =
      RunGlimbookIn(sheet.dir.path(), {"pdf", "STORY", "-o", "sheet.pdf"}, "", {"PAPERSIZE=a9"});
  EXPECT_EQ(system.status, 1);
  EXPECT_EQ(system.err,
            "glimbook pdf: the paper 'a9' (105 x 147 pt) is too small for a legible puzzle; the "
            "smallest that works is 'a8'\n");
}

// A library's assertion or warning is held for glimbook to word, never
// written where the user sees it.
TEST(GlimbookSheet, HoldsLibraryMessagesOffStandardError) {
  glimbook::HoldLibraryMessages();
  EXPECT_FALSE(glimbook::TakeLibraryMessage());
  ::testing::internal::CaptureStderr();
  g_warning("a warning of the library's own");
  pango_font_description_set_size(nullptr, 10);  // fails an assertion of pango's
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "");
  EXPECT_EQ(glimbook::TakeLibraryMessage(), "a warning of the library's own") << "the first one";
  EXPECT_FALSE(glimbook::TakeLibraryMessage()) << "taken once";
}

// A PDF is no text for a terminal: it is refused there, as compressors
// refuse, with nothing written.
TEST(GlimbookSheet, RefusesToWriteIntoATerminal) {
  SheetBook sheet;
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  const std::string terminal = ttyname(slave);
  close(slave);
  for (const std::vector<std::string>& output :
       {std::vector<std::string>{"-o", "-"}, std::vector<std::string>{"-o", terminal}}) {
    std::vector<std::string> command{kGlimbook, "pdf", "STORY"};
    command.insert(command.end(), output.begin(), output.end());
    const GlimbookRun run = RunCommandIn(sheet.dir.path(), command, "", {}, terminal);
    EXPECT_EQ(run.status, 1) << output.back();
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("will not write a PDF to a terminal"), std::string::npos) << run.err;
  }
  // Nothing came to the terminal.
  fcntl(master, F_SETFL, O_NONBLOCK);
  char byte;
  EXPECT_LE(read(master, &byte, 1), 0);
  close(master);
}

}  // namespace
}  // namespace glimwork::testing
