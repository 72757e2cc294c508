#pragma once

#include "numbers/real.h"

// y = factor * base^((x - shift) / divisor) + offset; a divisor of 0 or 1 means none.
class TExpoFunction {
 public:
  TExpoFunction(Real factor, Real base, Real offset, Real divisor, Real shift)
      : factor(factor), base(base), offset(offset), divisor(divisor), shift(shift) {}

  Real factor;
  Real base;
  Real offset;
  Real divisor;
  Real shift;
};
