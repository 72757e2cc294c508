#pragma once

#include "numbers/real.h"

#include <cstdint>
#include <random>

// The one source of randomness of the program. Tests replace it with a scripted source that
// hands out given values, which pins the exact draw order of a generator.
class Random {
 public:
  virtual ~Random() = default;
  // Uniform over 0 .. n-1; n >= 1.
  virtual int below(int n) = 0;
  // Uniform in [0, 1).
  virtual Real real() = 0;
  // True with a chance of percent / 100, tested as a draw below 100 being below percent.
  bool chance(int percent) { return below(100) < percent; }
};

// Pseudo-random numbers from a 64-bit Mersenne Twister. Same seed, same sequence, on every
// machine: the integer draw is written out rather than left to a library distribution.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed);
  // Seeded from the clock, once in the program's life.
  static std::uint64_t clockSeed();

  std::uint64_t seed() const { return seed_; }
  int below(int n) override;
  Real real() override;

 private:
  std::uint64_t seed_;
  std::mt19937_64 engine_;
};
