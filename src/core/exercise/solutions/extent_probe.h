#pragma once

#include <algorithm>
#include <climits>
#include <string>

#include "platform/canvas.h"

// A canvas that draws nothing and notes how far the drawing would reach on every side; text
// is measured on the real canvas, in the font the drawing would use.
class ExtentProbe final : public Canvas {
 public:
  explicit ExtentProbe(Canvas& real) : real_(real) {}
  int left = INT_MAX;
  int top = INT_MAX;
  int right = INT_MIN;
  int bottom = INT_MIN;

 protected:
  void drawLine(Point from, Point to) override {
    const int half = std::max(1, penWidth()) / 2;
    reach(std::min(from.x, to.x) - half, std::min(from.y, to.y) - half,
          std::max(from.x, to.x) + half + 1, std::max(from.y, to.y) + half + 1);
  }
  void drawRectangle(int x1, int y1, int x2, int y2) override { reach(x1, y1, x2, y2); }
  // The whole ellipse: a bracket is a piece of it, which never reaches further.
  void drawArc(int x1, int y1, int x2, int y2, int, int, int, int) override {
    reach(x1, y1, x2, y2);
  }
  void drawText(int x, int y, const std::string& text) override {
    if (!text.empty()) reach(x, y, x + measureWidth(text), y + measureHeight(text));
  }
  int measureWidth(const std::string& text) override {
    return inRealFont([&] { return real_.textWidth(text); });
  }
  int measureHeight(const std::string& text) override {
    return inRealFont([&] { return real_.textHeight(text); });
  }

 private:
  template <class Measure>
  int inRealFont(Measure measure) {
    const std::string name = real_.fontName();
    const int height = real_.fontHeight();
    real_.setFontName(fontName());
    real_.setFontHeight(fontHeight());
    const int result = measure();
    real_.setFontName(name);
    real_.setFontHeight(height);
    return result;
  }
  void reach(int x1, int y1, int x2, int y2) {
    left = std::min(left, x1);
    top = std::min(top, y1);
    right = std::max(right, x2);
    bottom = std::max(bottom, y2);
  }

  Canvas& real_;
};
