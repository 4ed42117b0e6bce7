// glimbook pdf on books saved by the editor, read back by poppler's tools.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <regex>
#include <set>
#include <thread>

#include "book/puzzle_file.h"
#include "editor_made_book.h"
#include "glimbook_run.h"
#include "support/rig.h"
#include "support/temp_dir.h"

namespace glimwork::testing {
namespace {

// Drives glimbook pdf on small books in a fresh temporary directory and judges it by exit status,
// the wording on standard error, and what pdftotext-style helpers read back from the PDF.
// PrintedBook supplies the usual three-page book and the cipher and solution lines that the tests
// look for in the printed text. The remaining tests build their own book, or none. The expected
// statuses are 0 for a printed book, even with pages left out, 1 for a failed run and 2 for an
// unusable option. The paper and refused-output cases are tables run through one parameterized
// test each.
std::string Trimmed(const std::string& line) {
  // For a line of nothing but spaces, or an empty one, the search gives npos, and npos + 1 wraps
  // to 0, so the result is empty.
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

// The positions of the texts in the document's text, in order; fails the
// test for one that is missing or out of order.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts) {
  std::size_t from = 0;
  for (const std::string& part : parts) {
    const std::size_t at = text.find(part, from);
    // A fatal assertion returns from this helper alone; the calling test goes on with its next
    // check.
    ASSERT_NE(at, std::string::npos)
        << "'" << part << "' missing after position " << from << " in:\n"
        << text;
    // Searching on from the end of the match lets a text be listed twice: the second "Puzzle 1"
    // has to be a later one, the heading among the answers.
    from = at + part.size();
  }
}

// A book of three pages, of which page 2 is typed but left without a cipher. Pages and lines count
// from 1, so Cipher(3, 3) is the line after the blank one on page 3. The directory lives as long
// as the object, and the files with it.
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
  // The stored lines may carry trailing spaces, which would keep them from matching the text read
  // back from the PDF.
  std::string Cipher(int page, int line) const { return Trimmed(book.CipherLines[page][line]); }
  std::string Solution(int page, int line) const { return Trimmed(book.SolutionLines[page][line]); }
};

TEST(GlimbookPdf, SetsTheCipherLinesThenTheAnswersInOrderBesideTheBook) {
  PrintedBook printed;
  // Taken before the run, so that the comparison at the end is byte for byte with the book as the
  // editor saved it.
  const std::string before = ReadWholeFile(printed.dir / "STORY.DAT").value();
  // The book is named in lower case here, yet STORY.DAT is found and the PDF takes the name
  // STORY.pdf.
  const GlimbookRun run = RunGlimbookIn(printed.dir.path(), {"pdf", "story", "--paper", "a4"});
  EXPECT_EQ(run.status, 0);
  // The whole of standard error is compared, so a second warning would fail as well. A page left
  // out is no failure: the status stays 0.
  EXPECT_EQ(run.err, "glimbook: warning: page 2 has no cipher (press F10 in glimwork); left out\n");
  const std::string pdf = printed.dir / "STORY.pdf";
  // The attribution is expected in clear both under the puzzle and under its answer, while the
  // quotation appears as cipher first and as solution after "Answers".
  ExpectInOrder(PdfText(pdf), {"STORY", "Puzzle 1", printed.Cipher(1, 1), "-- PROVERB", "Puzzle 3",
                               printed.Cipher(3, 1), printed.Cipher(3, 3), "Answers", "Puzzle 1",
                               printed.Solution(1, 1), "-- PROVERB", "Puzzle 3",
                               printed.Solution(3, 1), printed.Solution(3, 3)});
  EXPECT_EQ(PdfText(pdf).find("NOT YET"), std::string::npos);
  EXPECT_EQ(PdfInfo(pdf, "Title"), "STORY");
  EXPECT_EQ(ReadWholeFile(printed.dir / "STORY.DAT"), before) << "the book is never changed";
}

TEST(GlimbookPdf, EmbedsTheMonospacedFont) {
  PrintedBook printed;
  ASSERT_EQ(RunGlimbookIn(printed.dir.path(), {"pdf", "STORY"}).status, 0);
  const std::string fonts = ShellOutput("pdffonts '" + (printed.dir / "STORY.pdf") + "'");
  // The plus sign is the end of the tag that marks a font subset. After the type and the encoding,
  // the first yes or no of a pdffonts row tells whether the font is embedded.
  EXPECT_TRUE(std::regex_search(fonts, std::regex(R"(\+DejaVuSansMono +TrueType +\S+ +yes)")))
      << fonts;
  // This looks through the whole table, so a "no" for another font, or in the subset or Unicode
  // column, fails too.
  EXPECT_EQ(fonts.find(" no "), std::string::npos) << "every font embedded:\n" << fonts;
}

// One way to choose the paper: the command-line options, the environment settings, and the page
// size that pdfinfo should then report.
struct PaperCase {
  std::string name;
  std::vector<std::string> options;
  std::vector<std::string> environment;
  std::string size;
};

// GoogleTest finds this by the type's namespace and shows the case by name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const PaperCase& c, std::ostream* os) {
  *os << c.name;
}

// The settings, a PAPERCONF file named in the directory (libpaper takes
// only a whole path).
std::vector<std::string> InDirectory(std::vector<std::string> environment, const TempDir& dir) {
  // The settings are a copy, so the shared test parameter keeps its bare file name.
  for (std::string& setting : environment) {
    // "PAPERCONF=" has 10 characters, so "PAPERCONF=papersize" leaves "papersize", which is then
    // put behind the directory's path. Other settings pass unchanged.
    if (setting.starts_with("PAPERCONF=")) setting = "PAPERCONF=" + (dir / setting.substr(10));
  }
  return environment;
}

class GlimbookPdfPaper : public ::testing::TestWithParam<PaperCase> {};

TEST_P(GlimbookPdfPaper, ComesFromTheOptionOrTheSystem) {
  const PaperCase& c = GetParam();
  PrintedBook printed;
  // Written for each case, but a run is pointed to it just where the case sets PAPERCONF.
  WriteWholeFile(printed.dir / "papersize", "a5\n");
  std::vector<std::string> arguments{"pdf", "STORY"};
  arguments.insert(arguments.end(), c.options.begin(), c.options.end());
  ASSERT_EQ(
      RunGlimbookIn(printed.dir.path(), arguments, "", InDirectory(c.environment, printed.dir))
          .status,
      0);
  EXPECT_EQ(PdfInfo(printed.dir / "STORY.pdf", "Page size"), c.size);
}

// Sizes are in points, millimetres / 25.4 * 72: the 210 mm of A4 give 595.276. In the
// empty-variable case the a5 must come from the file, which shows that an empty PAPERSIZE does not
// end the search. The last function makes test names from the case names, so these must be unique
// and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Sizes, GlimbookPdfPaper,
    ::testing::Values(PaperCase{"A4Option", {"--paper", "a4"}, {}, "595.276 x 841.89 pts (A4)"},
                      PaperCase{"LetterOption", {"--paper=Letter"}, {}, "612 x 792 pts (letter)"},
                      PaperCase{"SystemPaper", {}, {"PAPERSIZE=a5"}, "419.528 x 595.276 pts"},
                      PaperCase{"EmptyVariableCountsAsUnset",
                                {},
                                {"PAPERSIZE=", "PAPERCONF=papersize"},
                                "419.528 x 595.276 pts"},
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
  // Fatal, since the checks below would have nothing to read if the output did not begin as a PDF.
  ASSERT_EQ(run.out.substr(0, 5), "%PDF-");
  EXPECT_FALSE(ReadWholeFile(printed.dir / "STORY.pdf")) << "nothing written beside the book";
  // The captured bytes go to a file because the helpers that read PDFs take a path.
  WriteWholeFile(printed.dir / "out.pdf", run.out);
  const std::string text = PdfText(printed.dir / "out.pdf");
  ExpectInOrder(text, {"Puzzle 3", printed.Cipher(3, 1)});
  // Page 1 has a cipher and would be printed by default, so its absence shows that --pages took
  // effect.
  EXPECT_EQ(text.find(printed.Cipher(1, 1)), std::string::npos);
  EXPECT_EQ(text.find("Answers"), std::string::npos);
  EXPECT_EQ(PdfInfo(printed.dir / "out.pdf", "Pages"), "1");
}

TEST(GlimbookPdf, AFullBookFillsSheetsWithWholePuzzles) {
  TempDir dir;
  std::vector<TypedPage> pages;
  for (int page = 1; page <= 25; ++page) {
    // The page number in the second line makes each solution different, so a text can be traced to
    // its page.
    pages.push_back(
        {{"THE QUICK BROWN FOX JUMPS OVER", "THE LAZY DOG " + std::to_string(page),
          "AND THEN SOME MORE WORDS", "TO FILL THE PAGE OF THIS", "PUZZLE BOOK", "-- SOMEONE"}});
  }
  MakeBookWithEditor(dir.path(), pages);
  ASSERT_EQ(RunGlimbookIn(dir.path(), {"pdf", "STORY", "-o", "full.pdf", "--paper", "a4"}).status,
            0);
  const int sheets = std::stoi(PdfInfo(dir / "full.pdf", "Pages"));
  // A range, not an exact count, so small changes of layout pass while one puzzle lost on a sheet
  // of its own, or sheets crammed too full, do not.
  EXPECT_GE(sheets, 13);
  EXPECT_LE(sheets, 30);
  const std::string text = PdfText(dir / "full.pdf");
  // "LAZY DOG 25" is plain text, so it can be found just among the answers; the "Puzzle 25" before
  // "Answers" shows that the puzzles reached the last page.
  ExpectInOrder(text, {"Puzzle 25", "Answers", "Puzzle 25", "LAZY DOG 25"});
  // The total printed on the last sheet must agree with the count that pdfinfo gives.
  EXPECT_NE(text.find("page " + std::to_string(sheets) + " of " + std::to_string(sheets)),
            std::string::npos);
}

TEST(GlimbookPdf, WritesNothingWhenNoPageHasASoundCipher) {
  TempDir dir;
  // With its single page left out the book has nothing to print, which turns the warning, harmless
  // in a book with other pages, into status 1.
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
  // In both pairs the book and the output are spelled differently but are one file, so comparing
  // the two arguments as text would miss it.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"pdf", "STORY", "-o", "./STORY.DAT"},
        std::vector<std::string>{"pdf", "./puzzles.pdf", "-o", "puzzles.pdf"}}) {
    const GlimbookRun run = RunGlimbookIn(printed.dir.path(), arguments);
    EXPECT_EQ(run.status, 1) << arguments.back();
    EXPECT_NE(run.err.find("the PDF would replace the book itself"), std::string::npos) << run.err;
  }
  EXPECT_EQ(ReadWholeFile(printed.dir / "STORY.DAT"), book);
  EXPECT_EQ(ReadWholeFile(printed.dir / "puzzles.pdf"), book);
}

TEST(GlimbookPdf, RefusesAnUnknownPaperBeforeReadingTheBook) {
  TempDir dir;
  // No book of this name exists in the empty directory. Were it opened first, the message would be
  // about the book and not about the paper.
  const GlimbookRun run = RunGlimbookIn(dir.path(), {"pdf", "NOBOOK", "--paper", "napkin"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "glimbook pdf: --paper: unknown paper size 'napkin' (see glimbook pdf --help)\n")
      << "one hint: the help says how to list the sizes";
}

TEST(GlimbookPdf, RefusesASystemPaperItDoesNotKnowNamingTheSetting) {
  PrintedBook printed;
  // The comment line has to be skipped for 'napkin' to be taken as the paper.
  WriteWholeFile(printed.dir / "papersize", "# the paper\nnapkin\n");
  // The message names the source of the bad value: the variable itself, or the whole path of the
  // file, since InDirectory has completed it.
  for (const auto& [environment, err] : std::vector<std::pair<std::string, std::string>>{
           {"PAPERSIZE=bogus", "'bogus' in PAPERSIZE"},
           {"PAPERCONF=papersize", "'napkin' in '" + (printed.dir / "papersize") + "'"}}) {
    const GlimbookRun run = RunGlimbookIn(printed.dir.path(), {"pdf", "STORY"}, "",
                                          InDirectory({environment}, printed.dir));
    // Status 1, not the 2 of a bad --paper: the fault lies in the system's settings, not in the
    // command line.
    EXPECT_EQ(run.status, 1) << environment;
    EXPECT_EQ(run.err,
              "glimbook pdf: unknown paper size " + err + " (see paperconf -a, or give --paper)\n");
    EXPECT_FALSE(ReadWholeFile(printed.dir / "STORY.pdf")) << environment;
  }
}

TEST(GlimbookPdf, AnotherFileThanABookFileKeepsItsWholeNameForThePdf) {
  PrintedBook printed;
  std::filesystem::copy_file(printed.dir / "STORY.DAT", printed.dir / "STORY.SAV");
  // The ending .DAT is dropped for the PDF's name, but .SAV is kept, in the file name and in the
  // title alike.
  ASSERT_EQ(RunGlimbookIn(printed.dir.path(), {"pdf", "STORY.SAV"}).status, 0);
  EXPECT_EQ(PdfInfo(printed.dir / "STORY.SAV.pdf", "Title"), "STORY.SAV");
  EXPECT_FALSE(ReadWholeFile(printed.dir / "STORY.pdf")) << "the book's own PDF is not replaced";
}

// The end marker is asked for as well as the header, so output cut off halfway does not count as a
// PDF.
bool IsPdf(const std::string& content) {
  return content.starts_with("%PDF-") && content.find("%%EOF") != std::string::npos;
}

// A FIFO or a device at the output name is written into and stays what it
// is; replacing it would put a regular file in its place.
TEST(GlimbookPdf, WritesIntoAFifoOrADeviceInsteadOfReplacingIt) {
  PrintedBook printed;
  const std::string fifo = printed.dir / "fifo";
  const std::string device = printed.dir / "null";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Device 1, 3 is the null device on Linux. A node of the test's own is used, so a run that
  // replaced it would not touch the one in /dev.
  ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << "needs root";
  std::string fromFifo;
  // Opening a FIFO to write waits for a reader, so the reading must already go on in another
  // thread while the program runs. A failed read becomes an empty text, which IsPdf rejects,
  // instead of an exception that would end the whole test program from this thread.
  std::thread reader([&] { fromFifo = ReadWholeFile(fifo).value_or(""); });
  const GlimbookRun toFifo = RunGlimbookIn(printed.dir.path(), {"pdf", "STORY", "-o", "fifo"});
  // The text may be looked at just after the join; until then the thread may still be filling it.
  reader.join();
  EXPECT_EQ(toFifo.status, 0) << toFifo.err;
  EXPECT_TRUE(IsPdf(fromFifo));
  const GlimbookRun toDevice = RunGlimbookIn(printed.dir.path(), {"pdf", "STORY", "-o", device});
  EXPECT_EQ(toDevice.status, 0) << toDevice.err;
  struct stat info;
  // lstat looks at the name itself, so a link put in its place would not pass for the FIFO or the
  // device.
  ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  ASSERT_EQ(lstat(device.c_str(), &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  // The number is compared too, as another character device would pass the check above.
  EXPECT_EQ(info.st_rdev, makedev(1, 3));
}

// A link that another user planted in a shared directory is not followed
// to a device, as the store follows none to a file.
TEST(GlimbookPdf, FollowsNoPlantedLinkToADevice) {
  PrintedBook printed;
  const std::string shared = printed.dir / "shared";
  ASSERT_EQ(mkdir(shared.c_str(), 01777), 0);
  // mkdir takes the umask off the mode, so it is set again to be surely sticky and writable by
  // all, like /tmp.
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  const std::string device = printed.dir / "null";
  ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << "needs root";
  const std::string link = shared + "/out.pdf";
  ASSERT_EQ(symlink(device.c_str(), link.c_str()), 0);
  // lchown gives away the link itself and leaves the device's owner alone; the link now belongs to
  // neither the running user nor the directory's owner.
  ASSERT_EQ(lchown(link.c_str(), 65534, 65534), 0) << "needs root";
  const GlimbookRun run =
      RunGlimbookIn(printed.dir.path(), {"pdf", "STORY", "--pages", "1", "-o", "shared/out.pdf"});
  // Writing through the link into the null device would succeed with status 0, so the status alone
  // tells that it was not followed.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "glimbook pdf: cannot write 'shared/out.pdf': Link not followed\n");
  struct stat info;
  ASSERT_EQ(lstat(link.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link is left as it is";
}

// An -o that cannot be written is refused with the system's own cause, and
// whatever stood at the name is left as it was.
struct OutputRefusal {
  const char* name;
  std::string output;
  std::vector<std::pair<std::string, std::string>> links;  // name, target
  std::string cause;
  // The default lets a case leave this out; the expected message then shows the output name in
  // plain quotes.
  std::string shown = {};  // the name as the message shows it, when not just quoted
};

void PrintTo(const OutputRefusal& refusal, std::ostream* out) {
  *out << refusal.name;
}

class GlimbookPdfOutput : public ::testing::TestWithParam<OutputRefusal> {};

TEST_P(GlimbookPdfOutput, IsRefusedWithTheCauseAndNothingChanged) {
  const OutputRefusal& refusal = GetParam();
  PrintedBook printed;
  for (const auto& [name, target] : refusal.links) {
    // The targets are relative and are resolved from the directory the links stand in, so "loopa"
    // and "loopb" lead to each other.
    ASSERT_EQ(symlink(target.c_str(), (printed.dir / name).c_str()), 0) << name;
  }
  // Listed after the links are made, so they belong to the expected names. The later comparison
  // then also catches a temporary file left behind by the refused write.
  const std::set<std::string> before = FileNames(printed.dir.path());
  const GlimbookRun run =
      RunGlimbookIn(printed.dir.path(), {"pdf", "STORY", "--pages", "1", "-o", refusal.output});
  EXPECT_EQ(run.status, 1);
  const std::string shown = refusal.shown.empty() ? "'" + refusal.output + "'" : refusal.shown;
  EXPECT_EQ(run.err, "glimbook pdf: cannot write " + shown + ": " + refusal.cause + "\n");
  EXPECT_EQ(FileNames(printed.dir.path()), before);
  // The list of names would not show a link that was pointed elsewhere, so each target is read
  // back.
  for (const auto& [name, target] : refusal.links) {
    EXPECT_EQ(std::filesystem::read_symlink(printed.dir / name), target) << name;
  }
}

// The long name is 256 bytes, one more than Linux file systems commonly allow. STORY.DAT is a
// regular file, so a path through it fails as "Not a directory". In the last case the escape and
// newline characters must come out as \e and \n, which keeps the message on one line and the
// terminal unaffected.
INSTANTIATE_TEST_SUITE_P(
    Names, GlimbookPdfOutput,
    ::testing::Values(
        OutputRefusal{"LinkLoop",
                      "loopa",
                      {{"loopa", "loopb"}, {"loopb", "loopa"}},
                      "Too many levels of symbolic links"},
        OutputRefusal{
            "LinkToItself", "self", {{"self", "self"}}, "Too many levels of symbolic links"},
        OutputRefusal{"LoopAfterALink",
                      "out.pdf",
                      {{"out.pdf", "loopa"}, {"loopa", "loopb"}, {"loopb", "./loopa"}},
                      "Too many levels of symbolic links"},
        OutputRefusal{"NameTooLong", std::string(256, 'n'), {}, "File name too long"},
        OutputRefusal{"NoSuchDirectory", "nodir/out.pdf", {}, "No such file or directory"},
        OutputRefusal{"BookFileAsDirectory", "STORY.DAT/out.pdf", {}, "Not a directory"},
        OutputRefusal{"NameWithAnEscapeSequence",
                      "\x1b[2J\n/out.pdf",
                      {},
                      "No such file or directory",
                      "'\\e[2J\\n/out.pdf'"}),
    [](const ::testing::TestParamInfo<OutputRefusal>& info) { return info.param.name; });

// The names of the program's own descriptors mean the files it was given,
// a regular file, a pipe or anything else.
TEST(GlimbookPdf, WritesIntoTheFileBehindADescriptorsName) {
  PrintedBook printed;
  for (const char* name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
    const GlimbookRun toFile = RunGlimbookIn(printed.dir.path(), {"pdf", "STORY", "-o", name});
    EXPECT_EQ(toFile.status, 0) << name << ": " << toFile.err;
    EXPECT_TRUE(IsPdf(toFile.out)) << name;
    // The status of a pipeline is that of its last command, here head, so it is the five bytes
    // read that show the program wrote into the pipe.
    const GlimbookRun toPipe = RunCommandIn(
        printed.dir.path(),
        {"sh", "-c", std::string(kGlimbook) + " pdf STORY -o " + name + " | head -c 5"});
    EXPECT_EQ(toPipe.status, 0) << name << ": " << toPipe.err;
    EXPECT_EQ(toPipe.out, "%PDF-") << name;
  }
  // In none of the runs may the PDF go to its default name beside the book.
  EXPECT_FALSE(ReadWholeFile(printed.dir / "STORY.pdf"));
}

}  // namespace
}  // namespace glimwork::testing
