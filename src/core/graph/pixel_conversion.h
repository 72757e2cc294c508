#pragma once

#include "numbers/real.h"

#include <cmath>

// Real -> whole pixel without undefined behaviour: a steep curve can give values far outside
// any image, infinite ones, or (outside the model, e.g. a negative base) NaN. Values are held
// within a range far beyond every image, where the drawing layer clips them; NaN counts as 0,
// so an undefined point falls onto the axis instead of anywhere in between.
inline constexpr Real kPixelLimit = 1e6L;

inline Real clampForPixel(Real value) {
  if (isnan(value)) return 0;
  if (value > kPixelLimit) return kPixelLimit;
  if (value < -kPixelLimit) return -kPixelLimit;
  return value;
}

// Nearest whole number, ties to the even neighbour. The program never changes the rounding
// mode, so rint gives what nearbyint gives, without nearbyint's costly save of the FPU state.
inline int roundToPixel(Real value) {
  return static_cast<int>(rint(clampForPixel(value)));
}

// Cut toward zero.
inline int truncToPixel(Real value) {
  return static_cast<int>(clampForPixel(value));
}
