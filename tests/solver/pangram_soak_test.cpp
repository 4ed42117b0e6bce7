// The pangram over the system's word list, which gives its words thousands
// of candidates each: long under the sanitizers, so labelled long.
#include <gtest/gtest.h>

#include "solver/page_solutions.h"
#include "solver/solver_fixture.h"

namespace glimwork::testing {
namespace {

// No key makes the search give up, and the runner-up is exact.
TEST(SolvePage, ThePangramNeverReachesTheLimit) {
  for (int shift : {1, 11}) {
    const PuzzleBook book =
        BookWithPage({"THE QUICK BROWN FOX JUMPS OVER", "THE LAZY DOG."}, ShiftedKey(shift));
    const PageSolutions found = SolvePage(book, 1, SystemWordList(), EnglishModel(), {});
    EXPECT_FALSE(found.limitReached) << shift;
    EXPECT_TRUE(found.rankExact) << shift;
    ASSERT_TRUE(found.runnerUp) << shift;
    EXPECT_TRUE(found.runnerUp->exact) << shift;
    EXPECT_GT(found.runnerUp->ratio, 1) << shift;
  }
}

}  // namespace
}  // namespace glimwork::testing
