#include "result_light.h"

#include <QPainter>

ResultLight::ResultLight(QWidget* parent) : QWidget(parent) {
  setAccessibleName(QStringLiteral("Ergebnis"));
}

void ResultLight::setColor(const QColor& color) {
  color_ = color;
  update();
}

void ResultLight::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(color_);
  painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
