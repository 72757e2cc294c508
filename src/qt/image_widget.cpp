#include "image_widget.h"

#include <QPaintEvent>
#include <QPainter>

ImageWidget::ImageWidget(int width, int height, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32), canvas_(image_) {
  image_.fill(Qt::white);
  setFixedSize(width, height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.setChangedHandler([this] { update(); });
}

void ImageWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
}
