#include "platform/canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
constexpr int kLogicalDpi = 96;
}

int Canvas::heightForPoints(int points) {
  return -static_cast<int>(std::lround(points * kLogicalDpi / 72.0));
}

// A new canvas starts with the platform's defaults: solid white brush, black pen one pixel
// wide, the plain window font of 8 points.
Canvas::Canvas() : fontName_("MS Sans Serif"), fontHeight_(heightForPoints(8)) {}

void Canvas::lineTo(int x, int y) {
  drawLine(pen_, {x, y});
  pen_ = {x, y};
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
  drawRectangle(x1, y1, x2, y2);
}

void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  drawArc(x1, y1, x2, y2, x3, y3, x4, y4);
}

void Canvas::textOut(int x, int y, const std::string& text) {
  drawText(x, y, text);
  // Text near the largest coordinate leaves the pen at that coordinate instead of overflowing.
  const long long end = static_cast<long long>(x) + measureWidth(text);
  pen_ = {static_cast<int>(std::clamp<long long>(end, INT_MIN, INT_MAX)), y};
}

int Canvas::fontSize() const {
  return static_cast<int>(std::lround(-fontHeight_ * 72.0 / kLogicalDpi));
}

void Canvas::setPenWidth(int width) {
  if (width >= 0) penWidth_ = width;
}
