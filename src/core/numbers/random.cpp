#include "numbers/random.h"
#include "numbers/real.h"

#include <chrono>
#include <cmath>
#include <limits>

SeededRandom::SeededRandom(std::uint64_t seed) : seed_(seed), engine_(seed) {}

std::uint64_t SeededRandom::clockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

int SeededRandom::below(int n) {
  if (n <= 1) return 0;
  // Rejection sampling keeps every value exactly equally likely.
  const auto range = static_cast<std::uint64_t>(n);
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % range;
  std::uint64_t draw;
  do {
    draw = engine_();
  } while (draw >= limit);
  return static_cast<int>(draw % range);
}

Real SeededRandom::real() {
  // 53 random bits make a double in [0, 1) with every step equally likely.
  return ldexp(static_cast<Real>(engine_() >> 11), -53);
}
