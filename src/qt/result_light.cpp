#include "result_light.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// What a screen reader says for the light, read off its colour as a sighted pupil does.
QString resultDescription(const QColor& color) {
  if (color == QColor(0, 255, 0)) return QStringLiteral("richtig");
  if (color == QColor(255, 0, 0)) return QStringLiteral("falsch");
  return QStringLiteral("noch nicht geprüft");
}

}  // namespace

ResultLight::ResultLight(QWidget* parent) : QWidget(parent) {
  setAccessibleName(QStringLiteral("Ergebnis"));
  setAccessibleDescription(resultDescription(color_));
}

void ResultLight::setColor(const QColor& color) {
  color_ = color;
  // Sends the event that has a screen reader announce the result, a repeated one too.
  setAccessibleDescription(resultDescription(color));
  update();
}

// A check mark on lime and a cross on red, so that the result does not rest on colour alone.
// They are strokes in the widget's own units, so they are drawn sharp at any scale.
QPainterPath ResultLight::mark() const {
  const double w = width(), h = height();
  auto at = [&](double x, double y) { return QPointF(x * w, y * h); };
  QPainterPath path;
  if (color_ == QColor(0, 255, 0)) {
    path.moveTo(at(0.27, 0.53));
    path.lineTo(at(0.43, 0.69));
    path.lineTo(at(0.74, 0.33));
  } else if (color_ == QColor(255, 0, 0)) {
    path.moveTo(at(0.32, 0.32));
    path.lineTo(at(0.68, 0.68));
    path.moveTo(at(0.68, 0.32));
    path.lineTo(at(0.32, 0.68));
  }
  return path;
}

void ResultLight::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(color_);
  painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  const QPainterPath path = mark();
  if (path.isEmpty()) return;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, width() / 12.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
}
