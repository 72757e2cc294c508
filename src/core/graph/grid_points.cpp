#include "graph/grid_points.h"
#include "numbers/real.h"

#include <cmath>

namespace {

// The value of a labelled grid line, as drawAxes labels it.
double labelValue(int line, int every, double grid) {
  return static_cast<double>(static_cast<Real>(line / every) * grid * every);
}

}  // namespace

GridRange gridRange(const Tkoordinatensystem& axes) {
  return {labelValue(axes.firstXLine, axes.xLabelEvery, axes.xGrid),
          labelValue(axes.lastXLine, axes.xLabelEvery, axes.xGrid),
          labelValue(axes.firstYLine, axes.yLabelEvery, axes.yGrid),
          labelValue(axes.lastYLine, axes.yLabelEvery, axes.yGrid),
          axes.xGrid,
          axes.yGrid};
}

Real expoValue(const TExpoFunction& function, Real x) {
  Real exponent = x - function.shift;
  if (function.divisor != 0 && function.divisor != 1) exponent /= function.divisor;
  return function.factor * pow(function.base, exponent) + function.offset;
}

bool onGridLine(Real value, double step) {
  const Real lines = value / step;
  // Powers of 1/3 and the like miss the line by a few units in the last place.
  return fabs(lines - nearbyint(lines)) < 1e-9L;
}

namespace {

// Whether the curve at x lies clearly off every grid line of the step, judged in double
// precision: the Real value, a few roundings away from the estimate, then lies off them too.
// Most columns of a curve miss the grid, and the Real power is slow where Real is done in
// software; the rest are decided by the Real value.
bool clearlyOffGrid(const TExpoFunction& function, double x, double step) {
  const double shift = static_cast<double>(function.shift);
  const double divisor = static_cast<double>(function.divisor);
  const bool divided = function.divisor != 0 && function.divisor != 1;
  const double exponent = divided ? (x - shift) / divisor : x - shift;
  const double logBase = log(static_cast<double>(function.base));
  const double power = exponent * logBase;
  const double product = static_cast<double>(function.factor) * exp(power);
  const double offset = static_cast<double>(function.offset);
  const double lines = (product + offset) / step;
  if (!isfinite(lines) || abs(lines) > 0x1p40) return false;
  // Each input rounded to double, and each step of the estimate, moves it by a few units in the
  // last place of what it works on; the bound is thousands of times wider.
  const double reach = (abs(x) + abs(shift)) / (divided ? abs(divisor) : 1);
  const double error =
      (abs(product) * (abs(power) + abs(logBase) * reach + abs(exponent) + 8) + abs(offset)) /
          abs(step) * 0x1p-40 +
      abs(lines) * 0x1p-40;
  return abs(lines - nearbyint(lines)) > 1e-9 + error;
}

}  // namespace

std::vector<CurvePoint> gridPointsOnCurve(const TExpoFunction& function, const GridRange& range) {
  std::vector<CurvePoint> points;
  if (range.xStep <= 0 || range.yStep <= 0) return points;
  const auto first = static_cast<long>(ceil(range.xMin / range.xStep - 1e-9));
  const auto last = static_cast<long>(floor(range.xMax / range.xStep + 1e-9));
  for (long line = first; line <= last; ++line) {
    if (clearlyOffGrid(function, static_cast<double>(line) * range.xStep, range.yStep)) continue;
    const Real x = static_cast<Real>(line) * range.xStep;
    const Real y = expoValue(function, x);
    if (!isfinite(y) || !onGridLine(y, range.yStep)) continue;
    const Real snapped = nearbyint(y / range.yStep) * range.yStep;
    if (snapped < range.yMin || snapped > range.yMax) continue;
    points.push_back({static_cast<double>(x), static_cast<double>(snapped)});
  }
  return points;
}
