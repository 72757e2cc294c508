/*
 * Reduces the box to a centre and two radii, solves the ellipse equation for y at each clipped
 * column and for x at each clipped row, and sends the candidates through one filter for clip and
 * angle. Both passes can find the same pixel, so duplicates are removed at the end. Coordinates
 * are widened before subtracting, so extreme int values do not overflow.
 */
#include "arc_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Counter-clockwise angle from 'from' to 'to', in [0, 2 pi).
double turnBetween(double from, double to) {
  // The result of fmod keeps the dividend's sign: from 3 to 1 gives -2, lifted to about 4.28.
  const double d = std::fmod(to - from, kTurn);
  return d < 0 ? d + kTurn : d;
}

// Rounds half toward the centre, so that the two halves of the outline mirror each other.
std::int64_t roundBefore(double v) {
  return static_cast<std::int64_t>(std::floor(v + 0.5));
}
std::int64_t roundAfter(double v) {
  return static_cast<std::int64_t>(std::ceil(v - 0.5));
}

}  // namespace

std::vector<QPoint> arcPixels(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                              const QRect& clip) {
  std::vector<QPoint> pixels;
  const std::int64_t left = std::min(x1, x2);
  const std::int64_t right = std::int64_t{std::max(x1, x2)} - 1;
  const std::int64_t top = std::min(y1, y2);
  const std::int64_t bottom = std::int64_t{std::max(y1, y2)} - 1;
  if (right < left || bottom < top || clip.isEmpty()) return pixels;

  // A box from 0 to 10 covers columns 0 to 9, so centre and radius are both 4.5.
  const double cx = (static_cast<double>(left) + static_cast<double>(right)) / 2;
  const double cy = (static_cast<double>(top) + static_cast<double>(bottom)) / 2;
  const double a = (static_cast<double>(right) - static_cast<double>(left)) / 2;
  const double b = (static_cast<double>(bottom) - static_cast<double>(top)) / 2;

  // The y difference is flipped, as y grows downward but angles must grow counter-clockwise on
  // screen.
  const double start = std::atan2(cy - y3, x3 - cx);
  double span = turnBetween(start, std::atan2(cy - y4, x4 - cx));
  if (span == 0) span = kTurn;

  auto add = [&](std::int64_t x, std::int64_t y) {
    if (x < clip.left() || x > clip.right() || y < clip.top() || y > clip.bottom()) return;
    const double angle = std::atan2(cy - static_cast<double>(y), static_cast<double>(x) - cx);
    if (turnBetween(start, angle) <= span) pixels.emplace_back(int(x), int(y));
  };

  const std::int64_t xFrom = std::max<std::int64_t>(left, clip.left());
  const std::int64_t xTo = std::min<std::int64_t>(right, clip.right());
  for (std::int64_t x = xFrom; x <= xTo; ++x) {
    // A box one column wide has radius 0; u = 0 avoids dividing by it.
    const double u = a == 0 ? 0 : (static_cast<double>(x) - cx) / a;
    const double s = b * std::sqrt(std::max(0.0, 1 - u * u));
    add(x, roundBefore(cy - s));
    add(x, roundAfter(cy + s));
  }
  const std::int64_t yFrom = std::max<std::int64_t>(top, clip.top());
  const std::int64_t yTo = std::min<std::int64_t>(bottom, clip.bottom());
  for (std::int64_t y = yFrom; y <= yTo; ++y) {
    const double v = b == 0 ? 0 : (static_cast<double>(y) - cy) / b;
    const double s = a * std::sqrt(std::max(0.0, 1 - v * v));
    add(roundBefore(cx - s), y);
    add(roundAfter(cx + s), y);
  }

  // std::unique drops only adjacent duplicates, so the sort must come first.
  std::sort(pixels.begin(), pixels.end(),
            [](QPoint p, QPoint q) { return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x(); });
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
  return pixels;
}
