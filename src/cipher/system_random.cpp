/*
 * Supplies the clock readings and random numbers that keys are drawn from.
 */
#include "cipher/system_random.h"

#include <chrono>

namespace glimwork {

std::uint64_t SystemClock::TimeOfDay() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  // system_clock counts days in UTC, so this is midnight UTC, not local midnight.
  const auto sinceMidnight = now - floor<days>(now);
  return static_cast<std::uint64_t>(duration_cast<microseconds>(sinceMidnight).count());
}

void MixingGenerator::Seed(std::uint64_t clockReading) {
  // Drawn before the engine is reseeded, which would otherwise discard its past state.
  const std::uint64_t running = engine_();
  std::seed_seq mix{static_cast<std::uint32_t>(running), static_cast<std::uint32_t>(running >> 32),
                    static_cast<std::uint32_t>(clockReading),
                    static_cast<std::uint32_t>(clockReading >> 32)};
  engine_.seed(mix);
}

double MixingGenerator::Next() {
  return UnitInterval(engine_());
}

double UnitInterval(std::uint64_t bits) {
  // A double holds 53 bits exactly, so the largest result is (2^53 - 1) / 2^53, with no rounding
  // up.
  return static_cast<double>(bits >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace glimwork
