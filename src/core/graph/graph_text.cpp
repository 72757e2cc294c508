/*
 * Puts a coordinate system's range, a function's equation and a reading of its curve into German
 * text. For the reading, curveReadingText joins the trend and asymptote sentences with points
 * taken first from the caller's list and then from gridPointsOnCurve, and words exact and
 * approximate points differently. exponentGrowth supplies the sign on which both the trend and the
 * side of the asymptote rest. Nothing is kept between calls, so their order does not matter.
 */
#include "graph/graph_text.h"

#include <algorithm>
#include <cmath>

#include "numbers/decimal_text.h"
#include "numbers/real.h"
#include "numbers/rounded_text.h"

namespace {

// " + 2" or " - 2"; nothing for zero.
std::string signedTerm(Real value) {
  if (value == 0) return {};
  return (value > 0 ? " + " : " - ") + roundedText(fabs(value));
}

}  // namespace

std::string axesText(const Tkoordinatensystem& axes) {
  const GridRange r = gridRange(axes);
  const auto text = [](double value) { return decimalText(static_cast<Real>(value)); };
  return "Koordinatensystem, x von " + text(r.xMin) + " bis " + text(r.xMax) + ", y von " +
         text(r.yMin) + " bis " + text(r.yMax);
}

std::string expoFunctionText(const TExpoFunction& function) {
  std::string factor;
  if (function.factor == -1) {
    factor = "-";
  } else if (function.factor != 1) {
    factor = roundedText(function.factor) + "\u00B7";
  }
  std::string exponent = "x" + signedTerm(-function.shift);
  const bool divided = function.divisor != 0 && function.divisor != 1;
  if (divided) {
    // The inner brackets keep the shift under the division: shift 2 and divisor 4 turn "x - 2"
    // into "(x - 2)/4", and the next step gives "((x - 2)/4)".
    if (function.shift != 0) exponent = "(" + exponent + ")";
    exponent += "/" + roundedText(function.divisor);
  }
  if (exponent != "x") exponent = "(" + exponent + ")";
  return "y = " + factor + roundedText(function.base) + "^" + exponent +
         signedTerm(function.offset);
}

namespace {

constexpr std::size_t kMostPoints = 6;

bool samePoint(const CurvePoint& p, const CurvePoint& q) {
  return fabs(p.x - q.x) < 1e-9 && fabs(p.y - q.y) < 1e-9;
}

std::string coordinateText(double value, double step) {
  // Adding zero turns a rounded -0 into 0.
  const Real v = value;
  // A value within tolerance of a grid line is replaced by the line itself, so arithmetic noise
  // never reaches the text; others are rounded to hundredths, 1.234 becoming 1.23.
  if (onGridLine(v, step)) return decimalText(nearbyint(v / step) * step + 0.0L);
  return decimalText(nearbyint(v * 100) / 100 + 0.0L);
}

std::string pointText(const CurvePoint& p, const GridRange& range) {
  return "(" + coordinateText(p.x, range.xStep) + "|" + coordinateText(p.y, range.yStep) + ")";
}

// "A", "A und B", "A, B und C".
std::string listText(const std::vector<CurvePoint>& points, const GridRange& range) {
  std::string out;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) out += i + 1 == points.size() ? " und " : ", ";
    out += pointText(points[i], range);
  }
  return out;
}

// The growth of the exponent with x: positive when base^exponent grows to the right.
Real exponentGrowth(const TExpoFunction& function) {
  const Real divisor = function.divisor != 0 && function.divisor != 1 ? function.divisor : 1.0L;
  return log(function.base) / divisor;
}

std::string trendText(const TExpoFunction& function) {
  // Only the sign matters. Factor -1 with base 0.5 multiplies two negatives, so the graph rises.
  const Real slope = function.factor * exponentGrowth(function);
  if (slope > 0) return "Der Graph steigt.";
  if (slope < 0) return "Der Graph fällt.";
  return "Der Graph verläuft waagerecht.";
}

// Named only where the picture shows the curve flattening out onto the level: the level lies
// in the range, and at the edge the curve is within one grid step of it.
std::string asymptoteText(const TExpoFunction& function, const GridRange& range) {
  const Real growth = exponentGrowth(function);
  if (function.factor == 0 || growth == 0 || !isfinite(growth)) return {};
  const Real level = function.offset;
  if (level < range.yMin || level > range.yMax) return {};
  // The power fades on the side where the exponent falls, so growth to the right means testing the
  // left edge. For 2^x from x = -6 the curve is 1/64 from its level there, well within a step of
  // 0.5.
  const bool leftward = growth > 0;
  const Real atEdge = expoValue(function, leftward ? range.xMin : range.xMax);
  // Written as a negated comparison so that a NaN distance also yields no sentence.
  if (!(fabs(atEdge - level) <= range.yStep)) return {};
  return std::string("Er nähert sich für x gegen ") + (leftward ? "minus" : "plus") +
         " unendlich der Geraden y = " + roundedText(level) + ".";
}

}  // namespace

std::string curveReadingText(const TExpoFunction& function, const GridRange& range,
                             const std::vector<CurvePoint>& mustList) {
  // The points that must be named come first, then the grid points nearest to the y axis.
  std::vector<CurvePoint> chosen;
  const auto add = [&chosen](const CurvePoint& p) {
    // Since mustList is added first, the cap drops grid points before listed ones; a duplicate
    // takes no place.
    if (chosen.size() >= kMostPoints) return;
    for (const auto& q : chosen)
      if (samePoint(p, q)) return;
    chosen.push_back(p);
  };
  for (const auto& p : mustList) add(p);
  std::vector<CurvePoint> grid = gridPointsOnCurve(function, range);
  // Grid points arrive in ascending x and the sort is stable, so of -1 and 1 the negative one is
  // offered first when places run short.
  std::stable_sort(grid.begin(), grid.end(),
                   [](const CurvePoint& p, const CurvePoint& q) { return fabs(p.x) < fabs(q.x); });
  for (const auto& p : grid) add(p);
  std::sort(chosen.begin(), chosen.end(),
            [](const CurvePoint& p, const CurvePoint& q) { return p.x < q.x; });

  std::vector<CurvePoint> exact;
  std::vector<CurvePoint> rough;
  // Both coordinates must lie on grid lines to count as exact; one miss moves the point to the
  // "etwa" sentence.
  for (const auto& p : chosen)
    (onGridLine(p.x, range.xStep) && onGridLine(p.y, range.yStep) ? exact : rough).push_back(p);

  std::string out = trendText(function);
  const std::string asymptote = asymptoteText(function, range);
  if (!asymptote.empty()) out += "\n" + asymptote;
  if (!exact.empty())
    out += std::string("\nEr geht durch ") +
           (exact.size() == 1 ? "den Gitterpunkt " : "die Gitterpunkte ") + listText(exact, range) +
           ".";
  if (!rough.empty()) out += "\nEr geht etwa durch " + listText(rough, range) + ".";
  return out;
}
