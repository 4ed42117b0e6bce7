#pragma once

#include <cstdint>

namespace glimwork {

// The five colours of the editor's screen, in the order the settings file
// keeps them.
struct ColourScheme {
  std::int16_t BorderFg = 0;
  std::int16_t BorderBg = 7;
  std::int16_t PuzzleBg = 0;
  std::int16_t SolutionFg = 7;
  std::int16_t CipherFg = 7;
  bool operator==(const ColourScheme&) const = default;
};

}  // namespace glimwork
