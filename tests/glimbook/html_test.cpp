// glimbook html on books saved by the editor: where the page goes, what it
// holds, and its options. The page itself runs in a browser in
// html_page_test.py.
#include <gtest/gtest.h>

#include <regex>

#include "editor_made_book.h"
#include "glimbook_run.h"
#include "support/rig.h"
#include "support/temp_dir.h"

namespace glimwork::testing {
namespace {

// Each test has the editor save a book in a fresh temporary directory, runs the built program's
// html command there, and compares the exit status, the page and the names left in the directory.
// HtmlBook owns that directory: dir is made before the constructor body runs, which fills it with
// a book of two pages, and removing it is left to TempDir. Page() gives "" when STORY.html is
// missing, so that shows as a failed expectation. The escaping test makes a book of its own, as it
// needs a page without a cipher.
struct HtmlBook {
  TempDir dir;
  HtmlBook() { MakeBookWithEditor(dir.path(), {{{"THE CAT.", "-- SAYING"}}, {{"A BAT"}}}); }
  std::string Page() const { return ReadWholeFile(dir / "STORY.html").value_or(""); }
};

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  // The search goes on one character after each find, so overlapping finds count too: "aa" is
  // found twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The default file beside the book, "-" for standard output, and a name of
// one's own all get the same page.
TEST(GlimbookHtml, WritesThePageBesideTheBookToStandardOutputOrToTheFileNamed) {
  HtmlBook book;
  // This run comes first because its page is what the later runs are compared with.
  ASSERT_EQ(RunGlimbookIn(book.dir.path(), {"html", "STORY"}).status, 0);
  const std::string page = book.Page();
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n")) << page.substr(0, 100);
  EXPECT_TRUE(page.ends_with("</html>\n"));
  const GlimbookRun out = RunGlimbookIn(book.dir.path(), {"html", "STORY", "-o", "-"});
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(out.out, page);
  // "web/../mine.html" would be plain mine.html if the path were only tidied as text. The system
  // walks through web, which does not exist, so the run has to fail.
  ASSERT_EQ(RunGlimbookIn(book.dir.path(), {"html", "STORY", "--output=web/../mine.html"}).status,
            1)
      << "no directory web";
  // Naming the book by its path and extension must give the same bytes as STORY does.
  ASSERT_EQ(RunGlimbookIn(book.dir.path(), {"html", "./STORY.DAT", "-o", "mine.html"}).status, 0);
  EXPECT_EQ(ReadWholeFile(book.dir / "mine.html"), page);
  EXPECT_EQ(FileNames(book.dir.path()),
            (std::set<std::string>{"STORY.DAT", "STORY.html", "glimwork.cfg", "mine.html"}))
      << "no temporary file left";
}

TEST(GlimbookHtml, RefusesWhatCannotBeDoneBeforeWritingAnything) {
  HtmlBook book;
  // value() throws when the book is missing, so the comparison at the end has real content to go
  // by.
  const std::string dat = ReadWholeFile(book.dir / "STORY.DAT").value();
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  };
  // Status 2 goes with arguments that are wrong in themselves, status 1 with those refused for
  // what the book or the directory holds: page 26 is no valid choice, page 9 is one but is empty
  // in this book. Each err is only the start of the message; where it ends in a newline, it fixes
  // the whole first line.
  for (const Case& c : std::vector<Case>{
           {{"html", "STORY", "-o", "STORY.DAT"},
            1,
            "glimbook html: the web page would replace the book itself: 'STORY.DAT'\n"},
           {{"html", "STORY", "-o", ""},
            2,
            "glimbook html: option --output needs a file name (see glimbook html --help)\n"},
           {{"html", "STORY", "--paper", "a4"}, 2, "glimbook html: unknown option '--paper'"},
           {{"html", "STORY", "--pages", "26"}, 2, "glimbook html: "},
           {{"html", "STORY", "--pages", "9"},
            1,
            "glimbook html: no page to print: the chosen pages are empty\n"},
           {{"html", "STORY", "--title", " "},
            2,
            "glimbook html: option --title needs a text (see glimbook html --help)\n"},
           {{"html", "STORY", "--words", "words"},
            2,
            "glimbook html: option --words is used only with --clues or --difficulty"},
           {{"html", "STORY", "--clues", "--words", "none.txt"},
            1,
            "glimbook html: cannot read the word list 'none.txt': No such file or directory\n"},
       }) {
    const GlimbookRun run = RunGlimbookIn(book.dir.path(), c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments.back();
    EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
  }
  // All cases share one book, so a write by any of them would show here or in the names below.
  EXPECT_EQ(ReadWholeFile(book.dir / "STORY.DAT"), dat);
  EXPECT_EQ(FileNames(book.dir.path()), (std::set<std::string>{"STORY.DAT", "glimwork.cfg"}));
}

// With a word list in which THE CAT also reads THE BAT, the clue is the
// cipher letter of C, filled in on the page; the level shows as stars.
TEST(GlimbookHtml, CluesAndDifficultyComeFromTheCheck) {
  HtmlBook book;
  WriteWholeFile(book.dir / "words", "the\ncat\nbat\na\n");
  const GlimbookRun plain = RunGlimbookIn(book.dir.path(), {"html", "STORY", "-o", "-"});
  EXPECT_EQ(Count(plain.out, "class=\"clue\""), 0);
  EXPECT_EQ(Count(plain.out, "class=\"stars\""), 0);

  const GlimbookRun judged = RunGlimbookIn(
      book.dir.path(),
      {"html", "STORY", "-o", "-", "--clues", "--difficulty", "--words", "words", "--pages", "1"});
  EXPECT_EQ(judged.status, 0) << judged.err;
  // check gets the same word list and pages as html, so its clue and level are the expected values
  // and no cipher letter is fixed in the test.
  const GlimbookRun check =
      RunGlimbookIn(book.dir.path(), {"check", "STORY", "--words", "words", "--pages", "1"});
  std::smatch hint;
  ASSERT_TRUE(std::regex_search(check.out, hint, std::regex("clue ([A-Z])=C settles it")))
      << check.out;
  // If check says "clue Q=C settles it", this is "Q": the page then holds data-clues="QC" and the
  // text "Clue: Q = C".
  const std::string cipher = hint[1];
  EXPECT_NE(judged.out.find("data-clues=\"" + cipher + "C\""), std::string::npos) << judged.out;
  EXPECT_NE(judged.out.find("<p class=\"clue\">Clue: " + cipher + " = C</p>"), std::string::npos);
  std::smatch level;
  ASSERT_TRUE(std::regex_search(check.out, level, std::regex("difficulty ([1-5])")));
  const int stars = std::stoi(level[1]);
  std::string shown;
  // Level 3 gives three filled stars, then two empty ones.
  for (int i = 1; i <= 5; ++i) shown += i <= stars ? "\u2605" : "\u2606";
  EXPECT_NE(judged.out.find(" aria-label=\"difficulty " + std::string(level[1]) +
                            " of 5\" title=\"difficulty " + std::string(level[1]) + " of 5\">" +
                            shown + "</span></h2>"),
            std::string::npos)
      << judged.out;
  // The book's second page is left out by --pages 1.
  EXPECT_EQ(Count(judged.out, "<section class=\"puzzle\""), 1);
  EXPECT_EQ(Count(judged.out, "id=\"puzzle-1\""), 1);
}

// The text from the book and the title are escaped, and a page numbered by
// its place in the book.
TEST(GlimbookHtml, EscapesTheTextAndNumbersPuzzlesByTheirPage) {
  TempDir dir;
  MakeBookWithEditor(dir.path(), {{{"NOT ENCIPHERED"}, false}, {{"<A & B> \"C\" 'D'"}}});
  // The title mixes markup with a byte that is not valid UTF-8, an escape, a control character and
  // a newline. The bad byte becomes U+FFFD and the other three a blank each, hence the two blanks
  // before the closing h1 tag.
  const GlimbookRun run = RunGlimbookIn(
      dir.path(),
      {"html", "STORY", "-o", "-", "--title", "<script>alert(1)</script> \xff\x1b[2J\x01\n"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "glimbook: warning: page 1 has no cipher (press F10 in glimwork); left out\n");
  // A control character is no character of an HTML page: it is a blank.
  EXPECT_NE(run.out.find("<h1>&lt;script&gt;alert(1)&lt;/script&gt; \ufffd [2J  </h1>"),
            std::string::npos);
  EXPECT_EQ(run.out.find_first_of(std::string("\x1b\x01", 2)), std::string::npos);
  EXPECT_EQ(Count(run.out, "<script>"), 1) << "the page's own script only";
  // Puzzle 2 is the first one printed, yet it keeps the number of its page.
  EXPECT_NE(run.out.find("<h2 id=\"heading-2\">Puzzle 2</h2>"), std::string::npos);
  std::smatch line;
  ASSERT_TRUE(
      std::regex_search(run.out, line, std::regex("<span class=\"cipher-line\">([^<]*)</span>")));
  // The cipher letters may be any capitals, but the marks around them must stand in place and
  // escaped. regex_match takes the whole line, so nothing may come before or after.
  EXPECT_TRUE(
      std::regex_match(std::string(line[1]),
                       std::regex("&lt;[A-Z] &amp; [A-Z]&gt; &quot;[A-Z]&quot; &#39;[A-Z]&#39;")))
      << line[1];
}

}  // namespace
}  // namespace glimwork::testing
