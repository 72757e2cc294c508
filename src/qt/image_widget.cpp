#include "image_widget.h"

#include <QPaintEvent>
#include <QPainter>

ImageWidget::ImageWidget(int width, int height, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32), canvas_(image_) {
  // Until its first drawing the picture shows the face of the widget it lies on, as a bitmap
  // made on first use would.
  image_.fill(parent ? parent->palette().color(parent->backgroundRole()) : QColor(Qt::white));
  setFixedSize(width, height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.setChangedHandler([this] { update(); });
}

void ImageWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
}
