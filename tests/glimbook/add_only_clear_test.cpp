// glimbook add --only-clear: only quotations whose page the check finds
// unique or clear (or settled by a few clue letters), within a difficulty
// range, until the book is full; all or nothing as add is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "glimbook_run.h"
#include "support/rig.h"
#include "support/temp_dir.h"

namespace glimwork::testing {
namespace {

constexpr const char* kWords =
    "a\nstitch\nin\ntime\nsaves\nsales\nnine\nthe\ndog\nbit\nman\ncan\nfan\npan\nbut\nhit\nsit\n";
// Clear; ambiguous (a clue settles it); not in the list.
constexpr const char* kQuotes =
    "A stitch in time saves nine.\n\nThe dog bit the man.\n\nThe cat sat on the mat.\n";

struct Added {
  GlimbookRun add, check;
};

Added AddOnlyClear(const TempDir& dir, std::vector<std::string> options) {
  WriteWholeFile(dir / "words", kWords);
  WriteWholeFile(dir / "quotes.txt", kQuotes);
  std::vector<std::string> arguments = {"add",          "STORY",   "quotes.txt",
                                        "--only-clear", "--words", "words"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  Added added;
  added.add = RunGlimbookIn(dir.path(), arguments);
  added.check = RunGlimbookIn(dir.path(), {"check", "STORY", "--words", "words"});
  return added;
}

TEST(GlimbookAddOnlyClear, TakesOnlyTheClearQuotations) {
  TempDir dir;
  const Added added = AddOnlyClear(dir, {});
  EXPECT_EQ(added.add.status, 0) << added.add.err;
  EXPECT_EQ(added.add.out,
            "page 1: paragraph 1\ntook 1 of 3 quotations, left 2 (0 not looked at, the book "
            "being full)\n");
  // What it took, the check finds clear, or unique under a key that rules
  // SALES out (one that enciphers V as L leaves L standing for itself).
  EXPECT_EQ(added.check.status, 0);
  const std::string verdict = added.check.out.substr(0, 15);
  EXPECT_TRUE(verdict == "page 1: clear (" || verdict == "page 1: unique,") << added.check.out;
}

TEST(GlimbookAddOnlyClear, CluesLetAnAmbiguousPageIn) {
  TempDir dir;
  const Added added = AddOnlyClear(dir, {"--clues", "6"});
  EXPECT_EQ(added.add.status, 0) << added.add.err;
  EXPECT_EQ(added.add.out.substr(0, 40), "page 1: paragraph 1\npage 2: paragraph 2\n");
  EXPECT_NE(added.check.out.find("page 2: ambiguous"), std::string::npos) << added.check.out;
}

TEST(GlimbookAddOnlyClear, NothingInTheRangeAddsNothing) {
  TempDir dir;
  const Added added = AddOnlyClear(dir, {"--difficulty", "1-1"});
  EXPECT_EQ(added.add.status, 1);
  EXPECT_EQ(added.add.err,
            "glimbook add: nothing added: none of the 3 quotations looked at was clear enough\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "STORY.DAT"));
}

// It stops when the book is full: the quotations after are not looked at.
TEST(GlimbookAddOnlyClear, StopsWhenTheBookIsFull) {
  TempDir dir;
  std::string filler;
  for (int i = 1; i <= 24; ++i) filler += "quote number " + std::to_string(i) + "\n\n";
  WriteWholeFile(dir / "filler.txt", filler);
  ASSERT_EQ(RunGlimbookIn(dir.path(), {"add", "STORY", "filler.txt"}).status, 0);
  const Added added = AddOnlyClear(dir, {});
  EXPECT_EQ(added.add.status, 0) << added.add.err;
  EXPECT_EQ(added.add.out,
            "page 25: paragraph 1\ntook 1 of 3 quotations, left 2 (2 not looked at, the book "
            "being full)\n");
}

TEST(GlimbookAddOnlyClear, RefusesBadOptions) {
  const std::vector<std::vector<std::string>> cases = {
      {"--difficulty", "0-3"}, {"--difficulty", "4-2"}, {"--difficulty", "2-9"},
      {"--clues", "7"},        {"--clues", "x"},
  };
  for (const auto& options : cases) {
    TempDir dir;
    const Added added = AddOnlyClear(dir, options);
    EXPECT_EQ(added.add.status, 2) << options[1];
    EXPECT_FALSE(std::filesystem::exists(dir / "STORY.DAT")) << options[1];
  }
  TempDir dir;
  WriteWholeFile(dir / "quotes.txt", kQuotes);
  const GlimbookRun run =
      RunGlimbookIn(dir.path(), {"add", "STORY", "quotes.txt", "--difficulty", "1-3"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("goes with --only-clear"), std::string::npos) << run.err;
}

TEST(GlimbookAddOnlyClear, AMissingModelIsAFailureNamingIt) {
  TempDir dir;
  const Added added = AddOnlyClear(dir, {"--model", "missing.lm.bin"});
  EXPECT_EQ(added.add.status, 2);
  EXPECT_NE(added.add.err.find("missing.lm.bin"), std::string::npos) << added.add.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "STORY.DAT"));
}

}  // namespace
}  // namespace glimwork::testing
