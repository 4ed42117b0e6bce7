#include "solver/page_solutions.h"

#include <gtest/gtest.h>

#include "solver/duplicate_pages.h"
#include "solver/solver_fixture.h"

namespace glimwork::testing {
namespace {

struct PuzzleCase {
  const char* name;
  std::vector<std::string> lines;
  const char* words;  // the word list
  SolutionVerdict verdict;
  int readings;
  bool allFound;
};

void PrintTo(const PuzzleCase& c, std::ostream* out) {
  *out << c.name;
}

class KnownPuzzle : public ::testing::TestWithParam<PuzzleCase> {};

TEST_P(KnownPuzzle, HasItsKnownReadings) {
  const PuzzleCase& c = GetParam();
  const PuzzleBook book = BookWithPage(c.lines);
  const PageSolutions found = SolvePage(book, 1, WordList::FromText(c.words), {});
  EXPECT_EQ(found.verdict, c.verdict);
  EXPECT_EQ(found.readings, c.readings);
  EXPECT_EQ(found.allReadingsFound, c.allFound);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, KnownPuzzle,
    ::testing::Values(
        // ?AT reads as CAT, BAT or SAT twice over: six readings, four sought.
        PuzzleCase{"ShortAndAmbiguous",
                   {"THE CAT SAT."},
                   "the\ncat\nbat\nhat\nsat\n",
                   SolutionVerdict::Several,
                   4,
                   false},
        PuzzleCase{"PangramRichUnique",
                   {"PACK MY BOX WITH FIVE DOZEN", "LIQUOR JUGS."},
                   "pack\nmy\nbox\nwith\nfive\ndozen\nliquor\njugs\npick\nby\nfox\nhive\n"
                   "dive\nmugs\nhugs\nrugs\nback\nsack\nmix\nfix\n",
                   SolutionVerdict::Unique,
                   1,
                   true},
        // QUICK and JUMPS, FOX and DOG can change places: four readings.
        PuzzleCase{"PangramWithWordsThatChangePlaces",
                   {"THE QUICK BROWN FOX JUMPS OVER", "THE LAZY DOG."},
                   "the\nquick\nbrown\nfox\njumps\nover\nlazy\ndog\nbox\nfog\nlog\ndumps\n"
                   "hazy\nlumps\nquack\nbrawn\nshe\ntho\ncover\nlover\n",
                   SolutionVerdict::Several,
                   4,
                   false},
        PuzzleCase{"WordWithoutCandidates",
                   {"THE CAT SEES."},
                   "the\ncat\n",
                   SolutionVerdict::Undetermined,
                   1,
                   true},
        PuzzleCase{"OneReadingThatIsNotTheSolution",
                   {"THE COT."},
                   "the\ncat\n",
                   SolutionVerdict::Undetermined,
                   1,
                   true},
        PuzzleCase{"PossessiveAndContraction",
                   {"THE CAT'S HAT,", "DON'T!"},
                   "the\ncat\nhat\ndon't\n",
                   SolutionVerdict::Unique,
                   1,
                   true},
        PuzzleCase{
            "HyphenSplitsWords", {"WELL-KNOWN"}, "well\nknown\n", SolutionVerdict::Unique, 1, true},
        PuzzleCase{"AttributionLeftOut",
                   {"THE CAT.", "-- ZQXJ"},
                   "the\ncat\n",
                   SolutionVerdict::Unique,
                   1,
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolvePage, ShowsAlternativesWithTheirDifferingWordsMarked) {
  const PuzzleBook book = BookWithPage({"THE CAT."});
  const PageSolutions found = SolvePage(book, 1, WordList::FromText("the\ncat\nbat\n"), {});
  ASSERT_EQ(found.verdict, SolutionVerdict::Several);
  EXPECT_TRUE(found.solutionIsAReading);
  ASSERT_EQ(found.alternatives.size(), 1u);
  EXPECT_EQ(found.alternatives[0].words, (std::vector<std::string>{"THE", "BAT"}));
  EXPECT_EQ(found.alternatives[0].differs, (std::vector<bool>{false, true}));
}

TEST(SolvePage, NamesTheWordsWithoutCandidatesAndChecksTheRest) {
  const PuzzleBook book = BookWithPage({"THE CAT SEES", "A BAT."});
  const PageSolutions found = SolvePage(book, 1, WordList::FromText("the\ncat\nbat\na\n"), {});
  EXPECT_EQ(found.verdict, SolutionVerdict::Undetermined);
  ASSERT_EQ(found.withoutCandidates.size(), 1u);
  EXPECT_EQ(found.withoutCandidates[0].plain, "SEES");
  EXPECT_EQ(found.withoutCandidates[0].cipher, "TFFT");
  EXPECT_EQ(found.withoutCandidates[0].line, 1);
  EXPECT_EQ(found.withoutCandidates[0].column, 9);
  // CAT and BAT cannot change places: C would stand for itself.
  EXPECT_EQ(found.readings, 1);
}

struct HintCase {
  const char* name;
  std::vector<std::string> lines;
  const char* words;
  std::vector<Hint> hints;
};

void PrintTo(const HintCase& c, std::ostream* out) {
  *out << c.name;
}

class MinimalHint : public ::testing::TestWithParam<HintCase> {};

TEST_P(MinimalHint, IsTheFewestLettersThatLeaveOneReading) {
  const HintCase& c = GetParam();
  const PuzzleBook book = BookWithPage(c.lines);
  const WordList list = WordList::FromText(c.words);
  const PageSolutions found = SolvePage(book, 1, list, {});
  ASSERT_EQ(found.verdict, SolutionVerdict::Several);
  ASSERT_TRUE(found.hints);
  EXPECT_EQ(*found.hints, c.hints);

  // Given away, the hint leaves the page unique; one letter fewer does not.
  LetterMap givens{};
  for (const Hint& hint : *found.hints) givens[hint.cipher - 'A'] = hint.plain;
  std::vector<std::string> distinct;
  for (const PageWord& word : WordsOfPage(book, 1)) distinct.push_back(word.cipher);
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  const CipherPuzzle puzzle = PuzzleOf(distinct, list);
  EXPECT_EQ(SearchReadings(puzzle, givens, {2, 100000}).readings.size(), 1u);
  for (const Hint& left : *found.hints) {
    LetterMap fewer = givens;
    fewer[left.cipher - 'A'] = 0;
    EXPECT_GT(SearchReadings(puzzle, fewer, {2, 100000}).readings.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, MinimalHint,
    ::testing::Values(
        // The key gives each letter the next: C is D in the cipher.
        HintCase{"OneLetter", {"THE CAT."}, "the\ncat\nbat\n", {{'D', 'C'}}},
        // CAT and SAT may be any two of CAT, BAT, SAT: both first letters.
        HintCase{"TwoLetters", {"THE CAT SAT."}, "the\ncat\nbat\nsat\n", {{'D', 'C'}, {'T', 'S'}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolvePage, GivesUpAtTheBudgetAndSaysSo) {
  const PuzzleBook book = BookWithPage({"THE CAT SAT."});
  const PageSolutions found =
      SolvePage(book, 1, WordList::FromText("the\ncat\nbat\nhat\nsat\nrat\n"), {0});
  EXPECT_EQ(found.verdict, SolutionVerdict::LimitReached);
}

struct DifficultyCase {
  const char* name;
  DifficultyMeasures measures;
  int level;
};

void PrintTo(const DifficultyCase& c, std::ostream* out) {
  *out << c.name;
}

class Difficulty : public ::testing::TestWithParam<DifficultyCase> {};

TEST_P(Difficulty, FollowsThePoints) {
  EXPECT_EQ(DifficultyLevel(GetParam().measures), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Measures, Difficulty,
                         ::testing::Values(
                             // letters, distinct, words, entry words, guesses
                             DifficultyCase{"LongRepetitiveNoGuess", {120, 20, 30, 15, 0}, 1},
                             DifficultyCase{
                                 "MiddlingEverything", {60, 20, 12, 3, 2}, 3},  // 1 + 1 + 1 + 1
                             DifficultyCase{"ShortRareWordsManyGuesses", {30, 20, 5, 0, 50}, 5},
                             DifficultyCase{"LengthAloneAtTheEdges", {50, 10, 10, 10, 0}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SolvePage, MeasuresLettersWordsAndEntryWords) {
  const PuzzleBook book = BookWithPage({"THAT IS A LITTLE", "QUESTION."});
  const PageSolutions found =
      SolvePage(book, 1, WordList::FromText("that\nis\na\nlittle\nquestion\n"), {});
  EXPECT_EQ(found.measures.letters, 21);
  EXPECT_EQ(found.measures.words, 5);
  EXPECT_EQ(found.measures.entryWords, 4);  // THAT, IS, A, LITTLE
  EXPECT_EQ(found.measures.distinctLetters, 11);
}

// Whatever else reads, the page's own text is among the readings when all
// its words are listed: the search never prunes it.
TEST(SolvePage, FindsEachSayingWhenAllItsWordsAreListed) {
  std::string words;
  for (const std::string& saying : Sayings()) {
    for (char c : saying) {
      const bool inWord = (c >= 'A' && c <= 'Z') || c == '\'';
      words += inWord ? static_cast<char>(std::tolower(c)) : '\n';
    }
    words += '\n';
  }
  const WordList list = WordList::FromText(words);
  const PuzzleBook book = SayingsBook();
  for (int page = 1; page <= kPages; ++page) {
    const PageSolutions found = SolvePage(book, page, list, {});
    EXPECT_TRUE(found.solutionIsAReading) << Sayings()[page - 1];
    ASSERT_TRUE(found.verdict == SolutionVerdict::Unique ||
                found.verdict == SolutionVerdict::Several)
        << Sayings()[page - 1];
    // The readings other than the text are the alternatives: so the text was
    // found among them.
    if (found.allReadingsFound) {
      EXPECT_EQ(static_cast<int>(found.alternatives.size()), found.readings - 1)
          << Sayings()[page - 1];
    }
  }
}

TEST(DuplicatePages, FindsTheSameTextWrappedOtherwise) {
  PuzzleBook book = BookWithPage({"A STITCH IN TIME"});
  book.SolutionLines[4][1] = "A STITCH                          ";
  book.SolutionLines[4][2] = "IN TIME                           ";
  book.SolutionLines[7][1] = "A STITCH IN TIME SAVES NINE       ";
  const auto duplicates = DuplicatePages(book);
  EXPECT_EQ(duplicates[1], std::vector<int>{4});
  EXPECT_EQ(duplicates[4], std::vector<int>{1});
  EXPECT_TRUE(duplicates[7].empty());
  EXPECT_TRUE(duplicates[2].empty());  // empty pages are nobody's duplicate
}

}  // namespace
}  // namespace glimwork::testing
