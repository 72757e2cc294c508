#pragma once

#include <cmath>

#include "graph/pixel_conversion.h"
#include "numbers/real.h"

// The whole number of y steps that a * b^x + c lies from the x axis, for one curve at many x.
// The classic rule works in Real: a * powl(b, x) + c, stored as a double, divided by the
// step and rounded to the nearest whole number. powl on the x87 unit is slow, and a curve needs
// one per column, so each row is first estimated in double precision; the estimate is used only
// where a generous bound on its error cannot reach the rounding boundary, which leaves the exact
// rule to a tiny share of columns and gives the same row everywhere.
class CurveRows {
 public:
  CurveRows(double a, double b, double c, double yPerPixel)
      : a_(a), b_(b), c_(c), yPerPixel_(yPerPixel), logB_(log(b)) {}

  int operator()(double x) const {
    const double exponent = x * logB_;
    const double product = a_ * exp(exponent);
    const double y = product + c_;
    const double steps = y / yPerPixel_;
    if (!isfinite(steps)) return exact(x);
    // Far above the few double roundings the estimate and the classic value may differ by.
    const double bound =
        (abs(product) * (abs(exponent) + 4) + abs(c_) + abs(y)) / abs(yPerPixel_) * 0x1p-40;
    if (abs(steps) < kFastLimit) {
      const double below = floor(steps);
      const double fraction = steps - below;
      if (abs(fraction - 0.5) > bound) return static_cast<int>(below) + (fraction > 0.5);
    } else if (abs(steps) - bound > kFarLimit) {
      // Surely beyond the pixel limit, on the estimate's side: the classic rule holds the row
      // there.
      return steps > 0 ? kFarRow : -kFarRow;
    }
    return exact(x);
  }

  int exact(double x) const {
    const auto y = static_cast<double>(a_ * pow(static_cast<Real>(b_), static_cast<Real>(x)) + c_);
    return roundToPixel(static_cast<Real>(y) / yPerPixel_);
  }

 private:
  // Well inside the range where pixels are held (kPixelLimit) and doubles count whole numbers.
  static constexpr double kFastLimit = 1e5;
  static constexpr double kFarLimit = 4 * static_cast<double>(kPixelLimit);
  static constexpr int kFarRow = static_cast<int>(kPixelLimit);

  double a_;
  double b_;
  double c_;
  double yPerPixel_;
  double logB_;
};
