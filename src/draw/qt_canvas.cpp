#include "qt_canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "arc_raster.h"
#include "line_raster.h"
#include "platform/pixel_rules.h"

namespace {

QColor toQColor(Color c) {
  return QColor(c.r, c.g, c.b);
}

// A rectangle of the shared pixel rules, its far edges pulled in near the image.
QRect toQRect(const PixelRect& r, int width, int height) {
  const PixelRect near = clampFar(r, width, height);
  return {QPoint(static_cast<int>(near.left), static_cast<int>(near.top)),
          QPoint(static_cast<int>(near.right - 1), static_cast<int>(near.bottom - 1))};
}

// Solid fills of whole pixels. Lines and arcs are many tiny fills, and a QPainter set up for
// each costs far more than their pixels, so the 32-bit formats are written directly: an opaque
// colour has the same pixel value in all three. Other formats go through a painter.
class SolidFill {
 public:
  SolidFill(QImage& image, const QColor& color) : image_(image), color_(color) {
    switch (image.format()) {
      case QImage::Format_RGB32:
      case QImage::Format_ARGB32:
      case QImage::Format_ARGB32_Premultiplied:
        bits_ = image.bits();
        break;
      default:
        painter_.emplace(&image);
    }
  }

  void operator()(const QRect& rect) {
    const QRect r = rect & image_.rect();
    if (r.isEmpty()) return;
    if (!bits_) {
      painter_->fillRect(r, color_);
      return;
    }
    const QRgb pixel = color_.rgb();
    for (int y = r.top(); y <= r.bottom(); ++y) {
      auto* line =
          reinterpret_cast<QRgb*>(bits_ + static_cast<qsizetype>(y) * image_.bytesPerLine());
      std::fill(line + r.left(), line + r.right() + 1, pixel);
    }
  }

 private:
  QImage& image_;
  QColor color_;
  uchar* bits_ = nullptr;
  std::optional<QPainter> painter_;
};

}  // namespace

QtCanvas::QtCanvas(QImage& image) : image_(image) {}

QFont QtCanvas::currentFont() {
  return resolvedFont().font;
}

void QtCanvas::notifyChanged() {
  if (changed_) changed_();
}

void QtCanvas::drawLine(Point from, Point to) {
  const auto runs = lineRuns(QPoint(from.x, from.y), QPoint(to.x, to.y), penWidth(), image_.rect());
  if (runs.empty()) return;
  SolidFill fill(image_, toQColor(penColor()));
  for (const QRect& run : runs) fill(run);
  notifyChanged();
}

void QtCanvas::drawRectangle(int x1, int y1, int x2, int y2) {
  const RectangleParts parts = rectangleParts(x1, y1, x2, y2, penWidth());
  if (!parts.drawn || !parts.outer.meets(width(), height())) return;
  SolidFill(image_, toQColor(brushColor()))(toQRect(parts.area, width(), height()));
  SolidFill outline(image_, toQColor(penColor()));
  for (int i = 0; i < parts.bandCount; ++i)
    outline(toQRect(parts.bands[static_cast<std::size_t>(i)], width(), height()));
  notifyChanged();
}

void QtCanvas::drawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  // A wide pen puts a square of its width on every pixel of the outline, its extra pixel of an
  // even width on the top and left side, as with lines.
  const int pen = std::max(1, penWidth());
  const int before = pen / 2;
  const QRect reach = image_.rect().adjusted(-pen, -pen, pen, pen);
  const auto pixels = arcPixels(x1, y1, x2, y2, x3, y3, x4, y4, reach);
  if (pixels.empty()) return;
  SolidFill fill(image_, toQColor(penColor()));
  for (const QPoint& p : pixels) fill(QRect(p.x() - before, p.y() - before, pen, pen));
  notifyChanged();
}

void QtCanvas::drawText(int x, int y, const std::string& text) {
  if (text.empty()) return;
  const int cellWidth = measureWidth(text);
  const FontCache::Entry& font = resolvedFont();
  if (!textCell(x, y, cellWidth, font.cell.height).meets(width(), height())) return;
  QPainter painter(&image_);
  painter.fillRect(QRect(x, y, cellWidth, font.cell.height), toQColor(brushColor()));
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setFont(font.font);
  // The classic canvas writes in the font's colour, which the program leaves black.
  painter.setPen(Qt::black);
  painter.drawText(QPointF(x, y + font.cell.ascent), FontCache::shownText(font, text));
  notifyChanged();
}

int QtCanvas::measureWidth(const std::string& text) {
  return FontCache::width(resolvedFont(), text);
}

int QtCanvas::measureHeight(const std::string&) {
  return resolvedFont().cell.height;
}
