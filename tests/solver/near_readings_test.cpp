/*
 * Checks the search for a page's nearest rival reading, got by swapping two letters or exchanging
 * two words. Each table row becomes an enciphered page, whose words yield the distinct ciphers,
 * their order on the page and the letter maps. The map found is then applied to the ciphers and
 * compared as text, and its score checked against the same scorer.
 */
#include "solver/near_readings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "solver/page_words.h"
#include "solver_fixture.h"
#include "support/cipher_puzzles.h"

namespace glimwork {
namespace {

using testing::BookWithPage;
using testing::EnglishModel;
using testing::PuzzleOf;

// The page's words read under a letter map, or under the text's.
struct NearCase {
  const char* name;
  const char* text;
  const char* list;
  // Plain letters whose cipher letter is given as the text has it.
  const char* given;
  // The near reading expected, or "" for none.
  const char* expected;
};

class NearReadings : public ::testing::TestWithParam<NearCase> {};

TEST_P(NearReadings, AreTheBestSwapOrExchange) {
  const NearCase& c = GetParam();
  const std::vector<PageWord> words = WordsOfPage(BookWithPage({c.text}), 1);
  std::vector<std::string> distinct;
  std::vector<std::size_t> order;
  LetterMap text{}, givens{};
  for (const PageWord& word : words) {
    auto found = std::find(distinct.begin(), distinct.end(), word.cipher);
    // Taken before the push, which may invalidate the iterator. For a new word it equals the old
    // size, the index the word is about to get: THE FOX SAW THE DOG gives 0, 1, 2, 0, 3.
    order.push_back(static_cast<std::size_t>(found - distinct.begin()));
    if (found == distinct.end()) distinct.push_back(word.cipher);
    for (std::size_t i = 0; i < word.cipher.size(); ++i) {
      text[word.cipher[i] - 'A'] = word.plain[i];
      // An empty `given` matches no letter, so givens stays all zero.
      if (std::string_view(c.given).find(word.plain[i]) != std::string_view::npos) {
        givens[word.cipher[i] - 'A'] = word.plain[i];
      }
    }
  }
  CipherPuzzle puzzle = PuzzleOf(distinct, WordList::FromText(c.list));
  const ReadingScorer scorer(puzzle, order, EnglishModel());
  const std::optional<NearReading> near = BestNearReading(puzzle, scorer, text, givens);
  if (std::string_view(c.expected).empty()) {
    EXPECT_FALSE(near) << c.name;
    return;
  }
  ASSERT_TRUE(near) << c.name;
  std::string read;
  for (const PageWord& word : words) {
    std::string plain = word.cipher;
    for (char& letter : plain) letter = near->map[letter - 'A'];
    read += (read.empty() ? "" : " ") + plain;
  }
  EXPECT_EQ(read, c.expected) << c.name;
  EXPECT_DOUBLE_EQ(near->score, scorer.ScoreOfMap(near->map)) << c.name;
}

// In the fourth row the given D rules out GOD, which needs D and G to trade places. In the last,
// exchanging THE and CAT would make the cipher of T read as both C and E.
INSTANTIATE_TEST_SUITE_P(
    Table, NearReadings,
    ::testing::Values(NearCase{"two letters swapped", "THE LAZY DOG", "the\nlazy\ndog\ngod\n", "",
                               "THE LAZY GOD"},
                      NearCase{"two words exchanged", "THE FOX SAW THE DOG", "the\nfox\nsaw\ndog\n",
                               "", "THE DOG SAW THE FOX"},
                      NearCase{"the more likely of two", "THE DOG SAT", "the\ndog\nsat\ngod\ndig\n",
                               "", "THE GOD SAT"},
                      NearCase{"a given letter stays", "THE LAZY DOG", "the\nlazy\ndog\ngod\n", "D",
                               ""},
                      NearCase{"none reads every word", "THE CAT", "the\ncat\n", "", ""}),
    [](const auto& info) {
      // GoogleTest allows no spaces in a parameter's name.
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

}  // namespace
}  // namespace glimwork
