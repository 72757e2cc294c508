#include "helps/pupil_curve.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "exercise/answer_check.h"
#include "graph/koordinatensystem.h"
#include "numbers/real.h"

namespace {

constexpr int kPointHalf = 2;  // a given point is a 5 x 5 square

bool readAll(const std::vector<std::string>& typed, std::size_t count, std::vector<double>& out) {
  if (typed.size() < count) return false;
  out.assign(count, 0);
  for (std::size_t i = 0; i < count; ++i)
    if (!parseAnswer(typed[i], out[i])) return false;
  return true;
}

// A grid step of 1, 2 or 5 times a power of ten that fits the span into the image's rows.
double niceStep(double span, double rowsPerUnitStep) {
  const double wanted = span / rowsPerUnitStep;
  double step = 1;
  while (step < wanted) {
    for (double m : {2.0, 2.5, 2.0}) {
      step *= m;
      if (step >= wanted) break;
    }
  }
  return step;
}

// x from -2 to 5 holds both points (x is 0 to 3); y is scaled to hold them and the x-axis.
// No edge lies on a labelled line, so that no label is cut off at the frame.
void twoPointAxes(Tkoordinatensystem& axes, const TwoPointsFacts& f, int width, int height) {
  constexpr double xMin = -2.5;
  constexpr double xMax = 5.5;
  const double low = std::min({0.0, static_cast<double>(f.y1), static_cast<double>(f.y2)});
  const double high = std::max({0.0, static_cast<double>(f.y1), static_cast<double>(f.y2)});
  const double unitSpan = static_cast<double>(height) * (xMax - xMin) / width;
  // Room above and below, so that no point sits on the frame.
  const double step = niceStep(high - low + 1, unitSpan - 1);
  // The labelled lines lie a whole number of pixels apart; the bottom and the top edge both go
  // as far between two of them as the height allows.
  const double spacing = 2 * trunc(0.5 * width / (xMax - xMin));
  const double part = height / spacing - floor(height / spacing);
  // Both edges as far from the middle between two lines as from it, unless that leaves them too
  // close to a line; then as far from one line.
  const double offset = part <= 0.7 ? (1 - part) / 2 : 1 - part / 2;
  // The points and the axis in the middle, as near as the edges' places allow.
  const double centred = (low + high) / 2 / step - height / spacing / 2;
  const double yMin = (round(centred - offset) + offset) * step;
  axes.setRange(xMin, xMax, yMin, 1, step);
}

void markPoint(Canvas& canvas, const Tkoordinatensystem& axes, Real x, Real y,
               const std::string& name) {
  const int px = axes.xToPixel(static_cast<double>(x));
  const int py = axes.yToPixel(static_cast<double>(y));
  canvas.setBrushColor(colors::black);
  canvas.rectangle(px - kPointHalf, py - kPointHalf, px + kPointHalf + 1, py + kPointHalf + 1);
  canvas.setBrushColor(colors::white);
  canvas.textOut(px + 4, py - canvas.textHeight(name) - 1, name);
}

}  // namespace

std::optional<TExpoFunction> pupilCurve(const TProblem& problem,
                                        const std::vector<std::string>& typed) {
  std::vector<double> v;
  if (!readAll(typed, 2, v)) return std::nullopt;
  switch (problem.facts.kind) {
    case 1:
    case 5:
      if (v[1] <= 0) return std::nullopt;
      return TExpoFunction(v[0], v[1], 0, 1, 0);
    case 2: {
      const auto* f = std::get_if<GraphBCFacts>(&problem.facts.numbers);
      if (!f || v[0] <= 0) return std::nullopt;
      return TExpoFunction(f->sign, v[0], v[1], 1, 0);
    }
    case 3: {
      const auto* f = std::get_if<GraphADFacts>(&problem.facts.numbers);
      if (!f || v[1] == 0) return std::nullopt;
      return TExpoFunction(v[0], f->base.value, 0, v[1], 0);
    }
    default:
      return std::nullopt;
  }
}

void drawPupilGraph(const TProblem& problem, const std::optional<TExpoFunction>& curve,
                    Canvas& canvas, int width, int height) {
  const int kind = problem.facts.kind;
  const auto* points = std::get_if<TwoPointsFacts>(&problem.facts.numbers);
  const bool graphKind = (kind >= 1 && kind <= 3) && problem.graph1;
  if (!graphKind && !(kind == 5 && points)) return;

  const Color pen = canvas.penColor();
  const Color brush = canvas.brushColor();
  canvas.setPenColor(colors::black);
  canvas.setBrushColor(colors::white);
  canvas.rectangle(-1, -1, width + 1, height + 1);
  Tkoordinatensystem axes(canvas, width, height);
  if (graphKind) {
    if (curve) axes.plot(*curve, colors::red, false);
    // The true curve on top, so that it stays visible where the pupil's covers it.
    axes.plot(*problem.graph1);
  } else {
    twoPointAxes(axes, *points, width, height);
    if (curve) axes.plot(*curve, colors::red, false);
    markPoint(canvas, axes, points->x1, points->y1, "P");
    markPoint(canvas, axes, points->x2, points->y2, "Q");
  }
  canvas.setPenColor(pen);
  canvas.setBrushColor(brush);
}
