#include "solver/answer_cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

namespace glimwork {
namespace {

// Keys shaped as the scorer makes them (three word numbers of 21 bits),
// many more than the first table holds, so that it grows several times and
// neighbouring keys fall on the same slots.
std::uint64_t KeyOf(std::uint64_t word, std::uint64_t previous, std::uint64_t before) {
  return word << 42 | previous << 21 | before;
}

TEST(AnswerCache, KeepsEveryAnswerByItsOwnKeyAcrossGrowth) {
  AnswerCache cache;
  std::map<std::uint64_t, double> expected;
  double next = 0.5;
  for (std::uint64_t a = 0; a < 40; ++a) {
    for (std::uint64_t b = 0; b < 40; ++b) {
      for (std::uint64_t c : {std::uint64_t{3}, std::uint64_t{0x1fffff}, a * b}) {
        const std::uint64_t key = KeyOf(a, b, c & 0x1fffff);
        const auto [answer, fresh] = cache.Find(key);
        const auto [known, first] = expected.try_emplace(key, next);
        ASSERT_EQ(fresh, first) << key;
        if (fresh) *answer = next;
        next += 1;
      }
    }
  }
  ASSERT_GT(expected.size(), 4000u);
  for (const auto& [key, value] : expected) {
    const auto [answer, fresh] = cache.Find(key);
    EXPECT_FALSE(fresh) << key;
    EXPECT_EQ(*answer, value) << key;
  }
  EXPECT_TRUE(cache.Find(KeyOf(41, 0, 0)).second);
  EXPECT_TRUE(cache.Find(KeyOf(0, 0, 1)).second);
}

}  // namespace
}  // namespace glimwork
