#include "solver/page_solutions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "solver/book_check.h"
#include "solver/duplicate_pages.h"
#include "solver/ranked_readings.h"
#include "solver/reading_search.h"
#include "solver/solver_fixture.h"
#include "support/cipher_puzzles.h"

namespace glimwork::testing {
namespace {

PageSolutions Solve(const PuzzleBook& book, const WordList& list, SolveOptions options = {}) {
  return SolvePage(book, 1, list, EnglishModel(), options);
}

struct PuzzleCase {
  const char* name;
  std::vector<std::string> lines;
  const char* words;  // the word list
  SolutionVerdict verdict;
};

void PrintTo(const PuzzleCase& c, std::ostream* out) {
  *out << c.name;
}

class KnownPuzzle : public ::testing::TestWithParam<PuzzleCase> {};

TEST_P(KnownPuzzle, HasItsKnownVerdict) {
  const PuzzleCase& c = GetParam();
  const PageSolutions found = Solve(BookWithPage(c.lines), WordList::FromText(c.words));
  EXPECT_EQ(found.verdict, c.verdict);
  EXPECT_FALSE(found.limitReached);
  if (c.verdict == SolutionVerdict::Unique) {
    EXPECT_FALSE(found.runnerUp);
    EXPECT_EQ(found.rank, 1);
  }
  if (c.verdict == SolutionVerdict::Clear) {
    ASSERT_TRUE(found.runnerUp);
    EXPECT_GE(found.runnerUp->ratio, kDefaultMargin);
    EXPECT_EQ(found.rank, 1);
  }
  if (c.verdict == SolutionVerdict::Ambiguous) {
    ASSERT_TRUE(found.runnerUp);
    EXPECT_LT(found.runnerUp->ratio, kDefaultMargin);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, KnownPuzzle,
    ::testing::Values(
        PuzzleCase{"PangramRichUnique",
                   {"PACK MY BOX WITH FIVE DOZEN", "LIQUOR JUGS."},
                   "pack\nmy\nbox\nwith\nfive\ndozen\nliquor\njugs\npick\nby\nfox\nhive\n"
                   "dive\nmugs\nhugs\nrugs\nback\nsack\nmix\nfix\n",
                   SolutionVerdict::Unique},
        // SALES for SAVES: about 15 times less likely.
        PuzzleCase{"StitchInTimeIsClear",
                   {"A STITCH IN TIME SAVES NINE."},
                   "a\nstitch\nin\ntime\nsaves\nsales\nnine\n",
                   SolutionVerdict::Clear},
        // The form against the worm: about 250 times.
        PuzzleCase{"EarlyBirdIsClear",
                   {"THE EARLY BIRD CATCHES THE WORM."},
                   "the\nearly\nbird\ncatches\nworm\nform\n",
                   SolutionVerdict::Clear},
        // HAT and CAT are much alike to the model.
        PuzzleCase{"DogBitTheManIsAmbiguous",
                   {"THE DOG BIT THE MAN."},
                   "the\ndog\nbit\nman\ncan\nfan\npan\nbut\nhit\nsit\n",
                   SolutionVerdict::Ambiguous},
        PuzzleCase{"WordWithoutCandidates",
                   {"THE CAT SEES."},
                   "the\ncat\n",
                   SolutionVerdict::Undetermined},
        PuzzleCase{"OneReadingThatIsNotTheSolution",
                   {"THE COT."},
                   "the\ncat\n",
                   SolutionVerdict::Undetermined},
        PuzzleCase{"PossessiveAndContraction",
                   {"THE CAT'S HAT,", "DON'T!"},
                   "the\ncat\nhat\ndon't\n",
                   SolutionVerdict::Unique},
        PuzzleCase{"HyphenSplitsWords", {"WELL-KNOWN"}, "well\nknown\n", SolutionVerdict::Unique},
        PuzzleCase{
            "AttributionLeftOut", {"THE CAT.", "-- ZQXJ"}, "the\ncat\n", SolutionVerdict::Unique}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolvePage, RanksByTheModelWithTheRatiosOfEnglish) {
  const PageSolutions stitch =
      Solve(BookWithPage({"A STITCH IN TIME SAVES NINE."}),
            WordList::FromText("a\nstitch\nin\ntime\nsaves\nsales\nnine\n"));
  ASSERT_TRUE(stitch.runnerUp);
  EXPECT_NEAR(stitch.runnerUp->ratio, 15, 3);
  EXPECT_EQ(stitch.runnerUp->reading.words[4], "SALES");
  EXPECT_EQ(stitch.runnerUp->reading.differs,
            (std::vector<bool>{false, false, false, false, true, false}));
  const PageSolutions worm = Solve(BookWithPage({"THE EARLY BIRD CATCHES THE WORM."}),
                                   WordList::FromText("the\nearly\nbird\ncatches\nworm\nform\n"));
  ASSERT_TRUE(worm.runnerUp);
  EXPECT_NEAR(worm.runnerUp->ratio, 250, 50);
}

TEST(SolvePage, TheMarginDecidesBetweenClearAndAmbiguous) {
  const PuzzleBook book = BookWithPage({"A STITCH IN TIME SAVES NINE."});
  const WordList list = WordList::FromText("a\nstitch\nin\ntime\nsaves\nsales\nnine\n");
  SolveOptions options;
  options.margin = 100;
  const PageSolutions strict = Solve(book, list, options);
  EXPECT_EQ(strict.verdict, SolutionVerdict::Ambiguous);
  // One letter, the cipher of V, rules SALES out.
  ASSERT_TRUE(strict.clues);
  ASSERT_EQ(strict.clues->size(), 1u);
  EXPECT_EQ((*strict.clues)[0].plain, 'V');
  options.margin = 2;
  EXPECT_EQ(Solve(book, list, options).verdict, SolutionVerdict::Clear);
}

TEST(SolvePage, AClearOrUniquePageNeedsNoClue) {
  const PageSolutions clear = Solve(BookWithPage({"THE EARLY BIRD CATCHES THE WORM."}),
                                    WordList::FromText("the\nearly\nbird\ncatches\nworm\nform\n"));
  ASSERT_TRUE(clear.clues);
  EXPECT_TRUE(clear.clues->empty());
}

TEST(SolvePage, NamesTheWordsWithoutCandidatesAndChecksTheRest) {
  const PuzzleBook book = BookWithPage({"THE CAT SEES", "A BAT."});
  const PageSolutions found = Solve(book, WordList::FromText("the\ncat\nbat\na\n"));
  EXPECT_EQ(found.verdict, SolutionVerdict::Undetermined);
  ASSERT_EQ(found.withoutCandidates.size(), 1u);
  EXPECT_EQ(found.withoutCandidates[0].plain, "SEES");
  EXPECT_EQ(found.withoutCandidates[0].cipher, "TFFT");
  EXPECT_EQ(found.withoutCandidates[0].line, 1);
  EXPECT_EQ(found.withoutCandidates[0].column, 9);
  // CAT and BAT cannot change places: C would stand for itself.
  EXPECT_EQ(found.readings, 1);
}

TEST(SolvePage, GivesUpAtTheBudgetAndSaysSo) {
  const PuzzleBook book = BookWithPage({"THE CAT SAT ON THE MAT."});
  SolveOptions options;
  options.budget = 1;
  const PageSolutions found =
      Solve(book, WordList::FromText("the\ncat\nbat\nhat\nsat\nrat\non\nmat\nin\nan\n"), options);
  EXPECT_TRUE(found.limitReached);
  EXPECT_NE(found.verdict, SolutionVerdict::Unique);
  EXPECT_NE(found.verdict, SolutionVerdict::Clear);
}

// Page 1 of the book enumerated and every reading scored as the ranked
// search scores it: the text's score, the best other and how many beat it.
struct Enumerated {
  std::size_t readings = 0;
  double textScore = 0;
  double best = kNoScore;
  int above = 0;
};

Enumerated EnumerateAndScore(const PuzzleBook& book, const WordList& list) {
  const std::vector<PageWord> words = WordsOfPage(book, 1);
  std::vector<std::string> distinct;
  for (const PageWord& word : words) {
    if (std::find(distinct.begin(), distinct.end(), word.cipher) == distinct.end()) {
      distinct.push_back(word.cipher);
    }
  }
  CipherPuzzle puzzle = PuzzleOf(distinct, list);
  std::vector<std::size_t> order;
  order.reserve(words.size());
  for (const PageWord& word : words) {
    order.push_back(std::find(distinct.begin(), distinct.end(), word.cipher) - distinct.begin());
  }
  const ReadingScorer scorer(puzzle, order, EnglishModel());
  const SearchResult all =
      SearchReadings(puzzle, LetterMap{}, {.maxReadings = 1 << 30, .budget = 1 << 30});
  EXPECT_TRUE(all.complete);
  LetterMap textMap{};
  for (const PageWord& word : words) {
    for (std::size_t i = 0; i < word.cipher.size(); ++i) {
      textMap[word.cipher[i] - 'A'] = word.plain[i];
    }
  }
  Enumerated result;
  result.readings = all.readings.size();
  result.textScore = scorer.ScoreOfMap(textMap);
  for (const std::vector<std::uint32_t>& reading : all.readings) {
    if (MapOfReading(puzzle, reading) == textMap) continue;
    const double score = scorer.Score(reading);
    result.best = std::max(result.best, score);
    if (score > result.textScore) ++result.above;
  }
  return result;
}

// The kinds of page a round of random puzzles met.
struct PagesMet {
  int ambiguous = 0, clear = 0, unique = 0;
};

// The ranked search against the plain one: every reading enumerated and
// scored the same way, on short random puzzles of up to `mostWords` words
// over the vocabulary.
PagesMet ExpectAgreesWithEnumerating(const std::vector<std::string>& vocabulary, int rounds,
                                     int mostWords, unsigned seed) {
  std::string listText;
  for (const std::string& word : vocabulary) listText += word + "\n";
  const WordList list = WordList::FromText(listText);
  std::mt19937 random(seed);
  PagesMet met;
  for (int round = 0; round < rounds; ++round) {
    std::string text;
    const int length = 1 + static_cast<int>(random() % mostWords);
    for (int w = 0; w < length; ++w) {
      std::string word = vocabulary[random() % vocabulary.size()];
      for (char& c : word) c = static_cast<char>(c - 'a' + 'A');
      text += (w ? " " : "") + word;
    }
    const PuzzleBook book = BookWithPage({text}, ShiftedKey(1 + static_cast<int>(random() % 25)));
    const PageSolutions ranked = Solve(book, list);
    EXPECT_FALSE(ranked.limitReached) << text;
    if (ranked.limitReached) continue;

    const Enumerated all = EnumerateAndScore(book, list);
    const double textScore = all.textScore, best = all.best;
    const int above = all.above;
    if (all.readings == 1) {
      EXPECT_EQ(ranked.verdict, SolutionVerdict::Unique) << text;
      ++met.unique;
      continue;
    }
    EXPECT_TRUE(ranked.runnerUp) << text;
    if (!ranked.runnerUp) continue;
    EXPECT_NEAR(std::log(ranked.runnerUp->ratio), textScore - best, 1e-6) << text;
    if (above < kMostAboveCounted) {
      EXPECT_EQ(ranked.rank, 1 + above) << text;
      EXPECT_TRUE(ranked.rankExact) << text;
    } else {
      // Counted so far and no further.
      EXPECT_GT(ranked.rank, kMostAboveCounted) << text;
      EXPECT_LE(ranked.rank, 1 + above) << text;
      EXPECT_FALSE(ranked.rankExact) << text;
    }
    const bool withinMargin = textScore - best < std::log(kDefaultMargin);
    EXPECT_EQ(ranked.verdict, withinMargin ? SolutionVerdict::Ambiguous : SolutionVerdict::Clear)
        << text;
    ++(withinMargin ? met.ambiguous : met.clear);
  }
  return met;
}

TEST(RankReadings, AgreesWithEnumeratingEveryReading) {
  const std::vector<std::string> vocabulary = {
      "the",   "cat",  "sat",     "on",     "mat",   "a",     "dog",    "bit",    "man",
      "can",   "ran",  "hat",     "is",     "in",    "it",    "at",     "an",     "not",
      "but",   "hot",  "pot",     "top",    "tan",   "tin",   "son",    "sun",    "run",
      "fun",   "was",  "saw",     "war",    "raw",   "no",    "so",     "to",     "do",
      "early", "bird", "worm",    "form",   "saves", "sales", "stitch", "little", "question",
      "nine",  "time", "catches", "people", "should"};
  const PagesMet met = ExpectAgreesWithEnumerating(vocabulary, 60, 4, 19);
  // The rounds met every kind of page.
  EXPECT_GT(met.ambiguous, 0);
  EXPECT_GT(met.clear, 0);
  EXPECT_GT(met.unique, 0);
}

// Words of one pattern by the dozen: many readings, most of them cut by the
// floors below the text, and the search must still miss nothing.
TEST(RankReadings, AgreesWithEnumeratingWhenWordsHaveManyCandidates) {
  const std::vector<std::string> vocabulary = {
      "the",  "and",  "for",  "are",  "but",  "not",  "you",  "any",  "can",  "her",  "was",
      "one",  "our",  "out",  "day",  "get",  "has",  "him",  "his",  "how",  "man",  "new",
      "now",  "old",  "two",  "way",  "who",  "boy",  "did",  "its",  "let",  "put",  "say",
      "she",  "use",  "dog",  "cat",  "that", "with", "have", "this", "your", "from", "they",
      "know", "want", "much", "some", "time", "when", "come", "here", "just", "like", "long",
      "make", "many", "more", "only", "over", "such", "take", "than", "them", "what", "word",
      "work", "year", "back", "give", "most"};
  const PagesMet met = ExpectAgreesWithEnumerating(vocabulary, 40, 3, 23);
  EXPECT_GT(met.ambiguous + met.clear, 10);
}

// The words of a list of many candidates for each of the pangram's words.
constexpr const char* kPangramRichList =
    "the\nfox\ndog\ngod\nfog\nhot\nwhy\ntug\nfix\nand\nfor\nare\nbut\nnot\nyou\nany\n"
    "can\nher\nwas\none\nour\nout\nday\nget\nhas\nhim\nhis\nhow\nman\nnew\nnow\nold\n"
    "two\nway\nwho\nboy\ndid\nits\nsay\nshe\nuse\ncat\nsky\njam\nwax\nzip\n"
    "over\nlazy\never\nhazy\nzany\nlazo\nthat\nwith\nhave\nthis\nyour\nfrom\nthey\n"
    "know\nwant\nmuch\nsome\ntime\nwhen\ncome\nhere\njust\nlike\nlong\nmake\nmany\n"
    "more\nonly\nsuch\ntake\nthan\nthem\nwhat\nword\nwork\nyear\nback\ngive\nmost\n"
    "quick\nbrown\njumps\nquack\nbrawn\njumbo\nlumps\nbumps\nquirk\nabout\nother\n"
    "which\ntheir\nfirst\nwould\ncould\nwrite\nwhere\nafter\nthing\nthink\nthree\n"
    "world\ngreat\nmight\nthose\nwhile\n";

// Ranks the pangram under keys that give it different candidates, against
// enumerating every reading; how many keys left it a rival.
int ExpectPangramAgreesWithEnumerating(const WordList& list, const std::vector<int>& shifts) {
  int withRival = 0;
  for (int shift : shifts) {
    const PuzzleBook book =
        BookWithPage({"THE QUICK BROWN FOX JUMPS OVER", "THE LAZY DOG."}, ShiftedKey(shift));
    const PageSolutions ranked = Solve(book, list);
    EXPECT_FALSE(ranked.limitReached) << shift;
    const Enumerated all = EnumerateAndScore(book, list);
    if (all.readings == 1) {
      EXPECT_EQ(ranked.verdict, SolutionVerdict::Unique) << shift;
      continue;
    }
    ++withRival;
    EXPECT_TRUE(ranked.runnerUp) << shift;
    if (!ranked.runnerUp) continue;
    EXPECT_NEAR(std::log(ranked.runnerUp->ratio), all.textScore - all.best, 1e-6) << shift;
    EXPECT_EQ(ranked.rank, 1 + all.above) << shift;
    EXPECT_TRUE(ranked.rankExact) << shift;
  }
  return withRival;
}

// The puzzle of page 1's distinct cipher words, and the place of each word
// of the page among them, as the check scores a page.
struct ScoredPuzzle {
  std::vector<PageWord> words;
  CipherPuzzle puzzle;
  std::vector<std::size_t> order;
};

ScoredPuzzle ScoredPuzzleOf(const PuzzleBook& book, const WordList& list) {
  const std::vector<PageWord> words = WordsOfPage(book, 1);
  std::vector<std::string> distinct;
  for (const PageWord& word : words) {
    if (std::find(distinct.begin(), distinct.end(), word.cipher) == distinct.end()) {
      distinct.push_back(word.cipher);
    }
  }
  ScoredPuzzle scored{words, PuzzleOf(distinct, list), {}};
  scored.order.reserve(words.size());
  for (const PageWord& word : words) {
    scored.order.push_back(static_cast<std::size_t>(
        std::find(distinct.begin(), distinct.end(), word.cipher) - distinct.begin()));
  }
  return scored;
}

// Whether a candidate for every word reads the letters one to one: a
// reading, which the scorer's bound must hold.
bool ReadsOneToOne(const CipherPuzzle& puzzle, const std::vector<std::uint32_t>& reading) {
  std::vector<const CipherPuzzle::Word*> words;
  for (const CipherPuzzle::Word& word : puzzle.words) words.push_back(&word);
  return testing::ReadsOneToOne(words, std::vector<std::size_t>(reading.begin(), reading.end()));
}

// At every branch of a search, the scorer's bound is at least the score of
// every reading its open candidates allow, the best of them found by
// trying them all where they are few: places bounded by the most the model
// gives their words must bound what the words get in place.
TEST(ReadingScorer, BoundsEveryReadingLeftOpen) {
  const std::string fewLetters =
      "the\nand\nfor\nare\nbut\nnot\nyou\nany\ncan\nher\nwas\none\nour\nout\nday\n"
      "get\nhas\nhim\nhis\nhow\nman\nnew\nnow\nold\ntwo\nway\nwho\nboy\ndid\nits\n"
      "dog\ncat\nthat\nwith\nhave\nthis\nyour\nfrom\nthey\nknow\nwant\nmuch\nsome\n";
  // Pages that hold every letter bound their open places by the most the
  // model gives; the others count them as certain.
  // A page asked for many bounds before (`asked`) takes them along the
  // page too, as a long search would.
  const struct {
    const char* text;
    const char* list;
    int shift;
    std::int64_t asked;
  } pages[] = {{"THE DOG WAS OLD", fewLetters.c_str(), 5, 0},
               {"NOW THE BOY HAS THAT CAT", fewLetters.c_str(), 5, 0},
               {"HOW DID YOU KNOW", fewLetters.c_str(), 5, 0},
               {"THE DOG", fewLetters.c_str(), 5, 0},
               {"THE QUICK BROWN FOX JUMPS OVER|THE LAZY DOG", kPangramRichList, 1, 0},
               {"THE QUICK BROWN FOX JUMPS OVER|THE LAZY DOG", kPangramRichList, 4, 0},
               {"THE QUICK BROWN FOX JUMPS OVER|THE LAZY DOG", kPangramRichList, 9, 0},
               {"THE QUICK BROWN FOX JUMPS OVER|THE LAZY", kPangramRichList, 3,
                ReadingScorer::kPlainBounds},
               {"NOW THE BOY HAS THAT CAT", fewLetters.c_str(), 5, ReadingScorer::kPlainBounds}};
  int checked = 0, tight = 0, alongPage = 0;
  for (const auto& page : pages) {
    const std::string text = page.text;
    const WordList list = WordList::FromText(page.list);
    // A page's lines are parted by "|".
    std::vector<std::string> lines{""};
    for (char c : text) {
      if (c == '|') {
        lines.emplace_back();
      } else {
        lines.back() += c;
      }
    }
    const PuzzleBook book = BookWithPage(lines, ShiftedKey(page.shift));
    ScoredPuzzle scored = ScoredPuzzleOf(book, list);
    CipherPuzzle& puzzle = scored.puzzle;
    const ReadingScorer scorer(puzzle, scored.order, EnglishModel());
    {
      std::vector<std::vector<std::uint32_t>> all(puzzle.words.size());
      std::vector<std::uint32_t> count;
      for (std::size_t w = 0; w < puzzle.words.size(); ++w) {
        for (std::uint32_t k = 0; k < puzzle.words[w].count(); ++k) all[w].push_back(k);
        count.push_back(static_cast<std::uint32_t>(all[w].size()));
      }
      for (std::int64_t n = 0; n < page.asked; ++n) scorer.Bound(OpenCandidates(all, count));
    }
    SearchLimits limits;
    limits.maxReadings = 1 << 30;
    limits.budget = 1 << 30;
    limits.keepBranch = [&](const OpenCandidates& open) {
      std::size_t product = 1;
      for (std::size_t w = 0; w < open.words(); ++w) product *= open.of(w).size();
      if (product > 3000) return true;
      std::vector<std::uint32_t> reading(open.words());
      // Each reading as the place of its candidate among each word's open
      // ones, and its score.
      std::vector<std::pair<std::vector<std::size_t>, double>> readings;
      double best = kNoScore;
      for (std::size_t n = 0; n < product; ++n) {
        std::size_t rest = n;
        std::vector<std::size_t> at(open.words());
        for (std::size_t w = 0; w < open.words(); ++w) {
          at[w] = rest % open.of(w).size();
          reading[w] = open.of(w)[at[w]];
          rest /= open.of(w).size();
        }
        if (!ReadsOneToOne(puzzle, reading)) continue;
        readings.emplace_back(std::move(at), scorer.Score(reading));
        best = std::max(best, readings.back().second);
      }
      // Kept above a little less than the best, the bound moves its letter
      // prices on.
      const double bound = scorer.Bound(open, best - 5);
      EXPECT_GE(bound + 1e-9, best) << text;
      // Likewise the best through each candidate, where the bound is taken
      // along the page.
      std::vector<std::vector<double>> through;
      if (scorer.ThroughEach(open, through)) {
        ++alongPage;

        for (const auto& [at, score] : readings) {
          for (std::size_t w = 0; w < at.size(); ++w) {
            EXPECT_GE(through[w][at[w]] + 1e-9, score) << text << " word " << w;
          }
        }
      }
      ++checked;
      tight += bound - best < 1;
      return true;
    };
    SearchReadings(puzzle, LetterMap{}, limits);
  }
  EXPECT_GT(checked, 100);
  EXPECT_GT(alongPage, 10);
  // The bound is close at some branches, or the test could not tell a bound
  // too low.
  EXPECT_GT(tight, 10);
}

// The pangram settled on its text but for one word, left with all its
// candidates (or the first dozen): the bound must hold every one of them
// that reads the letters one to one in place, and come within a few times
// the likelihood for some.
TEST(ReadingScorer, BoundsAPangramWithOneWordOpen) {
  const WordList list = WordList::FromText(kPangramRichList);
  double closest = 1e9;
  int checked = 0;
  for (int shift : {1, 4, 9, 14}) {
    const PuzzleBook book =
        BookWithPage({"THE QUICK BROWN FOX JUMPS OVER", "THE LAZY DOG."}, ShiftedKey(shift));
    ScoredPuzzle scored = ScoredPuzzleOf(book, list);
    CipherPuzzle& puzzle = scored.puzzle;
    const ReadingScorer scorer(puzzle, scored.order, EnglishModel());
    // The text's candidate for each word.
    std::vector<std::uint32_t> text(puzzle.words.size());
    for (std::size_t w = 0; w < puzzle.words.size(); ++w) {
      const std::vector<std::size_t>& order = scored.order;
      const PageWord& word = scored.words[std::find(order.begin(), order.end(), w) - order.begin()];
      for (std::uint32_t k = 0; k < puzzle.words[w].count(); ++k) {
        if (puzzle.words[w].candidate(k) == word.plain) text[w] = k;
      }
    }
    for (std::size_t open = 0; open < puzzle.words.size(); ++open) {
      for (std::uint32_t most : {12u, 1u << 30}) {
        std::vector<std::vector<std::uint32_t>> alive(puzzle.words.size());
        std::vector<std::uint32_t> count(puzzle.words.size(), 1);
        for (std::size_t w = 0; w < puzzle.words.size(); ++w) alive[w] = {text[w]};
        alive[open].clear();
        for (std::uint32_t k = 0; k < puzzle.words[open].count() && k < most; ++k) {
          alive[open].push_back(k);
        }
        count[open] = static_cast<std::uint32_t>(alive[open].size());
        double best = kNoScore;
        std::vector<std::uint32_t> reading = text;
        for (std::uint32_t k : alive[open]) {
          reading[open] = k;
          if (ReadsOneToOne(puzzle, reading)) best = std::max(best, scorer.Score(reading));
        }
        const double bound = scorer.Bound(OpenCandidates(alive, count), best);
        EXPECT_GE(bound + 1e-9, best) << shift << " " << puzzle.words[open].cipher;
        closest = std::min(closest, bound - best);
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 40);
  EXPECT_LT(closest, 3);
}

// A page that holds every letter is ranked in one pass that places
// letters: the same best reading and rank as enumerating them all, under
// keys that give the pangram different candidates. The list holds the
// pangram's words and others that swap its letters about.
TEST(RankReadings, AgreesWithEnumeratingOnAPangram) {
  const WordList list = WordList::FromText(
      "the\nquick\nbrown\nfox\njumps\nover\nlazy\ndog\ngod\nquack\nbrawn\nfix\njumbo\n"
      "ever\nhazy\nfog\nwhy\nhot\nlumps\nbumps\nquirk\nbrown\nlazo\nzany\ntug\n");
  EXPECT_GT(ExpectPangramAgreesWithEnumerating(list, {1, 3, 7, 12, 19, 25}), 0);
}

// Likewise over a list that gives each word dozens of candidates: places
// whose words are still open count the most the model gives them, and the
// search must still miss nothing.
TEST(RankReadings, AgreesWithEnumeratingOnAPangramOfManyCandidates) {
  const WordList list = WordList::FromText(kPangramRichList);
  EXPECT_GT(ExpectPangramAgreesWithEnumerating(list, {1, 2, 4, 6, 9, 13, 17, 22}), 0);
}

// The clues found make the page clear; a letter fewer does not.
TEST(FindClues, AreTheFewestLettersThatSettleThePage) {
  const PuzzleBook book = BookWithPage({"THE DOG BIT THE MAN."});
  const WordList list = WordList::FromText("the\ndog\nbit\nman\ncan\nfan\npan\nbut\nhit\nsit\n");
  const PageSolutions found = Solve(book, list);
  ASSERT_EQ(found.verdict, SolutionVerdict::Ambiguous);
  ASSERT_TRUE(found.clues);
  ASSERT_FALSE(found.clues->empty());
  const auto verdictWith = [&](const std::vector<Hint>& clues) {
    // Giving a letter away is writing it into the cipher's own place: the
    // word list then holds only readings that keep it.
    std::vector<std::string> distinct;
    const std::vector<PageWord> words = WordsOfPage(book, 1);
    for (const PageWord& word : words) {
      if (std::find(distinct.begin(), distinct.end(), word.cipher) == distinct.end()) {
        distinct.push_back(word.cipher);
      }
    }
    CipherPuzzle puzzle = PuzzleOf(distinct, list);
    std::vector<std::size_t> order;
    order.reserve(words.size());
    for (const PageWord& word : words) {
      order.push_back(std::find(distinct.begin(), distinct.end(), word.cipher) - distinct.begin());
    }
    const ReadingScorer scorer(puzzle, order, EnglishModel());
    LetterMap text{}, givens{};
    for (const PageWord& word : words) {
      for (std::size_t i = 0; i < word.cipher.size(); ++i)
        text[word.cipher[i] - 'A'] = word.plain[i];
    }
    for (const Hint& clue : clues) givens[clue.cipher - 'A'] = clue.plain;
    const double textScore = scorer.ScoreOfMap(text);
    const RankedReadings ranked =
        RankReadings(puzzle, scorer, text, textScore, std::log(kDefaultMargin), givens, 1 << 30);
    return !ranked.best || ranked.bestScore <= textScore - std::log(kDefaultMargin);
  };
  EXPECT_TRUE(verdictWith(*found.clues));
  for (std::size_t left = 0; left < found.clues->size(); ++left) {
    std::vector<Hint> fewer = *found.clues;
    fewer.erase(fewer.begin() + static_cast<long>(left));
    EXPECT_FALSE(verdictWith(fewer));
  }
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

INSTANTIATE_TEST_SUITE_P(
    Measures, Difficulty,
    ::testing::Values(
        // letters, distinct, words, entry words, guesses, one-letter words,
        // candidates per word, letter distance, log10 of the runner-up's ratio
        DifficultyCase{
            "LongRepetitiveCommonLettersNoRival", {120, 20, 30, 15, 0, 0, 10, 0.2, 99}, 1},
        // 1 + 1 + 1 + 1 + 1 + 1 points
        DifficultyCase{"MiddlingEverything", {60, 20, 12, 3, 2, 0, 100, 1.5, 3}, 4},
        DifficultyCase{"AOneLetterWordTakesAPointOff", {60, 20, 12, 3, 2, 1, 100, 1.5, 3}, 3},
        DifficultyCase{"MiddlingButCommonLetters", {60, 20, 12, 3, 2, 0, 100, 0.5, 3}, 3},
        DifficultyCase{"ACloserRivalAddsAPoint", {60, 20, 12, 3, 2, 0, 100, 0.5, 1.5}, 4},
        DifficultyCase{"ShortRareWordsCloseRival", {30, 20, 5, 0, 50, 0, 500, 2.5, 1}, 5},
        // The pangram: every letter once or twice, each word a pattern of
        // thousands, frequencies unlike English.
        DifficultyCase{"PangramIsHard", {35, 26, 9, 4, 0, 0, 1500, 3.5, 1.3}, 5},
        DifficultyCase{"LengthAloneAtTheEdges", {50, 10, 10, 10, 0, 0, 1, 0, 99}, 1},
        // With one point from the frequencies, the length's point decides.
        DifficultyCase{"NinetyLettersAddNoPoint", {90, 20, 10, 10, 0, 0, 1, 1.5, 99}, 1},
        DifficultyCase{"EightyNineLettersAddOne", {89, 20, 10, 10, 0, 0, 1, 1.5, 99}, 2},
        DifficultyCase{"FrequenciesAloneAtTheEdge", {100, 20, 10, 10, 0, 0, 1, 1.99, 99}, 1},
        DifficultyCase{"FarFrequenciesAlone", {100, 20, 10, 10, 0, 0, 1, 2, 99}, 2},
        DifficultyCase{"RivalAndCandidatesAtTheirEdges", {100, 20, 10, 10, 0, 0, 300, 1, 1.99}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolvePage, MeasuresLettersWordsAndEntryWords) {
  const PuzzleBook book = BookWithPage({"THAT IS A LITTLE", "QUESTION."});
  const PageSolutions found = Solve(book, WordList::FromText("that\nis\na\nlittle\nquestion\n"));
  EXPECT_EQ(found.measures.letters, 21);
  EXPECT_EQ(found.measures.words, 5);
  EXPECT_EQ(found.measures.entryWords, 4);  // THAT, IS, A, LITTLE
  EXPECT_EQ(found.measures.distinctLetters, 11);
  EXPECT_EQ(found.measures.oneLetterWords, 1);  // A
}

// The pangram's letters are far from English, an ordinary sentence's near.
TEST(SolvePage, MeasuresHowFarTheLettersAreFromEnglish) {
  const WordList list = WordList::FromText(
      "the\nquick\nbrown\nfox\njumps\nover\nlazy\ndog\nthere\nis\na\nwill\nway\n");
  const PageSolutions pangram =
      Solve(BookWithPage({"THE QUICK BROWN FOX JUMPS OVER", "THE LAZY DOG."}), list);
  const PageSolutions saying =
      Solve(BookWithPage({"WHERE THERE IS A WILL, THERE IS", "A WAY."}), list);
  EXPECT_GT(pangram.measures.letterDistance, 2);
  EXPECT_LT(saying.measures.letterDistance, 2);
  EXPECT_GT(pangram.difficulty, saying.difficulty);
  EXPECT_GT(pangram.measures.candidatesPerWord, 1);
}

// Whatever else reads, the page's own text is found among the readings
// when all its words are listed: the search never prunes it.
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
    const PageSolutions found = SolvePage(book, page, list, EnglishModel(), {});
    EXPECT_TRUE(found.solutionIsAReading) << Sayings()[page - 1];
    EXPECT_NE(found.verdict, SolutionVerdict::Undetermined) << Sayings()[page - 1];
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
