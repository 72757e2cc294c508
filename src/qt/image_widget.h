#pragma once

#include <QImage>
#include <QWidget>

#include "qt_canvas.h"

// A fixed-size picture on the window with a canvas to draw on. Drawing through the canvas
// schedules a repaint, so whoever draws need not tell the widget.
class ImageWidget : public QWidget {
  Q_OBJECT

 public:
  ImageWidget(int width, int height, QWidget* parent = nullptr);

  QtCanvas& canvas() { return canvas_; }
  const QImage& image() const { return image_; }
  int imageWidth() const { return image_.width(); }
  int imageHeight() const { return image_.height(); }
  // Repaints the widget; drawing does this already, this is for changes made to image().
  void refresh() { update(); }

  QSize sizeHint() const override { return image_.size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  QtCanvas canvas_;
};
