#include "curve_raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

struct Segment {
  QPointF from;
  QPointF along;  // unit direction; (1, 0) for a single point
  double length;
  bool squareStart;
  bool squareEnd;
  double left;
  double right;  // the columns its ends can reach
  int top;
  int bottom;  // rows, inclusive, already within the image
};

// Ink of segment s on the pixels of row y, as the largest of what 'cover' already holds.
// 'reach' is the half width plus half a pixel: a pixel centre that far outside the stroke gets
// none. Square ends are flat, the half width beyond the end point; other ends are round.
// Returns the columns it looked at, which may be none (left > right).
std::pair<int, int> coverRow(const Segment& s, int y, double radius, int width,
                             unsigned char* cover) {
  const double reach = radius + 0.5;
  const double ux = s.along.x(), uy = s.along.y();
  double lo = s.left, hi = s.right;
  const double cy = y + 0.5;
  // A point 'across' from the line lies across / |uy| beside where the line crosses the row,
  // so only that band of the row can get ink; a flat segment has its whole extent.
  if (std::abs(uy) > 1e-3) {
    const double x = s.from.x() + (cy - s.from.y()) * ux / uy;
    const double half = reach / std::abs(uy);
    lo = std::max(lo, x - half);
    hi = std::min(hi, x + half);
  }
  const int left = static_cast<int>(std::floor(std::clamp(lo - 0.5, 0.0, width + 0.0)));
  const int right = static_cast<int>(std::ceil(std::clamp(hi - 0.5, -1.0, width - 1.0)));
  if (left > right) return {left, right};
  const double vx = left + 0.5 - s.from.x(), vy = cy - s.from.y();
  double at = vx * ux + vy * uy;
  double across = vy * ux - vx * uy;
  for (int x = left; x <= right; ++x, at += ux, across -= uy) {
    const double side = std::abs(across);
    const double beyond = at < 0 ? -at : at - s.length;
    if (side >= reach || beyond >= reach) continue;
    double outside;
    if (beyond <= 0) {
      outside = side - radius;
    } else {
      outside = (at < 0 ? s.squareStart : s.squareEnd)
                    ? std::max(beyond, side) - radius
                    : std::sqrt(beyond * beyond + across * across) - radius;
    }
    const double ink = 0.5 - outside;
    if (ink <= 0) continue;
    const auto level = static_cast<unsigned char>(ink >= 1 ? 255 : ink * 255 + 0.5);
    cover[x] = std::max(cover[x], level);
  }
  return {left, right};
}

unsigned blendChannel(unsigned under, unsigned over, unsigned alpha) {
  const unsigned sum = under * (255 - alpha) + over * alpha + 128;
  return (sum + (sum >> 8)) >> 8;
}

}  // namespace

void strokeCurve(QImage& image, const std::vector<QPointF>& points, double width, QColor color) {
  if (points.size() < 2 || image.isNull()) return;
  const double radius = width / 2;
  const int w = image.width(), h = image.height();

  std::vector<Segment> segments;
  segments.reserve(points.size() - 1);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const QPointF a = points[i], d = points[i + 1] - a;
    const double length = std::hypot(d.x(), d.y());
    const double reach = 1.5 * (radius + 0.5);  // a square end's corner reaches further
    const double top = std::min(a.y(), points[i + 1].y()) - reach - 0.5;
    const double bottom = std::max(a.y(), points[i + 1].y()) + reach - 0.5;
    if (!std::isfinite(length) || !std::isfinite(a.x()) || !std::isfinite(a.y()) || bottom < 0 ||
        top >= h) {
      continue;
    }
    segments.push_back({a, length > 0 ? d / length : QPointF(1, 0), length, i == 0,
                        i + 2 == points.size(), std::min(a.x(), points[i + 1].x()) - reach,
                        std::max(a.x(), points[i + 1].x()) + reach,
                        static_cast<int>(std::floor(std::max(top, 0.0))),
                        static_cast<int>(std::ceil(std::min(bottom, h - 1.0)))});
  }
  if (segments.empty()) return;

  // The segments of each row, sorted by row (a counting sort), so that a pixel takes the
  // largest cover of all segments near it rather than being blended once per segment.
  std::vector<int> firstOfRow(static_cast<std::size_t>(h) + 1, 0);
  for (const Segment& s : segments)
    for (int y = s.top; y <= s.bottom; ++y) ++firstOfRow[static_cast<std::size_t>(y) + 1];
  for (int y = 0; y < h; ++y)
    firstOfRow[static_cast<std::size_t>(y) + 1] += firstOfRow[static_cast<std::size_t>(y)];
  std::vector<int> rowSegments(static_cast<std::size_t>(firstOfRow.back()));
  std::vector<int> filled(firstOfRow.begin(), firstOfRow.end() - 1);
  for (std::size_t i = 0; i < segments.size(); ++i)
    for (int y = segments[i].top; y <= segments[i].bottom; ++y)
      rowSegments[static_cast<std::size_t>(filled[static_cast<std::size_t>(y)]++)] =
          static_cast<int>(i);

  const QRgb ink = color.rgb();
  uchar* const bits = image.bits();
  const qsizetype bytesPerLine = image.bytesPerLine();
  std::vector<unsigned char> cover(static_cast<std::size_t>(w), 0);
  std::vector<std::pair<int, int>> looked;
  for (int y = 0; y < h; ++y) {
    looked.clear();
    for (int k = firstOfRow[static_cast<std::size_t>(y)];
         k < firstOfRow[static_cast<std::size_t>(y) + 1]; ++k) {
      const Segment& s =
          segments[static_cast<std::size_t>(rowSegments[static_cast<std::size_t>(k)])];
      looked.push_back(coverRow(s, y, radius, w, cover.data()));
    }
    // Only where segments looked, as one row can hold a curve's far-apart parts; a blended
    // pixel is cleared, so overlapping places are blended once.
    auto* row = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
    for (const auto& [left, right] : looked) {
      for (int x = left; x <= right; ++x) {
        auto& cell = cover[static_cast<std::size_t>(x)];
        if (cell == 0) continue;
        const QRgb under = row[x];
        row[x] = qRgb(static_cast<int>(blendChannel(qRed(under), qRed(ink), cell)),
                      static_cast<int>(blendChannel(qGreen(under), qGreen(ink), cell)),
                      static_cast<int>(blendChannel(qBlue(under), qBlue(ink), cell)));
        cell = 0;
      }
    }
  }
}
