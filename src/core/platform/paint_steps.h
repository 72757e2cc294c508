#pragma once

#include <vector>

#include "platform/canvas_recording.h"
#include "platform/color.h"
#include "platform/pixel_rules.h"

// How a recording is painted at any scale, decided alike for every shell that paints one itself
// (the window on a high-ratio screen, the PDF, the web page): which lines join into one stroke,
// how a plotted curve loses the steps of its whole-pixel rows, what of a far-away line is left,
// and what is a plain fill on whole pixels. The shell scales, rounds and draws.

// A point in logical pixels.
struct PointF {
  double x = 0;
  double y = 0;
  friend bool operator==(PointF, PointF) = default;
};

class PaintSteps {
 public:
  virtual ~PaintSteps() = default;
  // Columns left..right-1 and rows top..bottom-1 in one colour, pulled in near the picture: a
  // straight line or single pixel, a rectangle's area and each band of its outline.
  virtual void fill(const PixelRect& logical, Color color) = 0;
  // Lines that continue each other in one pen, as the open polylines through pixel centres that
  // reach the picture (never none); 'curve' for a chain of many points, a plotted function.
  virtual void lines(const std::vector<std::vector<PointF>>& stretches, const CanvasOp& pen,
                     bool curve) = 0;
  virtual void arc(const CanvasOp& op) = 0;
  virtual void text(const CanvasOp& op) = 0;
};

// Hands every step of the recording to the painter, in order.
void paintSteps(const CanvasRecording& recording, PaintSteps& painter);
