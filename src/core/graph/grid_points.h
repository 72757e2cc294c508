#pragma once

#include <vector>

#include "graph/expo_function.h"
#include "graph/koordinatensystem.h"
#include "numbers/real.h"

// What a pupil can read exactly off a plotted curve: where it crosses grid intersections.

// The labelled range of a coordinate system and the distance of its grid lines.
struct GridRange {
  double xMin = 0;
  double xMax = 0;
  double yMin = 0;
  double yMax = 0;
  double xStep = 0;
  double yStep = 0;
};

// The range the axes label (the one axesText names) and their grid.
GridRange gridRange(const Tkoordinatensystem& axes);

// The exercises' graph image (449 × 369 with the fixed range): x from -6 to 6, y from -4 to 5,
// grid lines half a unit apart. For code that has no coordinate system at hand.
inline constexpr GridRange kExerciseGraphGrid{-6, 6, -4, 5, 0.5, 0.5};

// A point in the function's own coordinates.
struct CurvePoint {
  double x = 0;
  double y = 0;
};

// y = factor·base^((x - shift)/divisor) + offset at x.
Real expoValue(const TExpoFunction& function, Real x);

// Whether value lies on a grid line of the given step (up to rounding of the arithmetic).
bool onGridLine(Real value, double step);

// Every grid intersection inside the range that the curve passes through, in the order of x.
std::vector<CurvePoint> gridPointsOnCurve(const TExpoFunction& function, const GridRange& range);
