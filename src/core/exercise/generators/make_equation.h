#pragma once

#include "numbers/random.h"
#include "numbers/tnumber.h"

// An equation power = base^exponent whose whole-number solution can be found without a
// calculator. The exact-equation and the logarithm exercises show it two ways.
struct ExactEquation {
  TNumber power;
  TNumber base;      // positive, never 1
  int exponent = 0;  // -6 .. 6
};

// Picks one of three families of bases (one-digit decimals, fractions, a fixed list) and
// writes powers below 1 as fractions where a decimal would not terminate or would be long.
ExactEquation makeEquation(Random& random);
