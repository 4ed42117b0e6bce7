#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "solver/reading_search.h"

namespace glimwork {

// One letter given away: cipher letter `cipher` stands for `plain` (X=G).
struct Hint {
  char cipher = 0;
  char plain = 0;
  bool operator==(const Hint&) const = default;
};

struct HintSearch {
  // The fewest letters that leave `solution` the only reading; nothing when
  // none of at most kMostHints letters does, or the budget ran out.
  std::optional<std::vector<Hint>> hints;
  bool limitReached = false;
  std::int64_t tried = 0;
};

inline constexpr int kMostHints = 6;

// `solution` is the intended letter map, which must be a reading of the
// puzzle; `others` are readings already known besides it. Tries sets of
// one letter, then two, and so on; only sets that rule out every reading
// known so far are searched, and each search that finds another reading
// adds it to them.
HintSearch FindMinimalHints(const CipherPuzzle& puzzle, const LetterMap& solution,
                            std::vector<LetterMap> others, std::int64_t budget);

}  // namespace glimwork
