#include "result_light.h"

#include <QPainter>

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

void ResultLight::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(color_);
  painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
