/*
 * Parses a delay setting strictly, with the default for anything unusable.
 */
#include "console/escape_delay.h"

#include <charconv>
#include <cstring>

namespace glimwork {

int EscapeDelayMilliseconds(const char* setting) {
  if (setting == nullptr) return kDefaultEscapeDelay;
  const char* end = setting + std::strlen(setting);
  int value = 0;
  const auto [stop, error] = std::from_chars(setting, end, value);
  // "50ms" parses as 50 but leaves stop short of end, so it is refused.
  if (error != std::errc() || stop != end || setting == end || value < 0 || value > 10000) {
    return kDefaultEscapeDelay;
  }
  return value;
}

}  // namespace glimwork
