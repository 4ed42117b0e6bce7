#pragma once

#include <cstdint>

namespace glimwork {

// The time of day, as a number that changes at least every second.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t TimeOfDay() = 0;
};

// A uniform random generator in [0, 1), seeded from clock readings.
class RandomGenerator {
 public:
  virtual ~RandomGenerator() = default;
  // Mixes a clock reading into the generator's state.
  virtual void Seed(std::uint64_t clockReading) = 0;
  // The next number x, 0 <= x < 1.
  virtual double Next() = 0;
};

}  // namespace glimwork
