#pragma once

#include <cstdint>
#include <random>

#include "cipher/random_source.h"

namespace glimwork {

// The time of day from the system clock, in microseconds since midnight.
class SystemClock : public Clock {
 public:
  std::uint64_t TimeOfDay() override;
};

// A 64-bit Mersenne Twister whose seeding mixes the clock reading into its
// running state, so two seedings with the same reading still go on to new
// numbers.
class MixingGenerator : public RandomGenerator {
 public:
  void Seed(std::uint64_t clockReading) override;
  double Next() override;

 private:
  std::mt19937_64 engine_;
};

// x in [0, 1) from 64 random bits: the top 53 bits over 2^53, which can never
// reach 1.
double UnitInterval(std::uint64_t bits);

}  // namespace glimwork
