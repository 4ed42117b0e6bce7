#include "solver/letter_prices.h"

#include <gtest/gtest.h>

#include <random>

namespace glimwork {
namespace {

// A puzzle of cipher words, each with the readings given.
CipherPuzzle PuzzleWith(const std::vector<std::pair<std::string, std::vector<std::string>>>& words) {
  CipherPuzzle puzzle;
  for (const auto& [cipher, readings] : words) {
    std::string candidates;
    for (const std::string& reading : readings) candidates += reading;
    puzzle.words.push_back({cipher, candidates});
  }
  return puzzle;
}

// Every candidate of every word open.
struct AllOpen {
  explicit AllOpen(const CipherPuzzle& puzzle) {
    for (const CipherPuzzle::Word& word : puzzle.words) {
      alive.emplace_back();
      for (std::uint32_t k = 0; k < word.count(); ++k) alive.back().push_back(k);
      count.push_back(static_cast<std::uint32_t>(word.count()));
    }
  }
  OpenCandidates open() const { return OpenCandidates(alive, count); }
  std::vector<std::vector<std::uint32_t>> alive;
  std::vector<std::uint32_t> count;
};

// What a reading (a candidate per place) pays at its places, and gets back.
double PaidAndBack(const LetterPrices& prices, const OpenCandidates& open,
                   const std::vector<std::uint32_t>& reading) {
  const ChainBound::Prices& placed = prices.PriceOpen(open);
  double sum = placed.added;
  for (std::size_t place = 0; place < reading.size(); ++place) {
    if (!placed.atPlace[place].empty()) sum += placed.atPlace[place][reading[place]];
  }
  return sum;
}

// A path that reads T and E twice, at two places, and H and N once: the
// step makes T and E dearer by as much as brings the bound to the target
// (10 over the squared length of the step, 2), and leaves the letters read
// once, and those unread that cannot go below zero, as they were. A path
// that reads every letter at most once takes no step.
TEST(LetterPrices, StepMakesLettersReadTwiceDearer) {
  const CipherPuzzle puzzle = PuzzleWith({{"UIF", {"THE", "BOX", "TEN"}}, {"EPH", {"TEN", "CAN"}}});
  const std::vector<std::size_t> order{0, 1};
  LetterPrices prices(puzzle, order);
  const AllOpen all(puzzle);
  EXPECT_FALSE(prices.Step({1, 1}, 10, 0));  // BOX CAN: each letter once
  EXPECT_EQ(prices.PriceOpen(all.open()).added, 0);
  EXPECT_TRUE(prices.Step({0, 0}, 10, 0));  // THE TEN
  const ChainBound::Prices& placed = prices.PriceOpen(all.open());
  EXPECT_DOUBLE_EQ(placed.added, 10);
  ASSERT_EQ(placed.atPlace.size(), 2u);
  EXPECT_DOUBLE_EQ(placed.atPlace[0][0], -10);  // THE: T and E
  EXPECT_DOUBLE_EQ(placed.atPlace[0][1], 0);    // BOX
  EXPECT_DOUBLE_EQ(placed.atPlace[0][2], -10);  // TEN: T and E
  EXPECT_DOUBLE_EQ(placed.atPlace[1][1], 0);    // CAN
}

// A cipher letter met again is held to its first reading: a path that
// reads the word met again (AB at the third place) another way pays for it,
// by as much as brings the bound to the target, and a reading pays nothing.
// Its letters are not charged again as letters read: a path that reads
// them the same way takes no step.
TEST(LetterPrices, HoldLettersMetAgainToTheirFirstReading) {
  const CipherPuzzle puzzle = PuzzleWith({{"AB", {"OF", "TO"}}, {"BA", {"FO", "OT"}}});
  LetterPrices prices(puzzle, {0, 1, 0});
  const AllOpen all(puzzle);
  EXPECT_FALSE(prices.Step({0, 0, 0}, 4, 0));  // OF FO OF
  EXPECT_TRUE(prices.Step({0, 0, 1}, 4, 0));   // OF FO TO
  EXPECT_DOUBLE_EQ(PaidAndBack(prices, all.open(), {0, 0, 0}), 0);
  EXPECT_DOUBLE_EQ(PaidAndBack(prices, all.open(), {0, 0, 1}), -4);
}

// Whatever steps the prices take, a reading gets back what it gives where
// it reads every letter once (a page that holds every letter), and at
// least that where letters may go unread: the bound stays a bound.
TEST(LetterPrices, ReadingsGetBackAtLeastWhatTheyGive) {
  const struct {
    const char* name;
    CipherPuzzle puzzle;
    std::vector<std::size_t> order;
    // The readings: a candidate per place, reading the letters one to one.
    std::vector<std::vector<std::uint32_t>> readings;
    bool everyLetter;
  } cases[] = {
      // Two words whose candidates read the alphabet's halves.
      {"every letter",
       PuzzleWith({{"ABCDEFGHIJKLM", {"ABCDEFGHIJKLM", "NOPQRSTUVWXYZ"}},
                   {"NOPQRSTUVWXYZ", {"NOPQRSTUVWXYZ", "ABCDEFGHIJKLM"}}}),
       {0, 1},
       {{0, 0}, {1, 1}},
       true},
      {"some letters", PuzzleWith({{"UIF", {"THE", "BOX", "TEN"}}, {"EPH", {"TEN", "CAN"}}}),
       {0, 1},
       {{1, 0}, {0, 1}, {1, 1}},
       false},
      // THE TEN: T and E met again.
      {"letters met again", PuzzleWith({{"UIF", {"THE", "BOX", "TEN"}}, {"UFO", {"TEN", "BOA", "TOE"}}}),
       {0, 1},
       {{0, 0}},
       false},
      // THE, then THE again.
      {"a word met again", PuzzleWith({{"UIF", {"THE", "TEN"}}, {"EPH", {"DOG", "CAT"}}}),
       {0, 1, 0},
       {{0, 0, 0}, {1, 0, 1}},
       false},
  };
  std::mt19937 random(3);
  for (const auto& c : cases) {
    LetterPrices prices(c.puzzle, c.order);
    const AllOpen all(c.puzzle);
    for (int step = 0; step < 50; ++step) {
      std::vector<std::uint32_t> path;
      for (std::size_t w : c.order) {
        path.push_back(static_cast<std::uint32_t>(random() % c.puzzle.words[w].count()));
      }
      prices.Step(path, static_cast<double>(random() % 20), 0);
      for (const std::vector<std::uint32_t>& reading : c.readings) {
        const double back = PaidAndBack(prices, all.open(), reading);
        if (c.everyLetter) {
          EXPECT_NEAR(back, 0, 1e-9) << c.name << " step " << step;
        } else {
          EXPECT_GE(back, -1e-9) << c.name << " step " << step;
        }
      }
    }
  }
}

}  // namespace
}  // namespace glimwork
