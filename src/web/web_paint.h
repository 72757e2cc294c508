#pragma once

#include <string>
#include <vector>

#include "platform/canvas_recording.h"

// A picture as the page paints it: the core's paint steps as plain numbers for the page's
// script, with the text cells already measured. Every step starts with its kind:
//   0 fill:  left, top, right, bottom (logical, whole pixels), colour 0xRRGGBB
//   1 lines: pen width, colour, 1 for a plotted curve, the number of polylines, and each
//            polyline's number of points and their x, y
//   2 arc:   the arc's eight coordinates, pen width, colour
//   3 text:  x, baseline y, pixel size, family (0 sans, 1 symbol), where its UTF-8 bytes start
//            in the texts and how many there are
// A text's opaque cell is the fill before it; a text that misses the picture is left out.
struct WebPaintPlan {
  std::vector<double> steps;
  std::string texts;
};

// How a recording holds its texts: as the page's pictures record them (already as the font shows
// them), or as the core drew them (the worksheet's pictures).
enum class RecordedText { shown, asDrawn };

WebPaintPlan webPaintPlan(const CanvasRecording& recording, RecordedText texts);
