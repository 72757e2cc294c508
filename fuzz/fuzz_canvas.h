#pragma once

#include <string>

#include "platform/canvas.h"

// A canvas that draws nothing, with the fixed metrics of the test canvas: a character (code
// point) is |h| div 2 pixels wide, a text cell |h| + 4 high. Counts what would be drawn, so
// the fuzz targets can look at it and the drawing calls are not optimised away.
class FuzzCanvas : public Canvas {
 public:
  long long primitives = 0;

 protected:
  void drawLine(Point, Point) override { ++primitives; }
  void drawRectangle(int, int, int, int) override { ++primitives; }
  void drawArc(int, int, int, int, int, int, int, int) override { ++primitives; }
  void drawText(int, int, const std::string&) override { ++primitives; }
  int measureWidth(const std::string& text) override;
  int measureHeight(const std::string& text) override;
};
