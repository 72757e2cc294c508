#include "line_raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

__extension__ typedef __int128 Wide;  // k * delta can pass 2^63 for far-away end points

std::int64_t floorDiv(Wide numerator, Wide denominator) {
  Wide quotient = numerator / denominator;
  if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) --quotient;
  return static_cast<std::int64_t>(quotient);
}

// A line walked along its major axis 'a'; 'b' is the minor axis.
struct Walk {
  std::int64_t a0, b0;    // start
  std::int64_t length;    // number of steps along a, the end pixel excluded
  int direction;          // +1 or -1 along a
  std::int64_t db;        // minor delta over the whole line
  std::int64_t aLo, aHi;  // major range worth walking
  std::int64_t bLo, bHi;  // minor range worth drawing
};

std::int64_t floorDiv(std::int64_t numerator, std::int64_t denominator) {
  std::int64_t quotient = numerator / denominator;
  if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) --quotient;
  return quotient;
}

// Minor coordinate after k steps: b0 + k * db / length, rounded half up. Lines of ordinary
// length stay in 64 bits, which is much cheaper than the 128-bit division.
std::int64_t minorAt(const Walk& w, std::int64_t k) {
  if (w.db == 0) return w.b0;  // grid lines and axes
  constexpr std::int64_t kNarrow = std::int64_t{1} << 30;
  if (w.length < kNarrow && w.db > -kNarrow && w.db < kNarrow) {
    return w.b0 + floorDiv(2 * k * w.db + w.length, 2 * w.length);
  }
  const Wide numerator = Wide{2} * k * w.db + w.length;
  return w.b0 + floorDiv(numerator, Wide{2} * w.length);
}

template <typename EmitRun>
void walk(const Walk& w, EmitRun addRun) {
  std::int64_t kFirst;
  std::int64_t kLast;
  if (w.direction > 0) {
    kFirst = std::max<std::int64_t>(0, w.aLo - w.a0);
    kLast = std::min<std::int64_t>(w.length - 1, w.aHi - w.a0);
  } else {
    kFirst = std::max<std::int64_t>(0, w.a0 - w.aHi);
    kLast = std::min<std::int64_t>(w.length - 1, w.a0 - w.aLo);
  }
  bool open = false;
  std::int64_t runStart = 0;
  std::int64_t runB = 0;
  for (std::int64_t k = kFirst; k <= kLast; ++k) {
    const std::int64_t b = minorAt(w, k);
    const bool visible = b >= w.bLo && b <= w.bHi;
    if (open && (!visible || b != runB)) {
      addRun(w.a0 + w.direction * runStart, w.a0 + w.direction * (k - 1), runB);
      open = false;
    }
    if (visible && !open) {
      open = true;
      runStart = k;
      runB = b;
    }
  }
  if (open) addRun(w.a0 + w.direction * runStart, w.a0 + w.direction * kLast, runB);
}

}  // namespace

std::vector<QRect> lineRuns(QPoint from, QPoint to, int penWidth, const QRect& clip) {
  std::vector<QRect> runs;
  const std::int64_t dx = std::int64_t{to.x()} - from.x();
  const std::int64_t dy = std::int64_t{to.y()} - from.y();
  if ((dx == 0 && dy == 0) || clip.isEmpty()) return runs;
  const int width = std::max(1, penWidth);
  const int before = width / 2;  // pixels of the pen before the line's own pixel

  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t major = xMajor ? dx : dy;
  Walk w{};
  w.a0 = xMajor ? from.x() : from.y();
  w.b0 = xMajor ? from.y() : from.x();
  w.length = std::llabs(major);
  w.direction = major > 0 ? 1 : -1;
  w.db = xMajor ? dy : dx;
  const QRect& c = clip;
  w.aLo = (xMajor ? c.left() : c.top());
  w.aHi = (xMajor ? c.right() : c.bottom());
  w.bLo = std::int64_t{xMajor ? c.top() : c.left()} - width;
  w.bHi = std::int64_t{xMajor ? c.bottom() : c.right()} + width;

  walk(w, [&](std::int64_t aStart, std::int64_t aEnd, std::int64_t b) {
    const int lo = static_cast<int>(std::min(aStart, aEnd));
    const int hi = static_cast<int>(std::max(aStart, aEnd));
    const int across = static_cast<int>(b) - before;
    const QRect run = xMajor ? QRect(QPoint(lo, across), QPoint(hi, across + width - 1))
                             : QRect(QPoint(across, lo), QPoint(across + width - 1, hi));
    const QRect visible = run & clip;
    if (!visible.isEmpty()) runs.push_back(visible);
  });
  return runs;
}
