#include "qt_canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "arc_raster.h"
#include "line_raster.h"

namespace {

QColor toQColor(Color c) {
  return QColor(c.r, c.g, c.b);
}

// Rectangle edges far away are pulled in to this distance around the image: only the visible
// part matters, and the pen's reach must not overflow an int.
constexpr std::int64_t kFarMargin = 1 << 16;

int clampNear(std::int64_t v, int size) {
  return static_cast<int>(std::clamp<std::int64_t>(v, -kFarMargin, size + kFarMargin));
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
  std::int64_t left = std::min(x1, x2), right = std::max(x1, x2);
  std::int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (left == right || top == bottom) return;
  // The outline is centred on the outermost pixels; an even width puts its extra pixel outside.
  const int pen = std::max(1, penWidth());
  const QRect outer(
      QPoint(clampNear(left - pen / 2, width()), clampNear(top - pen / 2, height())),
      QPoint(clampNear(right + pen / 2 - 1, width()), clampNear(bottom + pen / 2 - 1, height())));
  const QRect inner(
      QPoint(clampNear(left + (pen + 1) / 2, width()), clampNear(top + (pen + 1) / 2, height())),
      QPoint(clampNear(right - 2 - (pen - 1) / 2, width()),
             clampNear(bottom - 2 - (pen - 1) / 2, height())));
  const QRect area(QPoint(clampNear(left, width()), clampNear(top, height())),
                   QPoint(clampNear(right - 1, width()), clampNear(bottom - 1, height())));
  if (!outer.intersects(image_.rect())) return;

  SolidFill(image_, toQColor(brushColor()))(area);
  SolidFill outline(image_, toQColor(penColor()));
  if (inner.isEmpty()) {
    outline(outer);
  } else {
    const QRect bands[] = {
        QRect(QPoint(outer.left(), outer.top()), QPoint(outer.right(), inner.top() - 1)),
        QRect(QPoint(outer.left(), inner.bottom() + 1), QPoint(outer.right(), outer.bottom())),
        QRect(QPoint(outer.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())),
        QRect(QPoint(inner.right() + 1, inner.top()), QPoint(outer.right(), inner.bottom())),
    };
    for (const QRect& band : bands) outline(band);
  }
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
  const std::int64_t cellWidth = measureWidth(text);
  const FontCache::Entry& font = resolvedFont();
  if (std::int64_t{x} + cellWidth <= 0 || std::int64_t{y} + font.cell.height <= 0 || x >= width() ||
      y >= height()) {
    return;
  }
  QPainter painter(&image_);
  painter.fillRect(QRect(x, y, static_cast<int>(cellWidth), font.cell.height),
                   toQColor(brushColor()));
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
