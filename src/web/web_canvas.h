#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_recording.h"

// A picture of the page: what the core draws is recorded for the page to replay on a <canvas>,
// text measured by the browser. A step that covers the whole picture drops what it hides.
class WebCanvas : public Canvas {
 public:
  WebCanvas(int width, int height) : recording_(width, height) {}

  int width() const { return recording_.width(); }
  int height() const { return recording_.height(); }
  const CanvasRecording& recording() const { return recording_; }
  void clear() { recording_.clear(); }

 protected:
  void drawLine(Point from, Point to) override;
  void drawRectangle(int x1, int y1, int x2, int y2) override;
  void drawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void drawText(int x, int y, const std::string& text) override;
  int measureWidth(const std::string& text) override;
  int measureHeight(const std::string& text) override;

 private:
  CanvasOp op(CanvasOp::Kind kind, std::array<int, 8> at) const;
  CanvasRecording recording_;
};
