/*
 * Works out in 64-bit whole pixels what a rectangle, its outline and a text cell occupy, with
 * right and bottom edges left out throughout.
 */
#include "platform/pixel_rules.h"

#include <algorithm>

std::int64_t clampFar(std::int64_t v, int size) {
  // For a picture 640 wide, 100000 becomes 640 + 65536 = 66176, while -50 stays as it is.
  return std::clamp<std::int64_t>(v, -kFarMargin, size + kFarMargin);
}

PixelRect clampFar(const PixelRect& r, int width, int height) {
  return {clampFar(r.left, width), clampFar(r.top, height), clampFar(r.right, width),
          clampFar(r.bottom, height)};
}

RectangleParts rectangleParts(int x1, int y1, int x2, int y2, int penWidth) {
  RectangleParts parts;
  const std::int64_t left = std::min(x1, x2), right = std::max(x1, x2);
  const std::int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (left == right || top == bottom) return parts;
  parts.drawn = true;
  parts.area = {left, top, right, bottom};
  const int pen = std::max(1, penWidth);
  // Pen 2 on columns 10 to 19 gives outer 9..21 and inner 11..19, so the side bands are columns
  // 9-10 and 19-20.
  parts.outer = {left - pen / 2, top - pen / 2, right + pen / 2, bottom + pen / 2};
  const PixelRect inner{left + (pen + 1) / 2, top + (pen + 1) / 2, right - 1 - (pen - 1) / 2,
                        bottom - 1 - (pen - 1) / 2};
  const PixelRect& o = parts.outer;
  if (inner.empty()) {
    parts.bands[0] = o;
    parts.bandCount = 1;
  } else {
    // The top and bottom bands take the corners and the side bands run only between them, so no
    // pixel is painted twice.
    parts.bands = {PixelRect{o.left, o.top, o.right, inner.top},
                   PixelRect{o.left, inner.bottom, o.right, o.bottom},
                   PixelRect{o.left, inner.top, inner.left, inner.bottom},
                   PixelRect{inner.right, inner.top, o.right, inner.bottom}};
    parts.bandCount = 4;
  }
  return parts;
}

bool coversPicture(int x1, int y1, int x2, int y2, int width, int height) {
  return std::min(x1, x2) <= 0 && std::min(y1, y2) <= 0 && std::max(x1, x2) >= width &&
         std::max(y1, y2) >= height;
}

PixelRect textCell(int x, int y, int cellWidth, int cellHeight) {
  // Widening before the addition keeps a far-away x or y from overflowing int.
  return {x, y, std::int64_t{x} + cellWidth, std::int64_t{y} + cellHeight};
}
