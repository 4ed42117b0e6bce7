/*
 * Checks SearchReadings against two slow counters written here. On random puzzles over tiny
 * alphabets one counter tries letter maps; on an enciphered pangram the other chooses candidates
 * word by word, from the same candidate lists the search is given. The generators have fixed
 * seeds, and both random tests require that enough puzzles had several readings, since agreement
 * on puzzles with none or one would prove little. Hand-made lists then pin the reading limit, the
 * budget, given letters and the ban on a letter standing for itself.
 */
#include "solver/reading_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

#include "solver/cipher_puzzle.h"
#include "support/cipher_puzzles.h"

namespace glimwork::testing {
namespace {

// Every one-to-one map of the puzzle's cipher letters onto the alphabet's
// first `letters` letters, no letter to itself, under which each cipher
// word reads as a listed word.
int BruteForceReadings(const std::vector<std::string>& cipherWords,
                       const std::set<std::string>& listed, int letters) {
  std::string used;
  for (const std::string& word : cipherWords) {
    for (char c : word) {
      if (used.find(c) == std::string::npos) used += c;
    }
  }
  LetterMap map{};
  std::vector<bool> taken(letters);
  // Depth `next` assigns the cipher letter used[next], and only a full map is tested against the
  // words. With alphabets of up to 7 letters a puzzle needs at most 7! = 5040 full maps.
  std::function<int(std::size_t)> count = [&](std::size_t next) {
    if (next == used.size()) {
      for (const std::string& word : cipherWords) {
        std::string plain = word;
        for (char& c : plain) c = map[c - 'A'];
        if (!listed.count(plain)) return 0;
      }
      return 1;
    }
    int readings = 0;
    for (int p = 0; p < letters; ++p) {
      if (taken[p] || used[next] == 'A' + p) continue;
      taken[p] = true;
      // The entry is not cleared on the way back: words are read only at full depth, when each
      // used letter has been set afresh on the current path.
      map[used[next] - 'A'] = static_cast<char>('A' + p);
      readings += count(next + 1);
      taken[p] = false;
    }
    return readings;
  };
  return count(0);
}

std::string RandomWord(std::mt19937& random, int letters) {
  // Two letters at least: a lone letter such as X makes no listed word, so the brute force would
  // count it where the WordList has dropped it.
  std::uniform_int_distribution<int> length(2, 4), letter(0, letters - 1);
  std::string word(length(random), ' ');
  for (char& c : word) c = static_cast<char>('A' + letter(random));
  return word;
}

TEST(ReadingSearch, CountsWhatBruteForceCountsOnTinyAlphabets) {
  std::mt19937 random(13);
  int puzzlesWithReadings = 0, puzzlesWithSeveral = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const int letters = 4 + trial % 4;  // alphabets of 4 to 7 letters
    std::set<std::string> listed;
    std::string listText;
    for (int i = 0; i < 6 + trial % 20; ++i) listed.insert(RandomWord(random, letters));
    for (const std::string& word : listed) {
      std::string lower = word;
      for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
      listText += lower + "\n";
    }
    std::set<std::string> distinct;
    for (int i = 0; i < 1 + trial % 3; ++i) distinct.insert(RandomWord(random, letters));
    const std::vector<std::string> cipherWords(distinct.begin(), distinct.end());

    const int expected = BruteForceReadings(cipherWords, listed, letters);
    const CipherPuzzle puzzle = PuzzleOf(cipherWords, WordList::FromText(listText));
    const SearchResult found =
        SearchReadings(puzzle, LetterMap{}, {.maxReadings = 1000000, .budget = 1000000});
    // A search cut short may hold too few readings, so the counts can be compared only once it is
    // known to have finished.
    ASSERT_TRUE(found.complete);
    EXPECT_EQ(static_cast<int>(found.readings.size()), expected) << "trial " << trial;
    puzzlesWithReadings += expected > 0;
    puzzlesWithSeveral += expected > 1;
  }
  // The comparison means something only if both kinds of puzzle came up.
  EXPECT_GT(puzzlesWithReadings, 30);
  EXPECT_GT(puzzlesWithSeveral, 10);
}

// Every choice of one candidate per word that makes a one-to-one letter
// map, found by plain backtracking over the words.
int BacktrackedReadings(const CipherPuzzle& puzzle) {
  // A zero entry is a letter not yet bound. The inverse map is needed too, as the forward one
  // alone would let two cipher letters read as the same plain letter.
  LetterMap map{}, cipherOf{};
  std::function<int(std::size_t)> count = [&](std::size_t w) {
    if (w == puzzle.words.size()) return 1;
    const CipherPuzzle::Word& word = puzzle.words[w];
    int readings = 0;
    for (std::size_t k = 0; k < word.count(); ++k) {
      // A candidate that fails partway has already written some letters, the clashing one
      // included, so both maps are restored whether or not it fits.
      const LetterMap savedMap = map, savedCipherOf = cipherOf;
      const std::string_view plain = word.candidate(k);
      bool fits = true;
      for (std::size_t i = 0; i < plain.size() && fits; ++i) {
        const int c = word.cipher[i] - 'A', p = plain[i] - 'A';
        fits = (map[c] == 0 || map[c] == plain[i]) &&
               (cipherOf[p] == 0 || cipherOf[p] == word.cipher[i]);
        map[c] = plain[i];
        cipherOf[p] = word.cipher[i];
      }
      if (fits) readings += count(w + 1);
      map = savedMap;
      cipherOf = savedCipherOf;
    }
    return readings;
  };
  return count(0);
}

// A page that holds every letter is searched by placing letters: it must
// find what backtracking over whole words finds. The lists hold the
// pangram under a few swaps of its plain letters, so that several readings
// mix, and words of its lengths made at random.
TEST(ReadingSearch, PlacingLettersOnAPangramFindsWhatBacktrackingFinds) {
  const std::vector<std::string> pangram = {"THE",   "QUICK", "BROWN", "FOX",
                                            "JUMPS", "OVER",  "LAZY",  "DOG"};
  std::mt19937 random(26);
  int withSeveral = 0;
  for (int trial = 0; trial < 40; ++trial) {
    std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ", key = alphabet;
    // Shuffles until no letter stands for itself. The predicate holds where the strings differ, so
    // mismatch stops at the first fixed letter and reaches the end only when there is none.
    do {
      std::shuffle(key.begin(), key.end(), random);
    } while (std::mismatch(alphabet.begin(), alphabet.end(), key.begin(), [](char a, char b) {
               return a != b;
             }).first != alphabet.end());
    std::vector<std::string> cipherWords;
    for (std::string word : pangram) {
      for (char& c : word) c = key[c - 'A'];
      cipherWords.push_back(word);
    }
    std::set<std::string> listed(pangram.begin(), pangram.end());
    // Each swap starts from the true pangram. Swapping Q and Z, say, adds ZUICK and LAQY: QUICK
    // goes with LAZY and ZUICK with LAQY, but QUICK with LAQY would give Q two cipher letters.
    // Drawing the same letter twice adds nothing.
    for (int swaps = 0; swaps < 1 + trial % 6; ++swaps) {
      const char a = alphabet[random() % 26], b = alphabet[random() % 26];
      for (std::string word : pangram) {
        for (char& c : word) c = c == a ? b : c == b ? a : c;
        listed.insert(word);
      }
    }
    for (int noise = 0; noise < 30; ++noise) {
      std::string word = pangram[random() % pangram.size()];
      for (char& c : word) c = alphabet[random() % 26];
      listed.insert(word);
    }
    std::string listText;
    for (std::string word : listed) {
      for (char& c : word) c = static_cast<char>(c - 'A' + 'a');
      listText += word + "\n";
    }
    const CipherPuzzle puzzle = PuzzleOf(cipherWords, WordList::FromText(listText));
    ASSERT_TRUE(UsesEveryLetter(puzzle));
    const SearchResult found =
        SearchReadings(puzzle, LetterMap{}, {.maxReadings = 1000000, .budget = 1000000});
    ASSERT_TRUE(found.complete);
    const int expected = BacktrackedReadings(puzzle);
    EXPECT_EQ(static_cast<int>(found.readings.size()), expected) << "trial " << trial;
    // The puzzle uses all 26 letters, so different readings give different maps. Equal counts
    // alone would hide a reading found twice in place of one missed.
    std::set<LetterMap> maps;
    for (const auto& reading : found.readings) maps.insert(MapOfReading(puzzle, reading));
    EXPECT_EQ(maps.size(), found.readings.size()) << "a reading found twice, trial " << trial;
    withSeveral += expected > 1;
  }
  EXPECT_GT(withSeveral, 10);
}

TEST(ReadingSearch, StopsAtTheReadingsAskedFor) {
  // The four listed words share no letter with XY, so all four are readings: a limit of 2 cuts the
  // search short, a limit of 10 does not.
  const CipherPuzzle puzzle = PuzzleOf({"XY"}, WordList::FromText("ab\ncd\nef\ngh\n"));
  const SearchResult two = SearchReadings(puzzle, LetterMap{}, {.maxReadings = 2, .budget = 1000});
  EXPECT_EQ(two.readings.size(), 2u);
  EXPECT_FALSE(two.complete);
  const SearchResult all = SearchReadings(puzzle, LetterMap{}, {.maxReadings = 10, .budget = 1000});
  EXPECT_EQ(all.readings.size(), 4u);
  EXPECT_TRUE(all.complete);
}

TEST(ReadingSearch, GivenLettersNarrowTheReadings) {
  const CipherPuzzle puzzle = PuzzleOf({"XY"}, WordList::FromText("ab\ncd\nef\n"));
  LetterMap givens{};
  // X read as C leaves only CD of the three words, which settles Y as D.
  givens['X' - 'A'] = 'C';
  const SearchResult found = SearchReadings(puzzle, givens, {.maxReadings = 10, .budget = 1000});
  ASSERT_EQ(found.readings.size(), 1u);
  EXPECT_EQ(MapOfReading(puzzle, found.readings[0])['Y' - 'A'], 'D');
}

TEST(ReadingSearch, NoLetterStandsForItself) {
  // "AB" could only read as AB or AC, and A may not stand for A.
  const CipherPuzzle puzzle = PuzzleOf({"AB"}, WordList::FromText("ab\nac\nbc\n"));
  const SearchResult found =
      SearchReadings(puzzle, LetterMap{}, {.maxReadings = 10, .budget = 1000});
  ASSERT_EQ(found.readings.size(), 1u);
  // A reading holds one candidate index per word. BC is allowed although B is also a cipher
  // letter: A reads as B, and B as C.
  EXPECT_EQ(puzzle.words[0].candidate(found.readings[0][0]), "BC");
}

TEST(ReadingSearch, GivesUpWhenTheBudgetRunsOut) {
  // The two words share no letter and cannot both read as the same word, which leaves 4 * 3 = 12
  // readings. That is below maxReadings, so only the budget can stop this search.
  const CipherPuzzle puzzle = PuzzleOf({"XY", "ZW"}, WordList::FromText("ab\ncd\nef\ngh\n"));
  const SearchResult found = SearchReadings(puzzle, LetterMap{}, {.maxReadings = 100, .budget = 1});
  EXPECT_TRUE(found.limitReached);
  EXPECT_FALSE(found.complete);
}

}  // namespace
}  // namespace glimwork::testing
