// The real generator and clock, a hundred thousand keys: the one long test,
// labelled "long" so that `ctest -LE long` can leave it out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cipher/page_cipher.h"
#include "cipher/system_random.h"
#include "shell/start_up.h"
#include "support/rig.h"

namespace glimwork::testing {
namespace {

TEST(CipherKey, FromTheRealGeneratorIsAlwaysAPermutationWithoutAFixedLetter) {
  Rig rig;
  ASSERT_TRUE(PrepareStart(rig.app, "STORY"));
  PuzzleBook& book = rig.app.book;
  SystemClock clock;
  MixingGenerator random;
  for (int call = 0; call < 100000; ++call) {
    const LetterTable made = EncipherPage(book, 1, random, clock);
    std::string key;
    for (int i = 1; i <= kLetters; ++i) key += made[i];
    ASSERT_EQ(key.size(), 26u) << "call " << call;
    for (int i = 1; i <= kLetters; ++i) {
      ASSERT_NE(key[i - 1], char('A' + i - 1)) << "call " << call << ": " << key;
    }
    std::sort(key.begin(), key.end());
    ASSERT_EQ(key, "ABCDEFGHIJKLMNOPQRSTUVWXYZ") << "call " << call;
  }
}

}  // namespace
}  // namespace glimwork::testing
