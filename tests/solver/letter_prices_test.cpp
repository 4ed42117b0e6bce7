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

// A letter met again at a later place is charged only where first met: the
// later places, whose letters were all met before, have no prices, and a
// path reading the word there another way reads no letter twice.
TEST(LetterPrices, ChargeEachCipherLetterOnce) {
  const CipherPuzzle puzzle = PuzzleWith({{"AB", {"OF", "TO"}}, {"BA", {"FO", "OT"}}});
  LetterPrices prices(puzzle, {0, 1, 0});
  EXPECT_FALSE(prices.Step({0, 0, 1}, 4, 0));
  const AllOpen all(puzzle);
  const ChainBound::Prices& placed = prices.PriceOpen(all.open());
  ASSERT_EQ(placed.atPlace.size(), 3u);
  EXPECT_FALSE(placed.atPlace[0].empty());
  EXPECT_TRUE(placed.atPlace[1].empty());
  EXPECT_TRUE(placed.atPlace[2].empty());
}

// Whatever steps the prices take, a reading gets back what it pays where it
// reads every letter once (a page that holds every letter), and at least
// that where letters may go unread: the bound stays a bound.
TEST(LetterPrices, ReadingsGetBackAtLeastWhatTheyPay) {
  std::mt19937 random(3);
  // Every letter: two words whose candidates read the alphabet's halves.
  const CipherPuzzle every = PuzzleWith({{"ABCDEFGHIJKLM", {"ABCDEFGHIJKLM", "NOPQRSTUVWXYZ"}},
                                         {"NOPQRSTUVWXYZ", {"NOPQRSTUVWXYZ", "ABCDEFGHIJKLM"}}});
  const CipherPuzzle some = PuzzleWith({{"UIF", {"THE", "BOX", "TEN"}}, {"EPH", {"TEN", "CAN"}}});
  for (const CipherPuzzle* puzzle : {&every, &some}) {
    LetterPrices prices(*puzzle, {0, 1});
    const AllOpen all(*puzzle);
    for (int step = 0; step < 50; ++step) {
      const std::vector<std::uint32_t> path{static_cast<std::uint32_t>(random() % 2),
                                            static_cast<std::uint32_t>(random() % 2)};
      prices.Step(path, static_cast<double>(random() % 20), 0);
      // The readings: the two words read one to one.
      const std::vector<std::vector<std::uint32_t>> readings =
          puzzle == &every ? std::vector<std::vector<std::uint32_t>>{{0, 0}, {1, 1}}
                           : std::vector<std::vector<std::uint32_t>>{{1, 0}, {0, 1}, {1, 1}};
      for (const std::vector<std::uint32_t>& reading : readings) {
        const double back = PaidAndBack(prices, all.open(), reading);
        if (puzzle == &every) {
          EXPECT_NEAR(back, 0, 1e-9) << step;
        } else {
          EXPECT_GE(back, -1e-9) << step;
        }
      }
    }
  }
}

}  // namespace
}  // namespace glimwork
