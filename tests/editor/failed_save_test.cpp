// A save at Escape that fails keeps the book in an emergency copy at once,
// beside the book or else at home, and a second Escape is the way out.
#include "editor/failed_save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <new>
#include <optional>

#include "book/fatal_failure.h"
#include "base/trusted_links.h"
#include "support/rig.h"
#include "support/screen_text.h"

namespace glimwork::testing {
namespace {

// The text on the frame's top edge at the given waiting read.
std::string EdgeAt(const Rig& rig, int wait) {
  // Wait 0 is the title's read and each typed key takes one more, so a notice raised by the Escape
  // in "ab\x1b" (waits 1 to 3) is read at wait 4. The at() throws if the run ended before that
  // wait.
  return rig.terminal.screensAtWait().at(wait).RowText(2, 3, 37);
}

// RowText gives a fixed 37 columns, so the expected text needs the same length before the two can
// be compared. A text over 37 characters would be cut here, not reported.
std::string Padded(const std::string& text) {
  std::string edge = text;
  edge.resize(37, ' ');
  return edge;
}

// The plain path: the failed save writes the copy, "q" clears the notice without entering the
// book, and the next Escape finds nothing changed since the copy and ends with status 1.
TEST(FailedSave, KeepsTheCopyBesideTheBookAndASecondEscapeEnds) {
  Rig rig;
  // An entry in refusals makes writing that one name fail with the given error; other names, such
  // as STORY.SAV, still work.
  rig.files.refusals["STORY.DAT"] = SystemFailure(ENOSPC);
  rig.PassTitle();
  rig.terminal.TypeText("ab\x1b");
  rig.terminal.Type("q");  // takes the message away, dropped
  rig.terminal.Type(CharKey(key::Escape));
  ASSERT_FALSE(rig.Run());
  EXPECT_EQ(EdgeAt(rig, 4), Padded("Disk full: kept in STORY.SAV"));
  // A book line is 34 cells and a CR LF, so 36 characters cover the whole first line with its
  // ending. The typed letters are stored as capitals.
  EXPECT_EQ(rig.files.files.at("STORY.SAV").substr(0, 36), Line34("AB") + "\r\n");
  EXPECT_EQ(rig.status, 1);
  EXPECT_EQ(rig.app.endMessage,
            "'STORY.DAT' could not be saved (Disk full); the book is kept in 'STORY.SAV'");
  // The count of 1 stands for STORY.SAV alone, so it also shows that no STORY.DAT was left behind
  // by the refused save.
  EXPECT_EQ(rig.files.files.size(), 1u) << "the settings file is not written either";
}

TEST(FailedSave, AChangeSinceTheCopyMakesANewCopyAndEditingGoesOn) {
  Rig rig;
  rig.files.refusals["STORY.DAT"] = SystemFailure(ENOSPC);
  rig.PassTitle();
  // The keys in order: "a", a failed Escape, "q" to clear the notice, "b", a failed Escape, "q"
  // again. The "b" is a change since the first copy, so the second Escape makes another copy where
  // it would otherwise have ended the program.
  rig.terminal.TypeText("a\x1bqb\x1bq");
  ASSERT_TRUE(rig.Run());
  EXPECT_FALSE(rig.app.ended);
  EXPECT_EQ(rig.files.files.at("STORY.SAV").substr(0, 34), Line34("A"));
  // The earlier copy keeps its "A" and the new one takes the next free number. The text is "AB"
  // and not "AQB" because the key that clears a notice is dropped.
  EXPECT_EQ(rig.files.files.at("STORY-1.SAV").substr(0, 34), Line34("AB"));
  EXPECT_EQ(EdgeAt(rig, 6), Padded("Disk full: kept in STORY-1.SAV"));
  // The script's end comes with no change since: nothing more is written.
  EXPECT_EQ(rig.files.files.size(), 2u);
  // The message names the latest copy, which holds the book as it stands, not the first one.
  EXPECT_EQ(rig.app.endMessage, "end of script: the book is kept in 'STORY-1.SAV'");
}

TEST(FailedSave, ASaveThatWorksTheSecondTimeEndsAsUsual) {
  Rig rig;
  rig.files.refusals["STORY.DAT"] = SystemFailure(ENOSPC);
  rig.PassTitle();
  rig.terminal.TypeText("a\x1b");
  // Runs between the failed Escape and the next key, so the first save is refused and the second,
  // after "q" clears the notice, goes through.
  rig.terminal.Do([&] { rig.files.refusals.clear(); });
  rig.terminal.TypeText("q\x1b");
  ASSERT_FALSE(rig.Run());
  EXPECT_EQ(rig.status, 0);
  EXPECT_EQ(rig.files.files.at("STORY.DAT").substr(0, 34), Line34("A"));
  EXPECT_EQ(rig.files.files.count("STORY.SAV"), 1u) << "the copy is kept";
}

// The Escape that takes the failure's notice away is the second Escape.
TEST(FailedSave, TheEscapeThatTakesTheNoticeAwayEnds) {
  Rig rig;
  rig.files.refusals["STORY.DAT"] = SystemFailure(ENOSPC);
  rig.PassTitle();
  // No key stands between the two Escapes here. Were the second one dropped like the "q" above,
  // the run would reach the end of the script without ending the program.
  rig.terminal.TypeText("ab\x1b\x1b");
  ASSERT_FALSE(rig.Run());
  EXPECT_EQ(EdgeAt(rig, 4), Padded("Disk full: kept in STORY.SAV"));
  EXPECT_EQ(rig.status, 1);
  EXPECT_EQ(rig.app.endMessage,
            "'STORY.DAT' could not be saved (Disk full); the book is kept in 'STORY.SAV'");
}

// Another program writes the puzzle file, makes it or removes it while the
// editor has the book: its version stays, the editor's goes to the copy, and
// a second Escape ends.
struct BehindTheBackCase {
  const char* name;
  std::optional<std::string> before;  // the puzzle file at the start; none: a new book
  std::optional<std::string> after;   // what the other program leaves; none: removed
};

// GoogleTest finds this by overload and prints the case's name in its output in place of the raw
// bytes of the struct.
void PrintTo(const BehindTheBackCase& c, std::ostream* os) {
  *os << c.name;
}

class ChangedOnDisk : public ::testing::TestWithParam<BehindTheBackCase> {};

TEST_P(ChangedOnDisk, KeepsTheOtherVersionAndCopiesTheBook) {
  const BehindTheBackCase& c = GetParam();
  Rig rig;
  if (c.before) rig.files.files["STORY.DAT"] = *c.before;
  rig.PassTitle();
  rig.terminal.TypeText("mine");
  // The change has to come after the book is loaded and before the Escape, so it is queued behind
  // "mine". Done before the run, it would simply be the file the editor loads.
  rig.terminal.Do([&] {
    if (c.after) {
      rig.files.files["STORY.DAT"] = *c.after;
    } else {
      rig.files.files.erase("STORY.DAT");
    }
  });
  rig.terminal.TypeText("\x1b\x1b");
  ASSERT_FALSE(rig.Run());
  // Cut to the frame's 37 columns.
  EXPECT_EQ(EdgeAt(rig, 6), Padded("STORY.DAT changed: kept in STORY.SAV"));
  if (c.after) {
    // The whole file is compared, not just its first line, so that even a partial overwrite by the
    // editor would show.
    EXPECT_EQ(rig.files.files.at("STORY.DAT"), *c.after) << "the other version is kept";
  } else {
    EXPECT_EQ(rig.files.files.count("STORY.DAT"), 0u);
  }
  EXPECT_EQ(rig.files.files.at("STORY.SAV").substr(0, 34), Line34("MINE"));
  EXPECT_EQ(rig.status, 1);
  EXPECT_EQ(rig.app.endMessage, "'STORY.DAT' changed on disk; the book is kept in 'STORY.SAV'");
}

// The text "theirs" is no full puzzle file and need not be: it is put there after loading, and has
// only to differ from what the editor found.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedOnDisk,
    ::testing::Values(BehindTheBackCase{"Rewritten", BlankBookFile(), "theirs\r\n"},
                      BehindTheBackCase{"MadeWhereThereWasNone", std::nullopt, "theirs\r\n"},
                      BehindTheBackCase{"Removed", BlankBookFile(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart to the cases above: with the file as it was at loading, one Escape saves, ends
// with status 0 and makes no copy. The cases run under the suite name Cases/ChangedOnDisk, so this
// plain TEST does not share a suite with their fixture.
TEST(ChangedOnDisk, AnUntouchedBookIsSavedAsUsual) {
  Rig rig;
  rig.files.files["STORY.DAT"] = BlankBookFile();
  rig.PassTitle();
  rig.terminal.TypeText("mine\x1b");
  ASSERT_FALSE(rig.Run());
  EXPECT_EQ(rig.status, 0);
  EXPECT_EQ(rig.files.files.at("STORY.DAT").substr(0, 34), Line34("MINE"));
  EXPECT_EQ(rig.files.files.count("STORY.SAV"), 0u);
}

struct FallbackCase {
  const char* name;
  std::map<std::string, std::string> files;  // there before the run
  std::map<std::string, Failure> refusals;   // besides STORY.DAT
  std::string home;
  std::string edge;  // the frame after the failed Escape
  // Chooses which half of the test's checks applies: with a name the second Escape ends the
  // program, with none the editor stays open.
  std::string copy;  // where the book went; empty: nowhere
};

class CopyFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(CopyFallback, GoesHomeWhereNoCopyCanBeWrittenBesideTheBook) {
  const FallbackCase& c = GetParam();
  Rig rig;
  rig.files.files = c.files;
  rig.files.refusals = c.refusals;
  // Must follow the assignment above, which replaces the whole map. EACCES differs from the ENOSPC
  // used for the copies, so the expected notices show that the cause given is the book's and not
  // the copy's.
  rig.files.refusals["STORY.DAT"] = SystemFailure(EACCES);
  rig.files.home = c.home;
  rig.PassTitle();
  rig.terminal.TypeText("kept\x1bq");
  rig.terminal.Type(CharKey(key::Escape));
  rig.terminal.Type("q");
  // The result is left unchecked because it depends on the case: the program ends if a copy was
  // made, and otherwise the script runs out.
  rig.Run();
  EXPECT_EQ(EdgeAt(rig, 6), Padded(c.edge));
  if (c.copy.empty()) {
    EXPECT_EQ(rig.files.files, c.files) << "nothing written";
    EXPECT_FALSE(rig.app.ended) << "Escape keeps failing, editing goes on";
    // Wait 6 shows the notice of the first Escape; "q" clears it, the second Escape is read at
    // wait 7, and its notice stands at wait 8.
    EXPECT_EQ(EdgeAt(rig, 8), Padded(c.edge));
  } else {
    ASSERT_EQ(rig.files.files.count(c.copy), 1u);
    EXPECT_EQ(rig.files.files.at(c.copy).substr(0, 34), Line34("KEPT"));
    EXPECT_EQ(rig.status, 1) << "the second Escape ends the program";
    EXPECT_NE(rig.app.endMessage.find("the book is kept in '" + c.copy + "'"), std::string::npos);
  }
}

// Takes the plain name and the numbers 1 to 999, so no name is left beside the book and the copy
// has to go home.
std::map<std::string, std::string> AllNumberedCopies() {
  std::map<std::string, std::string> files{{"STORY.SAV", "old"}};
  for (int i = 1; i <= 999; ++i) files["STORY-" + std::to_string(i) + ".SAV"] = "old";
  return files;
}

// A refused name sends the copy home at once, though STORY-1.SAV is free beside the book; only a
// name already taken leads to the next number. The place shows whole: ": kept in ~/STORY.SAV"
// takes 21 of the 37 columns and leaves 16 for "Permission denie".
INSTANTIATE_TEST_SUITE_P(Cases, CopyFallback,
                         ::testing::Values(FallbackCase{"BesideRefused",
                                                        {},
                                                        {{"STORY.SAV", SystemFailure(ENOSPC)}},
                                                        "/home/user",
                                                        "Permission denie: kept in ~/STORY.SAV",
                                                        "/home/user/STORY.SAV"},
                                           FallbackCase{"NineHundredNinetyNineCopies",
                                                        AllNumberedCopies(),
                                                        {},
                                                        "/home/user",
                                                        "Permission denie: kept in ~/STORY.SAV",
                                                        "/home/user/STORY.SAV"},
                                           FallbackCase{"TakenAtHomeToo",
                                                        {{"/home/user/STORY.SAV", "old"}},
                                                        {{"STORY.SAV", SystemFailure(ENOSPC)}},
                                                        "/home/user",
                                                        "Permission den: kept in ~/STORY-1.SAV",
                                                        "/home/user/STORY-1.SAV"},
                                           FallbackCase{"NoHome",
                                                        {},
                                                        {{"STORY.SAV", SystemFailure(ENOSPC)}},
                                                        "",
                                                        "Permission denied: STORY.DAT",
                                                        ""},
                                           FallbackCase{
                                               "HomeRefusedToo",
                                               {},
                                               {{"STORY.SAV", SystemFailure(ENOSPC)},
                                                {"/home/user/STORY.SAV", SystemFailure(ENOSPC)}},
                                               "/home/user",
                                               "Permission denied: STORY.DAT",
                                               ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The name given as books/x becomes BOOKS/X.DAT, and its copy beside it would be BOOKS/X.SAV. At
// home the directory part is dropped, since no BOOKS need exist there.
TEST(FailedSave, ABookNameWithADirectoryIsCopiedHomeUnderItsLastPart) {
  Rig rig;
  rig.files.refusals["BOOKS/X.DAT"] = SystemFailure(ENOENT);
  rig.files.refusals["BOOKS/X.SAV"] = SystemFailure(ENOENT);
  rig.PassTitle();
  rig.terminal.TypeText("x\x1bq");
  rig.Run("books/x");
  EXPECT_EQ(rig.files.files.count("/home/user/X.SAV"), 1u);
  EXPECT_EQ(EdgeAt(rig, 3), Padded("Path not found: kept in ~/X.SAV"));
}

TEST(KeptCopyNotice, CutsTheCauseSoThatThePlaceShowsWhole) {
  struct Case {
    std::string cause, place, shown;
  };
  // In the second case ": kept in " and the 18 characters of the place leave 9 for the cause,
  // "Path/File". In the third the place alone fills 37 columns, so the cause goes entirely and the
  // place is cut at its end.
  for (const Case& c : std::vector<Case>{
           {"Disk full", "STORY.SAV", "Disk full: kept in STORY.SAV"},
           {"Path/File access error", "~/ABCDEFGH-999.SAV",
            "Path/File: kept in ~/ABCDEFGH-999.SAV"},
           {"Disk full", "/a/very/long/home/directory/STORY.SAV",
            "kept in /a/very/long/home/directory/S"},
           // Cut just after a word: no blank before the colon.
           {"STORY.DAT changed on disk", "STORY.SAV", "STORY.DAT changed: kept in STORY.SAV"},
       }) {
    EXPECT_EQ(KeptCopyNotice(c.cause, c.place, 37), c.shown);
    EXPECT_LE(KeptCopyNotice(c.cause, c.place, 37).size(), 37u);
  }
}

// Settings, after the book was saved: their failure costs only the colours.
TEST(FailedSave, ASettingsFileThatCannotBeReplacedEndsAfterTheBookIsSaved) {
  Rig rig;
  // This failure carries no system error number, only a cause text, which the end message then
  // shows.
  rig.files.refusals["glimwork.cfg"] = Failure{0, kLinkNotFollowed};
  rig.PassTitle();
  rig.terminal.TypeText("s\x1b");
  ASSERT_FALSE(rig.Run());
  EXPECT_TRUE(rig.app.ended);
  EXPECT_EQ(rig.status, 1);
  EXPECT_EQ(rig.files.files.at("STORY.DAT").substr(0, 34), Line34("S"));
  EXPECT_EQ(rig.app.endMessage, "the colours were not saved: Link not followed: glimwork.cfg");
  EXPECT_EQ(rig.files.files.count("STORY.SAV"), 0u);
}

// A fatal failure after loading leaves the puzzle file as it was but keeps a
// changed book. The failures come from the terminal while the editor waits
// for a key: one of the program's own, and anything else that escapes.
struct FatalCase {
  const char* name;
  // Called from inside the terminal's wait for a key, so what it throws passes up through the
  // editor's own loop.
  std::function<void()> fail;
  std::string message;
};

class FatalFailureAfterLoading : public ::testing::TestWithParam<FatalCase> {};

TEST_P(FatalFailureAfterLoading, KeepsAChangedBookInACopyAndSaysSo) {
  // The unchanged pass shows that a copy is made only for a book with something to lose, and that
  // the message then says nothing of one. Each pass has its own Rig, so no file carries over.
  for (const bool changed : {true, false}) {
    SCOPED_TRACE(changed ? "changed" : "unchanged");
    Rig rig;
    rig.files.files["STORY.DAT"] = BlankBookFile();
    rig.PassTitle();
    if (changed) rig.terminal.TypeText("lost?");
    rig.terminal.Do(GetParam().fail);
    rig.terminal.Type("q");  // the key the report waits for
    ASSERT_FALSE(rig.Run());
    EXPECT_EQ(rig.status, 1);
    EXPECT_EQ(rig.files.files.at("STORY.DAT"), BlankBookFile());
    if (changed) {
      EXPECT_EQ(rig.files.files.at("STORY.SAV").substr(0, 34), Line34("LOST?"));
      EXPECT_EQ(rig.app.endMessage, GetParam().message + "; the book was saved to 'STORY.SAV'");
    } else {
      EXPECT_EQ(rig.files.files.count("STORY.SAV"), 0u);
      EXPECT_EQ(rig.app.endMessage, GetParam().message);
    }
    EXPECT_NE(ScreenText(rig.screen()).find(GetParam().message), std::string::npos)
        << "the report is on the screen";
  }
}

// The second case is not raised through Fail, so its message is the exception's what() text, which
// is "std::bad_alloc" in libstdc++ and libc++.
INSTANTIATE_TEST_SUITE_P(
    Failures, FatalFailureAfterLoading,
    ::testing::Values(FatalCase{"IllegalFunctionCall", [] { Fail("Illegal function call"); },
                                "Illegal function call"},
                      FatalCase{"OutOfMemory", [] { throw std::bad_alloc(); }, "std::bad_alloc"}),
    [](const auto& info) { return std::string(info.param.name); });

// The signal arrives while the report waits for its key, when the copy is already written. A
// second copy would be a second file, and the signal's status, 128 plus its number, replaces the
// failure's 1.
TEST(FatalFailure, ASignalDuringTheReportWritesNoSecondCopy) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.TypeText("once");
  rig.terminal.Do([] { Fail("Illegal function call"); });
  rig.terminal.Signal(SIGTERM);
  rig.Run();
  EXPECT_EQ(rig.status, 128 + SIGTERM);
  EXPECT_EQ(rig.files.files.size(), 1u);
  EXPECT_EQ(rig.files.files.count("STORY.SAV"), 1u);
}

}  // namespace
}  // namespace glimwork::testing
