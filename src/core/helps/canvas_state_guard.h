#pragma once

#include <string>

#include "platform/canvas.h"

// Saves what a help's drawing changes on a canvas (pen position, font, pen, brush) and puts it
// back, so that nothing drawn later on that canvas looks different because a help drew.
class CanvasStateGuard {
 public:
  explicit CanvasStateGuard(Canvas& canvas)
      : canvas_(canvas),
        pen_(canvas.penPos()),
        fontName_(canvas.fontName()),
        fontHeight_(canvas.fontHeight()),
        penWidth_(canvas.penWidth()),
        penColor_(canvas.penColor()),
        brushColor_(canvas.brushColor()) {}
  ~CanvasStateGuard() {
    canvas_.moveTo(pen_.x, pen_.y);
    canvas_.setFontName(fontName_);
    canvas_.setFontHeight(fontHeight_);
    canvas_.setPenWidth(penWidth_);
    canvas_.setPenColor(penColor_);
    canvas_.setBrushColor(brushColor_);
  }
  CanvasStateGuard(const CanvasStateGuard&) = delete;
  CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

 private:
  Canvas& canvas_;
  Point pen_;
  std::string fontName_;
  int fontHeight_;
  int penWidth_;
  Color penColor_;
  Color brushColor_;
};
