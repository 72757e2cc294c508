#pragma once

#include <QFont>
#include <QImage>
#include <functional>
#include <string>
#include <utility>

#include "font_cache.h"
#include "platform/canvas.h"

// The canvas on a QImage, with the pixel rules of the classic canvas: line ends left out,
// rectangles covering x1..x2-1, arcs between two rays, opaque text cells, fonts by pixel size.
// The image must outlive the canvas and keep its size.
class QtCanvas : public Canvas {
 public:
  explicit QtCanvas(QImage& image);

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }

  // Called after every drawing step, so that a widget showing the image can repaint.
  void setChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

  // The Qt font the current canvas font resolves to (for checks and for the window).
  QFont currentFont();

 protected:
  void drawLine(Point from, Point to) override;
  void drawRectangle(int x1, int y1, int x2, int y2) override;
  void drawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void drawText(int x, int y, const std::string& text) override;
  int measureWidth(const std::string& text) override;
  int measureHeight(const std::string& text) override;

 private:
  FontCache::Entry& resolvedFont() { return fonts_.resolve(fontName(), fontHeight()); }
  void notifyChanged();

  QImage& image_;
  FontCache fonts_;
  std::function<void()> changed_;
};
