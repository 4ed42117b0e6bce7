// The program's command line: help, version, usage errors and refused books.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "glimbook/book_argument.h"
#include "glimbook/command_errors.h"
#include "glimbook/option_parser.h"
#include "glimbook/page_selection.h"
#include "glimbook_run.h"
#include "support/rig.h"
#include "support/temp_dir.h"

namespace glimwork::testing {
namespace {

using glimbook::UsageError;

// One run of the program and what it must answer. An empty outStart is a demand too: nothing may
// be printed on standard output.
struct CommandLineCase {
  std::string name;
  std::vector<std::string> arguments;
  int status;
  std::string outStart;  // what standard output starts with
  std::string err;       // all of standard error
};

// Lets GoogleTest show a failing case by its name and not by a dump of its bytes; it has to stay
// in the namespace of the struct to be found.
void PrintTo(const CommandLineCase& c, std::ostream* os) {
  *os << c.name;
}

class GlimbookCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

// Each case gets a fresh directory with the same four unusable books, whether it names one of them
// or not. No STORY.DAT is among them, so the cases that name STORY and still expect a usage error
// show that the arguments are judged before the book is opened.
TEST_P(GlimbookCommandLine, AnswersWithItsStatusAndOneLineOfError) {
  const CommandLineCase& c = GetParam();
  TempDir dir;
  // 299 lines of 36 bytes, 10,764 in all: too few for a book, so the ShortFile case runs into the
  // end of the file.
  WriteWholeFile(dir / "SHORT.DAT", std::string(299 * 36, ' '));
  mkdir((dir / "DIR.DAT").c_str(), 0700);
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here. A program
  // that simply opened it would hang the test instead of failing it.
  mkfifo((dir / "FIFO.DAT").c_str(), 0600);
  // 5 << 20 is 5,242,880 bytes, above the 4 MiB (4,194,304) that the FarTooLarge case gives as the
  // bound.
  WriteWholeFile(dir / "BIG.DAT", std::string(5 << 20, ' '));
  const GlimbookRun run = RunGlimbookIn(dir.path(), c.arguments);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.out.substr(0, c.outStart.size()), c.outStart);
  // With an empty outStart the comparison above sets "" against "" and passes whatever was
  // printed, so silence needs a check of its own.
  if (c.outStart.empty()) {
    EXPECT_EQ(run.out, "");
  }
  // Compared whole, so the runs that succeed must also leave standard error empty.
  EXPECT_EQ(run.err, c.err);
}

// Status 2 goes with arguments that are wrong in themselves and a pointer to the help that fits, 1
// with a file that cannot be read. NINECHARS is one character over the eight a book name may have.
// In the last cases the expected text holds a backslash and a letter where the argument held the
// byte itself: a line feed comes back as \n, escape as \e, and a quote as \' because the argument
// is shown within quotes. Byte 0x9b is covered as well, since some terminals take it for escape
// and a bracket.
INSTANTIATE_TEST_SUITE_P(
    Runs, GlimbookCommandLine,
    ::testing::Values(
        CommandLineCase{
            "NoCommand", {}, 2, "", "glimbook: no command given (see glimbook --help)\n"},
        CommandLineCase{"Help", {"--help"}, 0, "usage: glimbook COMMAND BOOK [options]\n", ""},
        // The project's version, as glimwork --version gives it.
        CommandLineCase{"Version", {"--version"}, 0, "glimbook " GLIMWORK_VERSION "\n", ""},
        CommandLineCase{"VersionWithAnArgument",
                        {"--version", "extra"},
                        2,
                        "",
                        "glimbook: --version takes no argument (see glimbook --help)\n"},
        CommandLineCase{"UnknownCommand",
                        {"frob"},
                        2,
                        "",
                        "glimbook: 'frob' is not a command (see glimbook --help)\n"},
        CommandLineCase{"CommandHelp", {"list", "--help"}, 0, "usage: glimbook list BOOK\n", ""},
        CommandLineCase{
            "CommandHelpAfterOperands", {"list", "STORY", "-h"}, 0, "usage: glimbook list", ""},
        CommandLineCase{"MissingBook",
                        {"list"},
                        2,
                        "",
                        "glimbook list: expected BOOK (see glimbook list --help)\n"},
        CommandLineCase{"ExtraOperand",
                        {"list", "STORY", "MORE"},
                        2,
                        "",
                        "glimbook list: unexpected argument 'MORE' (see glimbook list --help)\n"},
        CommandLineCase{"UnknownOption",
                        {"list", "--frob", "STORY"},
                        2,
                        "",
                        "glimbook list: unknown option '--frob' (see glimbook list --help)\n"},
        CommandLineCase{"NameTooLong",
                        {"list", "NINECHARS"},
                        2,
                        "",
                        "glimbook list: 'NINECHARS': filename too long (see glimbook list "
                        "--help)\n"},
        CommandLineCase{"LeadingBlanksDroppedAsTheEditorDrops",
                        {"list", "  nobook"},
                        1,
                        "",
                        "glimbook list: cannot read 'NOBOOK.DAT': No such file or directory\n"},
        CommandLineCase{"TrailingBlankRefusedAsTheEditorRefusesIt",
                        {"list", "nobook "},
                        2,
                        "",
                        "glimbook list: 'nobook ': space(s) used in filename (see glimbook list "
                        "--help)\n"},
        CommandLineCase{"NoSuchBook",
                        {"list", "nobook"},
                        1,
                        "",
                        "glimbook list: cannot read 'NOBOOK.DAT': No such file or directory\n"},
        CommandLineCase{"ShortFile",
                        {"list", "short"},
                        1,
                        "",
                        "glimbook list: cannot read 'SHORT.DAT': Input past end of file\n"},
        CommandLineCase{"DirectoryInPlace",
                        {"list", "./DIR.DAT"},
                        1,
                        "",
                        "glimbook list: cannot read './DIR.DAT': Is a directory\n"},
        CommandLineCase{"FifoInPlace",
                        {"list", "fifo"},
                        1,
                        "",
                        "glimbook list: cannot read 'FIFO.DAT': Not a regular file\n"},
        CommandLineCase{"FarTooLarge",
                        {"list", "BIG"},
                        1,
                        "",
                        "glimbook list: cannot read 'BIG.DAT': File larger than 4 MiB\n"},
        // Arguments echoed on standard error can neither break the line nor
        // act on the terminal.
        CommandLineCase{
            "PaperWithALineFeed",
            {"pdf", "STORY", "--paper", "a4\n"},
            2,
            "",
            "glimbook pdf: --paper: unknown paper size 'a4\\n' (see glimbook pdf --help)\n"},
        CommandLineCase{"BookNameThatClearsTheScreen",
                        {"list", "A\x1b[2J"},
                        1,
                        "",
                        "glimbook list: cannot read 'A\\e[2J.DAT': No such file or directory\n"},
        CommandLineCase{"BookPathWithControlBytes",
                        {"text", "./\x9b\x07.dat"},
                        1,
                        "",
                        "glimbook text: cannot read './\\x9b\\x07.dat': No such file or "
                        "directory\n"},
        CommandLineCase{"CommandThatSetsTheTitle",
                        {"\x1b]0;x\x07"},
                        2,
                        "",
                        "glimbook: '\\e]0;x\\x07' is not a command (see glimbook --help)\n"},
        CommandLineCase{"OptionWithAReturn",
                        {"list", "STORY", "--fr\rob"},
                        2,
                        "",
                        "glimbook list: unknown option '--fr\\rob' (see glimbook list --help)\n"},
        CommandLineCase{"OperandWithAQuote",
                        {"list", "STORY", "it's\n"},
                        2,
                        "",
                        "glimbook list: unexpected argument 'it\\'s\\n' (see glimbook list "
                        "--help)\n"},
        CommandLineCase{"PagesWithATab",
                        {"text", "STORY", "--pages", "1\t2"},
                        2,
                        "",
                        "glimbook text: --pages: '1\\t2' is not a list of pages like 1,3-5 (see "
                        "glimbook text --help)\n"},
        CommandLineCase{"InputFileWithALineFeed",
                        {"add", "STORY", "no\nfile"},
                        1,
                        "",
                        "glimbook add: cannot read 'no\\nfile': No such file or directory\n"}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

TEST(PageSelection, TakesNumbersAndRangesInBookOrderEachOnce) {
  EXPECT_EQ(glimbook::ParsePageSelection("3"), (std::vector<int>{3}));
  // The items give 5, 1, 3, 4 and 4 again; sorting and dropping the repeat leaves 1, 3, 4, 5.
  EXPECT_EQ(glimbook::ParsePageSelection("5,1,3-4,4"), (std::vector<int>{1, 3, 4, 5}));
  // 25 is the last page of a book, so a range may end on it, while 26 is refused in the next test.
  EXPECT_EQ(glimbook::ParsePageSelection("24-25"), (std::vector<int>{24, 25}));
}

// 0 and 26 lie just outside the book. The others are faults of form: an empty item beside a comma,
// a range open at one end, running backwards or with three ends. A blank or a plus sign is refused
// as well, though common number parsers would let them pass at the front.
TEST(PageSelection, RefusesWhatIsNotAListOfBookPages) {
  for (const char* text :
       {"", "0", "26", "1,", ",1", "a", "1-", "-3", "5-3", "1 2", "+1", "1-2-3"}) {
    EXPECT_THROW(glimbook::ParsePageSelection(text), UsageError) << "'" << text << "'";
  }
}

TEST(OptionParser, SortsOptionsInEveryFormFromOperands) {
  // Each entry gives the long name, the short letter and whether a value follows; 0 stands for no
  // short letter.
  const glimbook::KnownOption options[] = {{"output", 'o', true}, {"no-answers", 0, false}};
  // The order matters. The output is given twice and the later b.pdf wins over a.pdf. A lone dash
  // is an operand, and the double dash ends the options, so --x after it is an operand too and not
  // an unknown option.
  const auto parsed = glimbook::ParseArguments(
      {"STORY", "-o", "a.pdf", "--no-answers", "-", "--output=b.pdf", "--", "--x"}, options);
  EXPECT_EQ(parsed.Value("output"), "b.pdf");
  EXPECT_TRUE(parsed.Has("no-answers"));
  EXPECT_EQ(parsed.Operands(3, 3, "BOOK A B"), (std::vector<std::string>{"STORY", "-", "--x"}));
  // The short form also takes its value in the same argument, with no equals sign between them.
  EXPECT_EQ(glimbook::ParseArguments({"-oc.pdf"}, options).Value("output"), "c.pdf");
  // Here --output is the last argument, so there is no value for it to take. The next line is the
  // reverse: a value for an option that takes none.
  EXPECT_THROW(glimbook::ParseArguments({"--output"}, options), UsageError);
  EXPECT_THROW(glimbook::ParseArguments({"--no-answers=1"}, options), UsageError);
  EXPECT_THROW(glimbook::ParseArguments({"-x"}, options), UsageError);
}

TEST(BookArgument, ANameIsTakenAsTheEditorTakesItAndAPathAsItStands) {
  const auto name = glimbook::LocateBook("story");
  // A bare name is put in upper case, gets .DAT and is looked for in the current directory. The
  // "./" is needed in path() only; shownName, which is meant for people, goes without it.
  EXPECT_EQ(name.path(), "./STORY.DAT");
  EXPECT_EQ(name.shownName, "STORY.DAT");
  EXPECT_EQ(name.Beside(".pdf"), "STORY.pdf");
  const auto path = glimbook::LocateBook("books/story.dat");
  // A slash makes the argument a path, so its case is kept and no ending is added.
  EXPECT_EQ(path.path(), "books/story.dat");
  EXPECT_EQ(path.title, "story");
  EXPECT_EQ(path.Beside(".pdf"), "books/story.pdf");
  // The directory and the file name are joined by a slash, so the root gives two. On Linux
  // //abs.dat and /abs.dat name the same file.
  EXPECT_EQ(glimbook::LocateBook("/abs.dat").path(), "//abs.dat");
  EXPECT_EQ(glimbook::LocateBook("STORY.DAT").Beside(".pdf"), "STORY.pdf");
  // Blanks in front are dropped, but one inside the name is refused, as the next line shows. A
  // path that ends in a slash names no file and is refused too.
  EXPECT_EQ(glimbook::LocateBook(" story").path(), "./STORY.DAT");
  EXPECT_THROW(glimbook::LocateBook("MY BOOK"), UsageError);
  EXPECT_THROW(glimbook::LocateBook("books/"), UsageError);
  EXPECT_THROW(glimbook::LocateBook(""), UsageError);
}

// Only the book ending is replaced by the new one; any other stays in the name. So the PDF of
// STORY.SAV cannot overwrite that of STORY.DAT: they become STORY.SAV.pdf and STORY.pdf.
TEST(BookArgument, OnlyABookFileGivesItsNameToTheFilesBesideIt) {
  EXPECT_EQ(glimbook::LocateBook("STORY.SAV").Beside(".pdf"), "STORY.SAV.pdf");
  EXPECT_EQ(glimbook::LocateBook("books/STORY.001").Beside(".pdf"), "books/STORY.001.pdf");
  EXPECT_EQ(glimbook::LocateBook("books/notes").Beside(".pdf"), "books/notes.pdf");
}

// A name passes with one to eight characters, no blank or further dot, and .DAT, all in upper
// case. ABCDEFGH is just short enough, ABCDEFGHI one too long. Case counts because story.dat and
// STORY.DAT are different files on Linux.
TEST(BookArgument, TellsTheFileNamesTheEditorCanOpen) {
  for (const char* name : {"STORY.DAT", "A.DAT", "ABCDEFGH.DAT", "A1-_.DAT"}) {
    EXPECT_TRUE(glimbook::EditorCanOpen(name)) << name;
  }
  for (const char* name : {"story.dat", "STORY.dat", "STORY.TXT", "STORY", ".DAT", "ABCDEFGHI.DAT",
                           "A B.DAT", "A.B.DAT", " A.DAT"}) {
    EXPECT_FALSE(glimbook::EditorCanOpen(name)) << name;
  }
  // The old ending goes, whatever it is, and the rest is put in upper case before .DAT is added.
  EXPECT_EQ(glimbook::EditorFileNameFor("newbook.txt"), "NEWBOOK.DAT");
  EXPECT_EQ(glimbook::EditorFileNameFor("full.dat"), "FULL.DAT");
  // Thirteen characters do not fit into eight. The name is not cut short; the empty string says
  // that there is none.
  EXPECT_EQ(glimbook::EditorFileNameFor("much-too-long.dat"), "");
}

}  // namespace
}  // namespace glimwork::testing
