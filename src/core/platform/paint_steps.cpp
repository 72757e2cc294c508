#include "platform/paint_steps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

PointF operator+(PointF a, PointF b) {
  return {a.x + b.x, a.y + b.y};
}
PointF operator-(PointF a, PointF b) {
  return {a.x - b.x, a.y - b.y};
}
PointF operator*(double s, PointF p) {
  return {p.x * s, p.y * s};
}
double dot(PointF a, PointF b) {
  return a.x * b.x + a.y * b.y;
}

// The part of the segment a-b inside the box (Liang-Barsky), keeping its direction, and whether
// it still starts at a and ends at b.
struct Clipped {
  PointF from;
  PointF to;
  bool fromStart = false;
  bool toEnd = false;
};

std::optional<Clipped> clipSegment(PointF a, PointF b, double left, double top, double right,
                                   double bottom) {
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x - left, right - a.x, a.y - top, bottom - a.y};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return std::nullopt;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return std::nullopt;
  }
  return Clipped{a + t0 * (b - a), a + t1 * (b - a), t0 == 0, t1 == 1};
}

// A curve of many short lines (a function plotted column by column) has its points rounded to
// whole pixels, which at a larger scale shows as steps. Each inner point moves towards the mean
// of its neighbours, but never by more than the half pixel the rounding may have cost, so the
// curve stays where it was drawn and only loses its steps. A sharp corner (where a curve's
// lead-in from outside the picture meets its first column) stays where it is, and no mean
// reaches across it, or the curve would bend towards the lead-in.
constexpr std::size_t kCurvePoints = 8;

void smoothCurve(std::vector<PointF>& points) {
  constexpr std::ptrdiff_t kReach = 4;
  constexpr double kMaxShift = 0.5;
  constexpr double kCornerCosine = 0.2;  // a turn of more than about 78 degrees
  const auto n = static_cast<std::ptrdiff_t>(points.size());
  if (points.size() < kCurvePoints) return;
  const std::vector<PointF> rounded = points;
  auto at = [&](std::ptrdiff_t i) { return rounded[static_cast<std::size_t>(i)]; };
  std::vector<bool> corner(points.size(), false);
  corner.front() = corner.back() = true;
  for (std::ptrdiff_t i = 1; i + 1 < n; ++i) {
    const PointF in = at(i) - at(i - 1), out = at(i + 1) - at(i);
    const double turn = dot(in, out);
    const double squares = dot(in, in) * dot(out, out);
    corner[static_cast<std::size_t>(i)] =
        squares > 0 && (turn < 0 || turn * turn < kCornerCosine * kCornerCosine * squares);
  }
  std::ptrdiff_t before = 0;  // the last corner at or before i
  for (std::ptrdiff_t i = 1; i + 1 < n; ++i) {
    if (corner[static_cast<std::size_t>(i)]) {
      before = i;
      continue;
    }
    std::ptrdiff_t after = i + 1;
    while (after - i < kReach && !corner[static_cast<std::size_t>(after)]) ++after;
    const std::ptrdiff_t reach = std::min({kReach, i - before, after - i});
    PointF sum;
    for (std::ptrdiff_t k = i - reach; k <= i + reach; ++k) sum = sum + at(k);
    const double count = static_cast<double>(2 * reach + 1);
    const PointF shift{sum.x / count - at(i).x, sum.y / count - at(i).y};
    PointF& point = points[static_cast<std::size_t>(i)];
    point = point + PointF{std::clamp(shift.x, -kMaxShift, kMaxShift),
                           std::clamp(shift.y, -kMaxShift, kMaxShift)};
  }
}

// Leaves out the points of a long chain that lie on the line between their neighbours to within
// a twentieth of a pixel: a smoothed curve keeps its shape with a fraction of its points, and
// stroking it costs accordingly less.
void dropStraightPoints(std::vector<PointF>& points) {
  constexpr double kTolerance = 0.05;
  constexpr std::size_t kMaxRun = 64;
  if (points.size() < 3) return;
  std::vector<PointF> kept{points.front()};
  std::size_t anchor = 0;
  for (std::size_t i = 2; i < points.size(); ++i) {
    const PointF a = points[anchor], d = points[i] - a;
    const double length = std::hypot(d.x, d.y);
    bool straight = i - anchor <= kMaxRun && length > 0;
    for (std::size_t k = anchor + 1; straight && k < i; ++k) {
      const PointF v = points[k] - a;
      const double along = (v.x * d.x + v.y * d.y) / length;
      straight =
          along >= 0 && along <= length && std::abs(v.x * d.y - v.y * d.x) / length <= kTolerance;
    }
    if (!straight) {
      anchor = i - 1;
      kept.push_back(points[anchor]);
    }
  }
  kept.push_back(points.back());
  points = std::move(kept);
}

class Steps {
 public:
  Steps(const CanvasRecording& recording, PaintSteps& painter)
      : recording_(recording), painter_(painter) {}

  void paint() {
    const auto& ops = recording_.ops();
    for (std::size_t i = 0; i < ops.size();) {
      const CanvasOp& op = ops[i];
      if (op.kind == CanvasOp::Kind::line) {
        i = lineChain(i);
        continue;
      }
      if (op.kind == CanvasOp::Kind::rectangle)
        rectangle(op);
      else if (op.kind == CanvasOp::Kind::arc)
        painter_.arc(op);
      else
        painter_.text(op);
      ++i;
    }
  }

 private:
  void fill(const PixelRect& logical, Color color) {
    // Geometry far outside the picture is cut near it, as on the screen canvas.
    const PixelRect r = clampFar(logical, recording_.width(), recording_.height());
    if (!r.empty()) painter_.fill(r, color);
  }

  // A horizontal or vertical line, or a single pixel: whole pixels widened across the line,
  // the extra pixel of an even width on the top or left side.
  void straightLine(const CanvasOp& op) {
    const std::int64_t x1 = op.at[0], y1 = op.at[1], x2 = op.at[2], y2 = op.at[3];
    if (x1 == x2 && y1 == y2) return;
    const int pen = std::max(1, op.penWidth);
    const std::int64_t before = pen / 2;
    if (y1 == y2) {
      const std::int64_t left = x2 > x1 ? x1 : x2 + 1, right = x2 > x1 ? x2 : x1 + 1;
      fill({left, y1 - before, right, y1 - before + pen}, op.penColor);
    } else if (x1 == x2) {
      const std::int64_t top = y2 > y1 ? y1 : y2 + 1, bottom = y2 > y1 ? y2 : y1 + 1;
      fill({x1 - before, top, x1 - before + pen, bottom}, op.penColor);
    } else {
      fill({x1 - before, y1 - before, x1 - before + pen, y1 - before + pen}, op.penColor);
    }
  }

  void rectangle(const CanvasOp& op) {
    const auto& a = op.at;
    const RectangleParts parts = rectangleParts(a[0], a[1], a[2], a[3], op.penWidth);
    if (!parts.drawn) return;
    fill(parts.area, op.brushColor);
    for (int i = 0; i < parts.bandCount; ++i)
      fill(parts.bands[static_cast<std::size_t>(i)], op.penColor);
  }

  // Lines that continue each other in the same pen (a curve, an arrow) are stroked as one path,
  // so their joints are smooth; a lone straight line or single pixel stays on whole pixels.
  std::size_t lineChain(std::size_t first) {
    const auto& ops = recording_.ops();
    std::size_t end = first + 1;
    while (end < ops.size()) {
      const CanvasOp& prev = ops[end - 1];
      const CanvasOp& next = ops[end];
      if (next.kind != CanvasOp::Kind::line || next.at[0] != prev.at[2] ||
          next.at[1] != prev.at[3] || next.penWidth != prev.penWidth ||
          next.penColor != prev.penColor) {
        break;
      }
      ++end;
    }
    const CanvasOp& head = ops[first];
    if (end == first + 1) {
      const std::int64_t dx = std::llabs(std::int64_t{head.at[2]} - head.at[0]);
      const std::int64_t dy = std::llabs(std::int64_t{head.at[3]} - head.at[1]);
      if (dx == 0 || dy == 0 || std::max(dx, dy) == 1) {
        straightLine(head);
        return end;
      }
    }
    // Pixel centres; the last point steps back one pixel along the longer axis, as the end
    // pixel is left out.
    std::vector<PointF> points;
    points.reserve(end - first + 1);
    for (std::size_t i = first; i < end; ++i)
      points.push_back({ops[i].at[0] + 0.5, ops[i].at[1] + 0.5});
    const CanvasOp& last = ops[end - 1];
    const double lx = static_cast<double>(last.at[2]) - last.at[0];
    const double ly = static_cast<double>(last.at[3]) - last.at[1];
    const double major = std::max(std::abs(lx), std::abs(ly));
    points.push_back(major == 0
                         ? PointF{last.at[2] + 0.5, last.at[3] + 0.5}
                         : PointF{last.at[2] - lx / major + 0.5, last.at[3] - ly / major + 0.5});
    const bool curve = points.size() >= kCurvePoints;
    smoothCurve(points);
    dropStraightPoints(points);

    const double reach = std::max(1, head.penWidth) + 2.0;
    const double right = recording_.width() + reach, bottom = recording_.height() + reach;
    // The visible stretches of the chain, each an open polyline.
    std::vector<std::vector<PointF>> stretches;
    bool open = false;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const auto part = clipSegment(points[i], points[i + 1], -reach, -reach, right, bottom);
      if (!part) {
        open = false;
        continue;
      }
      if (!open || !part->fromStart) stretches.push_back({part->from});
      stretches.back().push_back(part->to);
      open = part->toEnd;
    }
    if (!stretches.empty()) painter_.lines(stretches, head, curve);
    return end;
  }

  const CanvasRecording& recording_;
  PaintSteps& painter_;
};

}  // namespace

void paintSteps(const CanvasRecording& recording, PaintSteps& painter) {
  Steps(recording, painter).paint();
}
