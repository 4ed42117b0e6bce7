#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "solver/ranked_readings.h"

namespace glimwork {

// One letter given away: cipher letter `cipher` stands for `plain` (X=G).
struct Hint {
  char cipher = 0;
  char plain = 0;
  bool operator==(const Hint&) const = default;
};

inline constexpr int kMostHints = 6;

struct ClueSearch {
  // The fewest letters after which no other reading comes within the
  // margin of the text; nothing when none of at most kMostHints letters
  // does, or the budget ran out.
  std::optional<std::vector<Hint>> clues;
  bool limitReached = false;
  std::int64_t tried = 0;
};

// `text` is the page's letter map, a reading of the puzzle scoring
// `textScore`; `rivals` are readings within the margin known already. Tries
// sets of one letter, then two, and so on; only sets that rule out every
// rival known so far are searched, and each search that finds another
// rival adds it to them.
ClueSearch FindClues(const CipherPuzzle& puzzle, const ReadingScorer& scorer, const LetterMap& text,
                     double textScore, double logMargin, std::vector<LetterMap> rivals,
                     std::int64_t budget);

}  // namespace glimwork
