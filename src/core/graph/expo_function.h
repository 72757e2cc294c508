#pragma once

// y = factor * base^((x - shift) / divisor) + offset; a divisor of 0 or 1 means none.
class TExpoFunction {
 public:
  TExpoFunction(long double factor, long double base, long double offset, long double divisor,
                long double shift)
      : factor(factor), base(base), offset(offset), divisor(divisor), shift(shift) {}

  long double factor;
  long double base;
  long double offset;
  long double divisor;
  long double shift;
};
