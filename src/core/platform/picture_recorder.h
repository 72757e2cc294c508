#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/canvas.h"
#include "platform/canvas_recording.h"

// A canvas that draws nothing itself: it records every step in logical pixels, so that the
// picture can be drawn later at any scale or by another shell. Measuring text is left to the
// shell that will show it, as only it knows its fonts. A rectangle whose fill covers the whole
// picture (a wipe) hides everything before it, which is then dropped, so the recording stays
// as short as one picture.
class PictureRecorder : public Canvas {
 public:
  PictureRecorder(int width, int height) : recording_(width, height) {}

  int width() const { return recording_.width(); }
  int height() const { return recording_.height(); }
  const CanvasRecording& recording() const { return recording_; }

  // Called after every recorded step with that step, e.g. to draw it at once on a screen image.
  void setRecordedHandler(std::function<void(const CanvasOp&)> handler) {
    recorded_ = std::move(handler);
  }

 protected:
  void drawLine(Point from, Point to) override;
  void drawRectangle(int x1, int y1, int x2, int y2) override;
  void drawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void drawText(int x, int y, const std::string& text) override;

 private:
  CanvasOp stateOp(CanvasOp::Kind kind) const;
  void record(CanvasOp op);

  CanvasRecording recording_;
  std::function<void(const CanvasOp&)> recorded_;
};
