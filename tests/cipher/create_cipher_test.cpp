/*
 * Scripts the random numbers behind a page's key, so that each draw is known, and checks the key,
 * the enciphered lines, the screen and the saved file that follow from them. CreateCipher is
 * driven through a started App or by F10 in a full run, and EncipherPage is called directly with a
 * book and page. The script must be queued before the call that uses it; numbers left in the queue
 * afterwards show how many draws were taken. The last two tests check the real generator's range
 * and reseeding.
 */
#include "editor/create_cipher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "cipher/page_cipher.h"
#include "cipher/system_random.h"
#include "console/key_codes.h"
#include "shell/start_up.h"
#include "support/rig.h"

namespace glimwork::testing {
namespace {

// The number that draws r (1..26).
double Draws(int r) {
  // The middle of r's share of the interval, so rounding cannot tip it into a neighbour. A draw is
  // floor(26 * x) + 1: for r = 1, 26 * x is 0.5 and gives 1; for r = 26 it is 25.5 and gives 26.
  return (r - 0.5) / 26.0;
}

// Appends to the queue, so several calls in a row make one longer script.
void Script(ScriptedRandom& random, const std::vector<int>& draws) {
  for (int r : draws) random.numbers.push_back(Draws(r));
}

// The draws of a key that gives every letter the next one and "Z" the "A".
std::vector<int> ShiftKeyDraws() {
  // The draws are 2, 3, ... 26 and then 1. None is the letter's own number or already taken, so 26
  // draws make the whole key.
  std::vector<int> draws;
  for (int i = 1; i <= 25; ++i) draws.push_back(i + 1);
  draws.push_back(1);
  return draws;
}

std::string KeyOf(const EditState& edit) {
  std::string key;
  // The key is indexed from 1 for "A" to 26 for "Z"; entry 0 is not part of it.
  for (int i = 1; i <= kLetters; ++i) key += edit.CipherKey[i];
  return key;
}

// A rig started as far as the editor, without running the key loop.
struct StartedRig : Rig {
  // EXPECT_TRUE, because the ASSERT macros return from the function on failure and do not compile
  // in a constructor. A failed start is therefore reported, but the test body still runs.
  StartedRig() { EXPECT_TRUE(PrepareStart(app, "STORY")); }
};

TEST(CipherKey, TheShiftKeyComesFromItsDrawsInOneAttempt) {
  StartedRig rig;
  Script(rig.random, ShiftKeyDraws());
  CreateCipher(rig.app);
  EXPECT_EQ(KeyOf(rig.app.edit), "BCDEFGHIJKLMNOPQRSTUVWXYZA");
  // One seeding and one clock reading belong to each attempt, so these two counts tell how many
  // attempts were made.
  EXPECT_EQ(rig.random.seeds, 1);
  EXPECT_EQ(rig.clock.readings, 1);
}

TEST(CipherKey, RejectsFixedAndUsedLettersAndDrawsAgainForTheSameLetter) {
  StartedRig rig;
  // A for A is fixed; B for C is taken; at the last letter, E is taken and Z
  // is fixed before the free A comes.
  Script(rig.random, {1, 2, 3, 2, 4});
  // "A" has taken 2, "B" 3 and "C" 4 by now; "D" to "Y" take 5 to 26 without a rejection, which
  // leaves 1 for "Z".
  for (int i = 4; i <= 25; ++i) rig.random.numbers.push_back(Draws(i + 1));
  Script(rig.random, {5, 26, 1});
  rig.random.numbers.push_back(Draws(9));  // never reached
  CreateCipher(rig.app);
  EXPECT_EQ(KeyOf(rig.app.edit), "BCDEFGHIJKLMNOPQRSTUVWXYZA");
  EXPECT_EQ(rig.random.seeds, 1);
  // Just the extra number remains: rejected draws were used up one by one, and drawing stopped as
  // soon as "Z" had its letter.
  EXPECT_EQ(rig.random.numbers.size(), 1u);
}

TEST(CipherKey, StartsAgainWithTheGeneratorSeededAnewWhenOnlyZIsLeftForZ) {
  StartedRig rig;
  // First attempt: A..X get B..Y and Y gets A, so "Z" is left over: the
  // first draw for Z abandons the attempt, whatever it is.
  std::vector<int> first;
  for (int i = 1; i <= 24; ++i) first.push_back(i + 1);
  first.push_back(1);
  // This 7 is used up by the abandoned attempt. Seeding leaves the scripted queue as it is, so the
  // second attempt begins with the 2 that follows.
  first.push_back(7);
  Script(rig.random, first);
  Script(rig.random, ShiftKeyDraws());
  rig.random.numbers.push_back(Draws(9));  // never reached
  CreateCipher(rig.app);
  EXPECT_EQ(KeyOf(rig.app.edit), "BCDEFGHIJKLMNOPQRSTUVWXYZA");
  EXPECT_EQ(rig.random.seeds, 2);
  EXPECT_EQ(rig.clock.readings, 2);
  EXPECT_EQ(rig.random.numbers.size(), 1u);
}

// The one routine both F10 and glimbook add call: it works on the page it is
// given, whatever page the editor stands on, and hands the key back.
TEST(EncipherPage, GivesBackItsKeyAndBlanksAttributionsOnTheGivenPageAlone) {
  PuzzleBook book;
  InitialiseBook(book);
  // With the flag set on every page, clearing it on page 7 alone can be told from clearing it
  // everywhere or nowhere.
  book.PageEdited.fill(true);
  book.SolutionLines[7][1] = Line34("HAZY DAYS");
  book.SolutionLines[7][2] = Line34("-- A. N. OTHER");
  book.SolutionLines[7][3] = Line34("WELL--DONE");
  // The solution line here is blank, so this old cipher has to be overwritten with blanks, not
  // left standing.
  book.CipherLines[7][4] = Line34("STALE");
  book.CipherLines[1][1] = Line34("KEPT");
  ScriptedRandom random;
  FixedClock clock;
  Script(random, ShiftKeyDraws());
  const LetterTable key = EncipherPage(book, 7, random, clock);
  std::string letters;
  for (int i = 1; i <= kLetters; ++i) letters += key[i];
  EXPECT_EQ(letters, "BCDEFGHIJKLMNOPQRSTUVWXYZA");
  EXPECT_EQ(book.CipherLines[7][1], Line34("IBAZ EBZT"));
  EXPECT_EQ(book.CipherLines[7][2], BlankLine) << "an attribution is never enciphered";
  EXPECT_EQ(book.CipherLines[7][3], BlankLine) << "nor is any line holding --";
  EXPECT_EQ(book.CipherLines[7][4], BlankLine);
  EXPECT_FALSE(book.PageEdited[7]);
  EXPECT_TRUE(book.PageEdited[1]);
  EXPECT_TRUE(book.PageEdited[8]);
  EXPECT_EQ(book.CipherLines[1][1], Line34("KEPT"));
}

TEST(Encipherment, MovesEveryLetterOnUnderTheShiftKeyAndKeepsEverythingElse) {
  StartedRig rig;
  PuzzleBook& book = rig.app.book;
  const std::vector<std::string> solutions = {
      Line34("HY Z, ABC!"),    Line34("0123456789 .,;:'\"?()"),
      Line34("@[`{ lower az"), Line34(""),
      Line34("HAZY DAYS"),     std::string("\xb3\x80\xff") + std::string(31, 'Y')};
  for (int line = 1; line <= 6; ++line) book.SolutionLines[1][line] = solutions[line - 1];
  Script(rig.random, ShiftKeyDraws());
  CreateCipher(rig.app);
  const std::vector<std::string> expected = {
      Line34("IZ A, BCD!"),    Line34("0123456789 .,;:'\"?()"),
      Line34("@[`{ lower az"), Line34(""),
      Line34("IBAZ EBZT"),     std::string("\xb3\x80\xff") + std::string(31, 'Z')};
  for (int line = 1; line <= 6; ++line) {
    EXPECT_EQ(book.CipherLines[1][line], expected[line - 1]) << "line " << line;
    EXPECT_EQ(rig.screen().RowText(6 + 3 * (line - 1), 4, 34), expected[line - 1]);
  }
}

TEST(Encipherment, GivesEachLetterOneCipherLetterAllOverThePageAndTouchesNoOtherPage) {
  Rig rig;
  SystemClock clock;
  MixingGenerator random;
  // A second App on the rig's console, files and printer, but with the real clock and generator.
  // The key can't be foretold here, so the checks below compare the ciphers with the key the App
  // holds.
  App app(Platform{rig.console, rig.files, rig.printer, clock, random});
  ASSERT_TRUE(PrepareStart(app, "STORY"));
  PuzzleBook& book = app.book;
  const std::vector<std::string> solutions = {
      Line34("THE QUICK BROWN FOX"), Line34("JUMPS OVER THE LAZY DOG"),
      Line34("PACK MY BOX"),         Line34("WITH FIVE DOZEN"),
      Line34("LIQUOR JUGS"),         Line34("THE END")};
  for (int line = 1; line <= 6; ++line) book.SolutionLines[1][line] = solutions[line - 1];
  book.CipherLines[2][1] = Line34("KEPT");
  app.edit.CurrentPage = 1;
  CreateCipher(app);
  std::map<char, char> seen;
  for (int line = 1; line <= 6; ++line) {
    const std::string& cipher = book.CipherLines[1][line];
    ASSERT_EQ(cipher.size(), 34u);
    for (int c = 0; c < 34; ++c) {
      const char plain = solutions[line - 1][c];
      if (plain == ' ') {
        EXPECT_EQ(cipher[c], ' ');
        continue;
      }
      // "A" is character 65, so subtracting 64 gives the key's index 1, and "Z" gives 26.
      EXPECT_EQ(std::string(1, cipher[c]), app.edit.CipherKey[plain - 64]);
      // emplace leaves an existing entry alone, so the iterator points to the cipher letter first
      // seen for this letter, and a later different one fails the comparison.
      auto [it, fresh] = seen.emplace(plain, cipher[c]);
      EXPECT_EQ(it->second, cipher[c]) << plain;
    }
  }
  EXPECT_EQ(seen.size(), 26u);
  EXPECT_EQ(book.CipherLines[2][1], Line34("KEPT"));
}

TEST(Encipherment, ABlankPageGivesBlankCiphersAndAKeyAllTheSame) {
  StartedRig rig;
  Script(rig.random, ShiftKeyDraws());
  CreateCipher(rig.app);
  for (int line = 1; line <= 6; ++line) EXPECT_EQ(rig.Cipher(line), Line34(""));
  EXPECT_EQ(KeyOf(rig.app.edit), "BCDEFGHIJKLMNOPQRSTUVWXYZA");
}

TEST(CipherKeyF10, ClearsOnlyTheCurrentPagesEditedFlagAndDrawsTheCipherUnderItsLine) {
  Rig rig;
  Script(rig.random, ShiftKeyDraws());
  rig.PassTitle();
  rig.terminal.TypeText("HELLO");
  rig.terminal.Type(ExtendedKey(scan::PgDn));
  rig.terminal.TypeText("X");
  rig.terminal.Type(ExtendedKey(scan::PgUp));
  rig.terminal.Type(ExtendedKey(scan::Right));
  rig.terminal.Type(ExtendedKey(scan::Down));
  rig.terminal.Type(ExtendedKey(scan::F10));
  ASSERT_TRUE(rig.Run());
  const PuzzleBook& book = rig.app.book;
  EXPECT_FALSE(book.PageEdited[1]);
  EXPECT_TRUE(book.PageEdited[2]);
  EXPECT_EQ(book.CipherLines[1][1], Line34("IFMMP"));
  EXPECT_EQ(book.CipherLines[2][1], Line34(""));
  EXPECT_EQ(rig.screen().RowText(6, 4, 34), Line34("IFMMP"));
  // The edit position is where it was before F10.
  const PcScreen& last = rig.terminal.screensAtWait().back();
  // The first solution line starts at row 5, column 4. Down adds three rows and Right one column,
  // hence row 8, column 5.
  EXPECT_EQ(last.cursorRow(), 8);
  EXPECT_EQ(last.cursorCol(), 5);
  EXPECT_TRUE(last.cursorVisible());
}

TEST(CipherKeyF10, ALineWithTwoHyphensGetsABlankCipherOnScreenAndInTheFile) {
  Rig rig;
  Script(rig.random, ShiftKeyDraws());
  rig.PassTitle();
  rig.terminal.TypeText("WELL--DONE");
  rig.terminal.Type(CharKey(key::Enter));
  rig.terminal.TypeText("A-B-C");
  rig.terminal.Type(ExtendedKey(scan::F10));
  rig.terminal.Type(CharKey(key::Escape));
  ASSERT_FALSE(rig.Run());
  EXPECT_EQ(rig.app.book.CipherLines[1][1], Line34(""));
  EXPECT_EQ(rig.app.book.CipherLines[1][2], Line34("B-C-D"));
  const PcScreen& atEscape = rig.terminal.screensAtWait().back();
  EXPECT_EQ(atEscape.RowText(6, 4, 34), Line34(""));
  EXPECT_EQ(atEscape.RowText(9, 4, 34), Line34("B-C-D"));
  const std::string& file = rig.files.files.at("STORY.DAT");
  // A record is 34 characters and CR LF, 36 bytes, and 150 records come before the ciphers. The
  // first cipher line is at byte 5400, the second at 5436.
  const std::size_t cipherBlock = 150 * 36;
  EXPECT_EQ(file.substr(cipherBlock, 36), Line34("") + "\r\n");
  EXPECT_EQ(file.substr(cipherBlock + 36, 36), Line34("B-C-D") + "\r\n");
  EXPECT_EQ(file.substr(0, 36), Line34("WELL--DONE") + "\r\n");
}

// The largest 64-bit number rounds up to 2^64 as a double, so a plain division by 2^64 would give
// 1.0 and a draw of floor(26 * 1.0) + 1 = 27, past the end of the key.
TEST(UnitInterval, StaysBelowOneSoNoDrawReachesTwentySeven) {
  const double highest = UnitInterval(~std::uint64_t{0});
  EXPECT_LT(highest, 1.0);
  EXPECT_EQ(std::floor(26.0 * highest) + 1, 26.0);
  EXPECT_EQ(UnitInterval(0), 0.0);
  EXPECT_EQ(UnitInterval(std::uint64_t{1} << 63), 0.5);
}

// An abandoned attempt seeds again, perhaps before the clock has moved on. If equal seeds gave
// equal numbers, the new attempt would repeat the same draws and be abandoned at the same place.
TEST(MixingGenerator, ReseedingWithAnUnchangedClockGoesOnToNewNumbers) {
  MixingGenerator random;
  auto draws = [&] {
    random.Seed(36000);
    std::vector<double> numbers;
    numbers.reserve(26);
    for (int i = 0; i < 26; ++i) numbers.push_back(random.Next());
    return numbers;
  };
  const std::vector<double> first = draws();
  const std::vector<double> second = draws();
  EXPECT_NE(first, second);
  for (double x : first) {
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
  }
}

}  // namespace
}  // namespace glimwork::testing
