/*
 * Plays scripted keys to the editor and checks what is left of the book when the script runs out
 * or a signal arrives before it was saved. Each test sets up the files first, then passes the
 * title, types and runs, and last compares the files, the exit status and the end message. The
 * files are a map in memory, except in the last test, which uses a real directory.
 */
#include "book/emergency_copy.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <map>
#include <vector>

#include "support/rig.h"

namespace glimwork::testing {
namespace {

TEST(EmergencyCopy, AChangedBookGoesToTheSavFileAndNothingElseIsWritten) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.TypeText("keep me");
  EXPECT_TRUE(rig.Run());
  EXPECT_EQ(rig.status, 1);
  ASSERT_EQ(rig.files.files.count("STORY.SAV"), 1u);
  EXPECT_EQ(rig.files.files.size(), 1u) << "neither the puzzle file nor the settings file";
  const std::string& copy = rig.files.files["STORY.SAV"];
  EXPECT_EQ(copy.substr(0, 36), Line34("KEEP ME") + "\r\n");
  // 450 lines of 34 characters and 6 of 3, each with its CR LF: 16200 + 30 = 16230 bytes.
  EXPECT_EQ(copy.size(), 450u * 36 + 6 * 5) << "the puzzle file's own format";
  EXPECT_EQ(rig.app.endMessage, "end of script: the book was saved to 'STORY.SAV'");
}

TEST(EmergencyCopy, AnUnchangedBookWritesNothing) {
  Rig rig;
  rig.PassTitle();
  // Keys that leave the text alone do not make the book a changed one.
  rig.terminal.Type({ExtendedKey(scan::PgDn), ExtendedKey(scan::Insert)});
  EXPECT_TRUE(rig.Run());
  EXPECT_TRUE(rig.files.files.empty());
  EXPECT_EQ(rig.app.endMessage, "end of script: the book had not changed; nothing was written");
}

TEST(EmergencyCopy, ASignalEndsWithItsStatusAfterTheCopy) {
  for (int signal : {SIGHUP, SIGTERM, SIGINT, SIGQUIT}) {
    // A new rig for each signal keeps STORY.SAV free; with a shared one the second copy would go
    // to a numbered name.
    Rig rig;
    rig.PassTitle();
    rig.terminal.TypeText("x");
    rig.terminal.Signal(signal);
    rig.terminal.TypeText("never typed");
    rig.Run();
    // SIGTERM, which is 15, gives 143.
    EXPECT_EQ(rig.status, 128 + signal);
    EXPECT_EQ(rig.files.files.at("STORY.SAV").substr(0, 34), Line34("X"));
  }
}

// Takes all 1000 names a copy may have, STORY.SAV and STORY-1.SAV to STORY-999.SAV, so that the
// search for a free one runs out.
std::map<std::string, std::string> EveryCopyName() {
  std::map<std::string, std::string> files{{"STORY.SAV", "old"}};
  for (int i = 1; i <= 999; ++i) files["STORY-" + std::to_string(i) + ".SAV"] = "old";
  return files;
}

// No copy anywhere: the end message says why, as beside the book.
TEST(EmergencyCopy, ACopyThatCannotBeWrittenIsToldWithItsCause) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;  // there before the run
    std::map<std::string, Failure> refusals;
    std::string home;
    std::string told;
  };
  // Where home refuses as well, the cause told is still the one from beside the book: ENOSPC, not
  // the EROFS of the home directory.
  const std::vector<Case> cases = {
      {"refused, no home", {}, {{"STORY.SAV", SystemFailure(ENOSPC)}}, "", "Disk full: STORY.SAV"},
      {"a numbered copy refused",
       {{"STORY.SAV", "old"}},
       {{"STORY-1.SAV", SystemFailure(EACCES)}},
       "",
       "Permission denied: STORY-1.SAV"},
      {"refused at home too",
       {},
       {{"STORY.SAV", SystemFailure(ENOSPC)}, {"/home/user/STORY.SAV", SystemFailure(EROFS)}},
       "/home/user",
       "Disk full: STORY.SAV"},
      {"every name taken", EveryCopyName(), {}, "", "too many copies beside STORY.SAV"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.files.files = c.files;
    rig.files.refusals = c.refusals;
    rig.files.home = c.home;
    rig.PassTitle();
    rig.terminal.TypeText("lost");
    rig.Run();
    EXPECT_EQ(rig.status, 1);
    EXPECT_EQ(rig.app.endMessage, "end of script: the book could not be saved: " + c.told);
    // Comparing the whole map catches a new file as well as an old copy written over.
    EXPECT_EQ(rig.files.files, c.files) << "nothing written";
  }
}

TEST(EmergencyCopy, NeverReplacesAnEarlierCopy) {
  Rig rig;
  rig.files.files["STORY.SAV"] = "first";
  rig.files.files["STORY-1.SAV"] = "second";
  rig.PassTitle();
  rig.terminal.TypeText("third");
  rig.Run();
  EXPECT_EQ(rig.files.files.at("STORY.SAV"), "first");
  EXPECT_EQ(rig.files.files.at("STORY-1.SAV"), "second");
  EXPECT_EQ(rig.files.files.at("STORY-2.SAV").substr(0, 5), "THIRD");
}

TEST(EmergencyCopy, AFatalFailureWhileLoadingSavesNothing) {
  Rig rig;
  rig.files.files["STORY.DAT"] = "too short\r\n";
  rig.Run();  // the report waits for a key the script does not have
  // The one file is the STORY.DAT put there above; a book that never loaded must not produce a
  // copy.
  EXPECT_EQ(rig.files.files.size(), 1u);
  EXPECT_EQ(rig.status, 1);
}

TEST(EmergencyCopy, OnDiskItLinksTheCopyInWithoutReplacing) {
  TempDir dir;
  WriteWholeFile(dir / "STORY.SAV", "earlier");
  auto rig = Rig::OnDisk(dir.path());
  rig->PassTitle();
  rig->terminal.TypeText("abc");
  rig->Run();
  EXPECT_EQ(ReadWholeFile(dir / "STORY.SAV"), "earlier");
  EXPECT_EQ(ReadWholeFile(dir / "STORY-1.SAV")->substr(0, 3), "ABC");
  EXPECT_FALSE(std::filesystem::exists(dir / "STORY.DAT"));
  // Must come before the count, or the lock file would be a third entry beside the two copies.
  rig.reset();  // the program has ended: its lock is let go
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 2) << "no temporary file is left";
}

}  // namespace
}  // namespace glimwork::testing
