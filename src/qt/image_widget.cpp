#include "image_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "recording_painter.h"

ImageWidget::ImageWidget(int width, int height, QWidget* parent)
    : QWidget(parent),
      image_(width, height, QImage::Format_RGB32),
      screen_(image_),
      canvas_(width, height) {
  // Until its first drawing the picture shows the face of the widget it lies on, as a bitmap
  // made on first use would.
  image_.fill(parent ? parent->palette().color(parent->backgroundRole()) : QColor(Qt::white));
  setFixedSize(width, height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.setRecordedHandler([this](const CanvasOp&) {
    // A wipe dropped the steps before it; as it covers the whole image, drawing the new list
    // from its start on the old image gives the new picture.
    if (recording().ops().size() <= screenSteps_) screenSteps_ = 0;
    sharpScale_ = 0;
    update();
  });
}

const QImage& ImageWidget::image() const {
  const auto& ops = recording().ops();
  for (; screenSteps_ < ops.size(); ++screenSteps_)
    CanvasRecording::replay(ops[screenSteps_], screen_);
  return image_;
}

void ImageWidget::setZoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  setFixedSize(static_cast<int>(std::lround(imageWidth() * zoom)),
               static_cast<int>(std::lround(imageHeight() * zoom)));
  update();
}

QImage ImageWidget::rendered(double scale) const {
  QImage picture;
  renderRecording(picture, recording(), scale);
  return picture;
}

void ImageWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const double ratio = devicePixelRatioF();
  const double scale = ratio * zoom_;
  if (scale == 1) {
    painter.drawImage(event->rect(), image(), event->rect());
    return;
  }
  if (recording().ops().empty()) {
    // Nothing drawn yet: the start colour, at any scale.
    painter.fillRect(rect(), image_.pixelColor(0, 0));
    return;
  }
  // The ratio is read on every paint, so a move to a screen with another ratio draws anew.
  if (sharpScale_ != scale) {
    renderRecording(sharp_, recording(), scale);
    sharp_.setDevicePixelRatio(ratio);
    sharpScale_ = scale;
  }
  painter.drawImage(QPointF(0, 0), sharp_);
}
