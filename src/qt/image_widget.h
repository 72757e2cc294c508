#pragma once

#include <QImage>
#include <QWidget>

#include "qt_canvas.h"
#include "recording_canvas.h"

// A fixed-size picture on the window with a canvas to draw on. What is drawn is recorded in
// logical pixels. At ratio 1 and 100 % the widget shows the classic 1x image, drawn from the
// recording step by step with the classic pixel rules; on a screen with another device pixel
// ratio, or zoomed, it draws the recording at that scale, so text and curves stay sharp.
// Drawing through the canvas schedules a repaint.
class ImageWidget : public QWidget {
  Q_OBJECT

 public:
  ImageWidget(int width, int height, QWidget* parent = nullptr);

  RecordingCanvas& canvas() { return canvas_; }
  const CanvasRecording& recording() const { return canvas_.recording(); }
  // The picture at ratio 1, pixel for pixel as the classic canvas draws it.
  const QImage& image() const;
  int imageWidth() const { return image_.width(); }
  int imageHeight() const { return image_.height(); }
  // Repaints the widget; drawing does this already, this is for changes made to image().
  void refresh() { update(); }

  // Shows the picture this many times its size; the widget's size follows.
  void setZoom(double zoom);
  double zoom() const { return zoom_; }
  // The picture as the widget shows it at a device pixel ratio times its zoom.
  QImage rendered(double scale) const;

  QSize sizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The 1x image is brought up to date only when it is shown or asked for.
  mutable QImage image_;
  mutable QtCanvas screen_;
  mutable std::size_t screenSteps_ = 0;  // recorded steps already drawn on image_
  RecordingCanvas canvas_;
  double zoom_ = 1;
  QImage sharp_;  // the picture at sharpScale_, while nothing new is drawn
  double sharpScale_ = 0;
};
