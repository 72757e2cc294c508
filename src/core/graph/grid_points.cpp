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

std::vector<CurvePoint> gridPointsOnCurve(const TExpoFunction& function, const GridRange& range) {
  std::vector<CurvePoint> points;
  if (range.xStep <= 0 || range.yStep <= 0) return points;
  const auto first = static_cast<long>(ceil(range.xMin / range.xStep - 1e-9));
  const auto last = static_cast<long>(floor(range.xMax / range.xStep + 1e-9));
  for (long line = first; line <= last; ++line) {
    const Real x = static_cast<Real>(line) * range.xStep;
    const Real y = expoValue(function, x);
    if (!isfinite(y) || !onGridLine(y, range.yStep)) continue;
    const Real snapped = nearbyint(y / range.yStep) * range.yStep;
    if (snapped < range.yMin || snapped > range.yMax) continue;
    points.push_back({static_cast<double>(x), static_cast<double>(snapped)});
  }
  return points;
}
