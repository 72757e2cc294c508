#include "qt_canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "arc_raster.h"
#include "line_raster.h"
#include "symbol_font.h"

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

}  // namespace

QtCanvas::QtCanvas(QImage& image) : image_(image) {}

QFont QtCanvas::currentFont() {
  return resolvedFont().font;
}

const QtCanvas::ResolvedFont& QtCanvas::resolvedFont() {
  if (!font_.valid || font_.name != fontName() || font_.height != fontHeight()) {
    font_.name = fontName();
    font_.height = fontHeight();
    font_.symbol = isSymbolFontName(font_.name);
    const CanvasFont resolved = canvasFont(font_.name, font_.height);
    font_.font = resolved.font;
    font_.cell = resolved.cell;
    font_.valid = true;
  }
  return font_;
}

QString QtCanvas::shownText(const std::string& text) {
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return resolvedFont().symbol ? toSymbolText(qtext) : qtext;
}

void QtCanvas::notifyChanged() {
  if (changed_) changed_();
}

void QtCanvas::drawLine(Point from, Point to) {
  const auto runs = lineRuns(QPoint(from.x, from.y), QPoint(to.x, to.y), penWidth(), image_.rect());
  if (runs.empty()) return;
  QPainter painter(&image_);
  const QColor color = toQColor(penColor());
  for (const QRect& run : runs) painter.fillRect(run, color);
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

  QPainter painter(&image_);
  painter.fillRect(area & image_.rect(), toQColor(brushColor()));
  const QColor penColor = toQColor(this->penColor());
  if (inner.isEmpty()) {
    painter.fillRect(outer & image_.rect(), penColor);
  } else {
    const QRect bands[] = {
        QRect(QPoint(outer.left(), outer.top()), QPoint(outer.right(), inner.top() - 1)),
        QRect(QPoint(outer.left(), inner.bottom() + 1), QPoint(outer.right(), outer.bottom())),
        QRect(QPoint(outer.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())),
        QRect(QPoint(inner.right() + 1, inner.top()), QPoint(outer.right(), inner.bottom())),
    };
    for (const QRect& band : bands) painter.fillRect(band & image_.rect(), penColor);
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
  QPainter painter(&image_);
  const QColor color = toQColor(penColor());
  for (const QPoint& p : pixels) {
    painter.fillRect(QRect(p.x() - before, p.y() - before, pen, pen) & image_.rect(), color);
  }
  notifyChanged();
}

void QtCanvas::drawText(int x, int y, const std::string& text) {
  if (text.empty()) return;
  const QString shown = shownText(text);
  const ResolvedFont& font = resolvedFont();
  const std::int64_t cellWidth = advanceWidth(font.font, shown);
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
  painter.drawText(QPointF(x, y + font.cell.ascent), shown);
  notifyChanged();
}

int QtCanvas::measureWidth(const std::string& text) {
  return advanceWidth(resolvedFont().font, shownText(text));
}

int QtCanvas::measureHeight(const std::string&) {
  return resolvedFont().cell.height;
}
