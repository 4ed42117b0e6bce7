/*
 * Pins down the byte layout of a saved puzzle book and how it is read back, partly by calling the
 * text functions directly and partly by running the whole program on a simulated disk, keyboard
 * and screen. A book has 25 pages of 6 lines, so a saved file holds 150 solution lines, 150 cipher
 * lines, 150 template lines derived from the ciphers, and six closing numbers. Loading needs only
 * the first 300 lines. Disk contents, refusals and keys must be set up before Run, which plays the
 * session to its end; files, screen, status and message are examined afterwards.
 */
#include "book/puzzle_file.h"

#include <gtest/gtest.h>

#include "book/book_lock.h"
#include "book/fatal_failure.h"
#include "console/key_codes.h"
#include "support/rig.h"
#include "support/screen_text.h"

namespace glimwork::testing {
namespace {

using namespace std::string_literals;

// A stored puzzle line is 34 characters wide, which makes 36 bytes in the file with its carriage
// return and line feed.
const std::string kBlank34(34, ' ');
// Each number takes 5 bytes: blank, digit, blank, carriage return, line feed. The first five are
// the same text as a default glimwork.cfg.
const std::string kClosingNumbers = " 0 \r\n 7 \r\n 0 \r\n 7 \r\n 7 \r\n 1 \r\n";

// A puzzle file written out line by line: 150 solutions, 150 ciphers, then
// whatever follows.
std::string FileOf(const std::vector<std::string>& solutions,
                   const std::vector<std::string>& ciphers, const std::string& tail = "") {
  std::string text;
  for (int i = 0; i < 150; ++i) {
    // Missing entries become blank lines, but given ones are written as they stand, neither padded
    // nor cut. Tests rely on this to smuggle line ends into a line.
    text += (i < static_cast<int>(solutions.size()) ? solutions[i] : kBlank34) + "\r\n";
  }
  for (int i = 0; i < 150; ++i) {
    text += (i < static_cast<int>(ciphers.size()) ? ciphers[i] : kBlank34) + "\r\n";
  }
  return text + tail;
}

std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

TEST(SavingANewBook, WritesFourHundredFiftySixLinesOfBlanksAndTheSixNumbers) {
  Rig rig;
  rig.PassTitle();
  // Escape alone leaves the editor and saves. The disk starts empty, so this also shows that a
  // missing book is no error and that "story" becomes STORY.DAT.
  rig.terminal.Type("\x1b");
  EXPECT_FALSE(rig.Run("story"));
  EXPECT_EQ(rig.status, 0);
  const std::string& file = rig.files.files.at("STORY.DAT");
  // 450 lines of 36 bytes are 16200, and six numbers of 5 bytes bring the file to 16230.
  EXPECT_EQ(file.size(), 450u * 36 + 6 * 5);
  EXPECT_EQ(file, Repeat(kBlank34 + "\r\n", 450) + kClosingNumbers);
  EXPECT_EQ(rig.files.files.at("glimwork.cfg"), " 0 \r\n 7 \r\n 0 \r\n 7 \r\n 7 \r\n");
}

TEST(SavingANewBook, EndsOnAClearedEightyColumnScreen) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.TypeText("hello\x1b");
  EXPECT_FALSE(rig.Run());
  EXPECT_EQ(rig.screen().width(), 80);
  EXPECT_EQ(ScreenText(rig.screen()), Repeat(std::string(80, ' ') + "\n", 25));
  // ScreenText gives characters only, so one cell is compared in full as well.
  EXPECT_EQ(rig.screen().at(1, 1), (Cell{' ', 7, 0}));
}

TEST(TemplateLines, ReplaceOnlyCapitalLettersWithUnderlines) {
  EXPECT_EQ(TemplateLineOf(Line34("XQZ, LA-PY!")), Line34("___, __-__!"));
  // Lower-case letters, digits, punctuation and bytes above 127 pass through unchanged. The hex
  // escape ends before Z because Z is not a hex digit.
  EXPECT_EQ(TemplateLineOf(Line34("AB 12 cd \xb3Z")), Line34("__ 12 cd \xb3_"));
  EXPECT_EQ(TemplateLineOf(kBlank34), kBlank34);
  // A cipher line of another length still gives 34 characters.
  EXPECT_EQ(TemplateLineOf("AB"), Line34("__"));
  EXPECT_EQ(TemplateLineOf(std::string(40, 'Q')), std::string(34, '_'));
}

TEST(SavingABook, WritesSolutionsCiphersFormsInPageOrder) {
  Rig rig;
  std::vector<std::string> solutions(150, kBlank34), ciphers(150, kBlank34);
  solutions[0] = Line34("HELLO, WORLD");  // page 1 line 1
  solutions[6] = Line34("PAGE TWO");      // page 2 line 1
  ciphers[0] = Line34("XQZ, LA-PY!");
  ciphers[149] = Line34("LAST 9");  // page 25 line 6
  // The junk stands where the template lines would be. The save has to build those afresh from the
  // ciphers instead of carrying over what the old file held there.
  rig.files.files["STORY.DAT"] = FileOf(solutions, ciphers, "junk that is never read\r\n");
  rig.PassTitle();
  rig.terminal.Type("\x1b");
  ASSERT_FALSE(rig.Run());
  const std::string& file = rig.files.files.at("STORY.DAT");
  std::vector<std::string> forms(150, kBlank34);
  forms[0] = Line34("___, __-__!");
  forms[149] = Line34("____ 9");
  std::string expected = FileOf(solutions, ciphers);
  for (const std::string& form : forms) expected += form + "\r\n";
  EXPECT_EQ(file, expected + kClosingNumbers);
}

TEST(SavingABook, ClosingNumbersDoNotFollowColoursOrMode) {
  Rig rig;
  rig.files.files["glimwork.cfg"] = "1,2,3,4,5";
  rig.PassTitle();
  rig.terminal.Type({ExtendedKey(scan::Insert), "\x1b"});
  ASSERT_FALSE(rig.Run());
  const std::string& file = rig.files.files.at("STORY.DAT");
  // Only the last 30 bytes are compared. Neither the five values in the settings file nor the
  // Insert key may change them.
  EXPECT_EQ(file.substr(file.size() - kClosingNumbers.size()), kClosingNumbers);
}

struct LoadCase {
  const char* name;
  std::string content;
  std::string firstSolution;  // page 1 line 1 after loading
  std::string firstCipher;    // page 1 line 1 of the ciphers
  std::string lastCipher;     // page 25 line 6 of the ciphers
};

class LoadingTable : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadingTable, ReadsTheFirstThreeHundredLines) {
  const LoadCase& c = GetParam();
  PuzzleBook book;
  ReadPuzzleFile(c.content, book);
  EXPECT_EQ(book.SolutionLines[1][1], c.firstSolution);
  EXPECT_EQ(book.CipherLines[1][1], c.firstCipher);
  EXPECT_EQ(book.CipherLines[25][6], c.lastCipher);
  // Pages and lines count from 1. Whatever the length of the input line, the stored one must be
  // exactly 34 characters.
  for (int p = 1; p <= 25; ++p) {
    for (int l = 1; l <= 6; ++l) {
      EXPECT_EQ(book.SolutionLines[p][l].size(), 34u);
      EXPECT_EQ(book.CipherLines[p][l].size(), 34u);
    }
  }
}

std::string Lines(int count, const std::string& line = kBlank34) {
  return Repeat(line + "\r\n", count);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadingTable,
    ::testing::Values(
        LoadCase{"exactly300", Lines(300), kBlank34, kBlank34, kBlank34},
        LoadCase{"full456", Lines(450) + kClosingNumbers, kBlank34, kBlank34, kBlank34},
        LoadCase{"lastLineWithoutLineEnd", Lines(299) + "LAST", kBlank34, kBlank34, Line34("LAST")},
        LoadCase{"shortLinesPadded", Lines(300, "AB"), Line34("AB"), Line34("AB"), Line34("AB")},
        LoadCase{"longLinesCut", Lines(300, std::string(40, 'Q') + "X"), std::string(34, 'Q'),
                 std::string(34, 'Q'), std::string(34, 'Q')},
        LoadCase{"nulBytesDropped", "A\0B\r\n"s + Lines(299), Line34("AB"), kBlank34, kBlank34},
        LoadCase{"everyByteKept", "\xb3\x01\x7f\xff\r\n"s + Lines(299), Line34("\xb3\x01\x7f\xff"),
                 kBlank34, kBlank34},
        LoadCase{"lineEndsInsideALineBecomeBlanks", "A\nB\n\rC\r\n" + Lines(299), Line34("A B  C"),
                 kBlank34, kBlank34},
        LoadCase{"carriageReturnAloneBecomesBlank", "A STI\rCH IN TIME\r\n" + Lines(298) + "END",
                 Line34("A STI CH IN TIME"), kBlank34, Line34("END")},
        LoadCase{"carriageReturnBeforeAnyOtherByteBecomesBlank",
                 "A\r\rB\rC\r\x01\r \r\n" + Lines(298) + "END", Line34("A  B C \x01  "), kBlank34,
                 Line34("END")},
        LoadCase{"nulBytesBetweenReturnAndLineFeedDropped", "A\r\0\nB\r\n"s + Lines(297) + "END",
                 Line34("A"), kBlank34, Line34("END")},
        LoadCase{"carriageReturnAtTheEndEndsTheLastLine", Lines(299) + "LAST\r", kBlank34, kBlank34,
                 Line34("LAST")},
        LoadCase{"byte26EndsDataMidLine", Lines(299) + "END\x1a" + "MORE\r\n", kBlank34, kBlank34,
                 Line34("END")},
        // An empty 300th line is still a line, byte 26 after it or not.
        LoadCase{"emptyLastLineBeforeByte26", Lines(299, "X") + "\r\n\x1a", Line34("X"),
                 Line34("X"), kBlank34}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadingAShortFile, IsFatal) {
  const std::string tooShort[] = {
      "",
      Lines(299),
      Repeat(kBlank34 + "\n", 456),      // line feeds alone: one single line
      Repeat(kBlank34 + "\r", 456),      // carriage returns alone: one single line
      Lines(100) + "\x1a" + Lines(200),  // byte 26 ends the data
  };
  // Failures name the case by index because the contents themselves are mostly blanks and control
  // bytes.
  for (std::size_t i = 0; i < std::size(tooShort); ++i) {
    PuzzleBook book;
    try {
      ReadPuzzleFile(tooShort[i], book);
      ADD_FAILURE() << "case " << i << " should have failed";
    } catch (const FatalFailure& failure) {
      // The reader throws the bare message; the running program adds " in LoadFiles" to it.
      EXPECT_EQ(failure.message, "Input past end of file") << "case " << i;
    }
  }
}

TEST(LoadingAShortFile, StopsTheProgramWithTheReportAndLeavesTheFile) {
  // PassTitle is not called because the book is loaded before the title. The one key queued
  // answers the report.
  Rig rig;
  rig.files.files["STORY.DAT"] = Lines(299);
  rig.terminal.TypeText("x");
  EXPECT_FALSE(rig.Run());
  EXPECT_EQ(rig.status, 1);
  EXPECT_EQ(rig.app.endMessage, "Input past end of file in LoadFiles");
  EXPECT_EQ(rig.files.files.at("STORY.DAT"), Lines(299));
  // A failed load must write nothing, neither the book nor the settings.
  EXPECT_FALSE(rig.files.Exists("glimwork.cfg"));
  const std::string text = ScreenText(rig.screen());
  EXPECT_NE(text.find("Input past end of file in LoadFiles"), std::string::npos) << text;
  EXPECT_NE(text.find("Hit any key to return to system"), std::string::npos) << text;
  EXPECT_EQ(rig.terminal.KeysLeft(), 0u) << "the report waits for one key";
}

TEST(LoadingABook, ShowsTheLoadingNoticeOnlyWhenTheFileOpens) {
  // A file that ends early stops the program while the notice still stands.
  Rig withFile(false);
  withFile.files.files["STORY.DAT"] = Lines(10);
  withFile.terminal.Type("x");
  ASSERT_FALSE(withFile.Run());
  EXPECT_EQ(withFile.screen().RowText(12, 37, 9), " Loading ") << "80-column fallback: column 37";
  EXPECT_EQ(withFile.screen().at(12, 37), (Cell{' ', 7, 0}));
  // The flag tells whether the file could be opened, not whether its content was complete.
  EXPECT_FALSE(withFile.app.flags.PuzzleFileMissing);

  Rig without;
  // The fifth value is lacking. Stopping this early leaves the screen as loading left it, so a
  // notice wrongly drawn would still be visible.
  without.files.files["glimwork.cfg"] = "0,7,0,7,";  // fails after the puzzle half
  without.terminal.Type("x");
  ASSERT_FALSE(without.Run());
  EXPECT_TRUE(without.app.flags.PuzzleFileMissing);
  EXPECT_EQ(ScreenText(without.screen()).find("Loading"), std::string::npos);
}

TEST(LoadingABook, RoundTripsWhatTheProgramWrote) {
  Rig first;
  first.PassTitle();
  first.terminal.TypeText("the quick brown fox");
  // Page 2 gets a single letter and page 3 the next text, so the round trip covers more than the
  // first page.
  first.terminal.Type({ExtendedKey(scan::PgDn), "a", ExtendedKey(scan::PgDn)});
  first.terminal.TypeText("z--z\x1b");
  ASSERT_FALSE(first.Run());
  const std::string written = first.files.files.at("STORY.DAT");

  Rig second;
  // The second program gets a copy of the whole disk, settings included.
  second.files = first.files;
  second.PassTitle();
  second.terminal.Type("\x1b");
  ASSERT_FALSE(second.Run());
  EXPECT_EQ(second.files.files.at("STORY.DAT"), written);
  // Text typed in lower case is stored in capitals.
  EXPECT_EQ(second.app.book.SolutionLines[1][1], Line34("THE QUICK BROWN FOX"));
  EXPECT_EQ(second.app.book.SolutionLines[3][1], Line34("Z--Z"));
  // Loading and saving without typing must leave no page marked as edited.
  for (int p = 1; p <= 25; ++p) EXPECT_FALSE(second.app.book.PageEdited[p]);
}

// Hand-made line ends inside lines: once loaded, the book saves and loads
// as itself, and no line swallows the next.
TEST(LoadingABook, LineEndsInsideLinesDoNotSurviveToTheNextLoad) {
  // A line feed takes in a carriage return right after it. "A\n" followed by the file's own return
  // and line feed therefore does not end there, and SECOND joins it. In "A\n\r\r\nB" the first
  // return is taken in the same way, but the second still pairs with its line feed, so B becomes a
  // line of its own.
  for (const std::string& crafted : {"A\n"s, "A\nB"s, "\nB"s, "A\n\rB"s, "A\n\n\n"s, "A\r"s,
                                     "A\rB"s, "\r\rB"s, "A\r\x1b"s, "A\n\r\r\nB"s}) {
    std::vector<std::string> solutions(150, kBlank34);
    solutions[0] = crafted;
    solutions[1] = Line34("SECOND");
    PuzzleBook loaded;
    // A line that ends in a line feed takes the next one in: lines to spare.
    ReadPuzzleFile(FileOf(solutions, {}, Lines(10)), loaded);
    for (int l = 1; l <= 6; ++l) {
      EXPECT_EQ(loaded.SolutionLines[1][l].find_first_of("\r\n"), std::string::npos);
    }
    // The loaded lines hold no line ends any more, so writing them out and reading them again must
    // give the same lines in the same places.
    PuzzleBook again;
    ReadPuzzleFile(PuzzleFileText(loaded), again);
    EXPECT_EQ(again.SolutionLines, loaded.SolutionLines) << ::testing::PrintToString(crafted);
    EXPECT_EQ(again.CipherLines, loaded.CipherLines) << ::testing::PrintToString(crafted);
  }
  // A line feed alone in a line is kept as a blank where it stood.
  std::vector<std::string> solutions(150, kBlank34);
  // B stands between the line feed and the file's own line end, so that end still counts. The file
  // has exactly 300 lines and needs no spare ones.
  solutions[0] = "A\nB";
  solutions[1] = Line34("SECOND");
  PuzzleBook book;
  ReadPuzzleFile(FileOf(solutions, {}), book);
  EXPECT_EQ(book.SolutionLines[1][1], Line34("A B"));
  EXPECT_EQ(book.SolutionLines[1][2], Line34("SECOND"));
}

// The editor reads a book through the same reader: a carriage return alone
// inside a line is a blank there too, and the save keeps every line in place.
TEST(LoadingABook, TheEditorKeepsEveryLineOfABookWithACarriageReturnInALine) {
  std::vector<std::string> solutions(150, kBlank34);
  std::vector<std::string> ciphers(150, kBlank34);
  solutions[0] = "A STI\rCH IN TIME SAVES NINE.";
  solutions[1] = Line34("SECOND");
  ciphers[0] = "X ZBU\rPS UV BUYQ";
  ciphers[149] = Line34("LAST CIPHER");
  Rig rig;
  rig.files.files["STORY.DAT"] = FileOf(solutions, ciphers, Lines(150) + kClosingNumbers);
  rig.PassTitle();
  rig.terminal.TypeText("\x1b");
  ASSERT_FALSE(rig.Run());
  EXPECT_EQ(rig.app.book.SolutionLines[1][1], Line34("A STI CH IN TIME SAVES NINE."));
  EXPECT_EQ(rig.app.book.SolutionLines[1][2], Line34("SECOND"));
  EXPECT_EQ(rig.app.book.CipherLines[1][1], Line34("X ZBU PS UV BUYQ"));
  EXPECT_EQ(rig.app.book.CipherLines[25][6], Line34("LAST CIPHER"));
  PuzzleBook saved;
  // Reading the saved file back shows that the disk agrees with the book in memory.
  ReadPuzzleFile(rig.files.files.at("STORY.DAT"), saved);
  EXPECT_EQ(saved.SolutionLines, rig.app.book.SolutionLines);
  EXPECT_EQ(saved.CipherLines, rig.app.book.CipherLines);
}

// A book file that is there but cannot be read ends the program before the
// title, with the cause, and nothing is written.
TEST(LoadingABook, AFileThatCannotBeReadIsRefusedAndNothingIsWritten) {
  Rig rig;
  // The refusal alone makes the file unreadable; it has no entry in files, so the empty check
  // below also proves that no book was created in its place.
  rig.files.readRefusals["STORY.DAT"] = "Permission denied";
  rig.PassTitle();
  rig.terminal.TypeText("abc\x1b");
  EXPECT_FALSE(rig.Run());
  EXPECT_EQ(rig.status, 1);
  EXPECT_EQ(rig.app.endMessage, "cannot read 'STORY.DAT': Permission denied");
  EXPECT_TRUE(rig.files.files.empty());
  // PassTitle queues one key and TypeText one for each of its four characters. Unlike the report
  // on a short file, this refusal waits for no key.
  EXPECT_EQ(rig.terminal.KeysLeft(), 5u) << "no key is read";
  EXPECT_EQ(ScreenText(rig.screen()).find("Loading"), std::string::npos);
}

TEST(LoadingABook, ABookOpenInAnotherProgramIsRefused) {
  Rig rig;
  rig.files.files["STORY.DAT"] = Lines(300);
  // The book itself is complete and readable, so only the lock can stop this run.
  rig.files.lockRefusal = Failure{EWOULDBLOCK, kBookInUse};
  rig.PassTitle();
  rig.terminal.TypeText("abc\x1b");
  EXPECT_FALSE(rig.Run());
  EXPECT_EQ(rig.status, 1);
  EXPECT_EQ(rig.app.endMessage, "cannot open 'STORY.DAT': it is open in another glimwork program");
  // Comparing the whole disk shows both that the book is unchanged and that no settings file was
  // added.
  EXPECT_EQ(rig.files.files, (std::map<std::string, std::string>{{"STORY.DAT", Lines(300)}}));
  EXPECT_EQ(rig.terminal.KeysLeft(), 5u);

  Rig free;
  free.PassTitle();
  free.terminal.Type("\x1b");
  EXPECT_FALSE(free.Run("story"));
  EXPECT_EQ(free.status, 0);
  // The lock is taken on the completed file name, not on "story" as given, and also for a book
  // that does not exist yet.
  EXPECT_EQ(free.files.lockedBook, "STORY.DAT");
}

// A settings file that cannot be read leaves the defaults, the book is
// saved, and the file is kept as it is, with a word at the end.
TEST(LoadingABook, ASettingsFileThatCannotBeReadIsKeptAndNotReplaced) {
  Rig rig;
  rig.files.readRefusals["glimwork.cfg"] = "Not a regular file";
  rig.PassTitle();
  rig.terminal.Type(ExtendedKey(scan::F5));
  rig.terminal.TypeText("abc\x1b");
  EXPECT_FALSE(rig.Run());
  // The status reports failure even though the book was saved, because part of the session was
  // lost.
  EXPECT_EQ(rig.status, 1) << "the colours were not saved";
  EXPECT_TRUE(rig.app.flags.SettingsFileMissing);
  EXPECT_EQ(rig.files.files.at("STORY.DAT").substr(0, 3), "ABC");
  // The simulated disk holds only the refusal for this name, so an entry here would mean the
  // program had written over the unreadable file.
  EXPECT_FALSE(rig.files.Exists("glimwork.cfg"));
  EXPECT_EQ(rig.app.endMessage,
            "the colours were not saved: cannot read 'glimwork.cfg': Not a regular file");
}

}  // namespace
}  // namespace glimwork::testing
