#pragma once

#include <string>

#include "platform/canvas.h"

// A canvas with fixed, simple metrics that draws nothing and only counts the primitives it is
// asked for. For a font height h, every character (code point) is |h| div 2 pixels wide and a
// text cell is |h| + 4 pixels high: Arial 12 pt (-16) gives 8 and 20, a script (-11) 5 and 15.
// Needs no test framework, so the fuzz targets use it too.
class CountingCanvas : public Canvas {
 public:
  static int charWidth(int fontHeight);
  static int cellHeight(int fontHeight);

  long long primitives = 0;

 protected:
  void drawLine(Point, Point) override { ++primitives; }
  void drawRectangle(int, int, int, int) override { ++primitives; }
  void drawArc(int, int, int, int, int, int, int, int) override { ++primitives; }
  void drawText(int, int, const std::string&) override { ++primitives; }
  int measureWidth(const std::string& text) override;
  int measureHeight(const std::string& text) override;
};
