#pragma once

#include <cstdint>

namespace glimwork {

// Sets of letters as bits, A the lowest. Their tests in the search's inner
// loops are kept to plain arithmetic: built for any x86-64, the standard
// ones call a library routine for the bit count.
inline bool OneLetter(std::uint32_t letters) {
  return letters && !(letters & (letters - 1));
}

inline int LetterCount(std::uint32_t letters) {
  letters -= (letters >> 1) & 0x55555555u;
  letters = (letters & 0x33333333u) + ((letters >> 2) & 0x33333333u);
  return static_cast<int>((((letters + (letters >> 4)) & 0x0f0f0f0fu) * 0x01010101u) >> 24);
}

}  // namespace glimwork
