#include "solver/reading_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

#include "solver/cipher_puzzle.h"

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
      map[used[next] - 'A'] = static_cast<char>('A' + p);
      readings += count(next + 1);
      taken[p] = false;
    }
    return readings;
  };
  return count(0);
}

std::string RandomWord(std::mt19937& random, int letters) {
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
    ASSERT_TRUE(found.complete);
    EXPECT_EQ(static_cast<int>(found.readings.size()), expected) << "trial " << trial;
    puzzlesWithReadings += expected > 0;
    puzzlesWithSeveral += expected > 1;
  }
  // The comparison means something only if both kinds of puzzle came up.
  EXPECT_GT(puzzlesWithReadings, 30);
  EXPECT_GT(puzzlesWithSeveral, 10);
}

TEST(ReadingSearch, StopsAtTheReadingsAskedFor) {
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
  EXPECT_EQ(puzzle.words[0].candidate(found.readings[0][0]), "BC");
}

TEST(ReadingSearch, GivesUpWhenTheBudgetRunsOut) {
  const CipherPuzzle puzzle = PuzzleOf({"XY", "ZW"}, WordList::FromText("ab\ncd\nef\ngh\n"));
  const SearchResult found = SearchReadings(puzzle, LetterMap{}, {.maxReadings = 100, .budget = 1});
  EXPECT_TRUE(found.limitReached);
  EXPECT_FALSE(found.complete);
}

}  // namespace
}  // namespace glimwork::testing
