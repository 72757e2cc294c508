#pragma once

#include "numbers/real.h"

#include <cmath>

// Equal up to the binary rounding of numbers written with few digits: 20 · 10^-2 and
// 2 · 10^-1 are both 0,2, and 2,3 - 1,3 is 1 on paper though not in binary.
inline bool sameNumber(Real x, Real y) {
  return fabs(x - y) <= 1e-12L * fabs(y);
}
