/*
 * Draws recorded steps on a canvas in their stored order, setting pen, brush and font before each,
 * so none inherits these from the step before.
 */
#include "platform/canvas_recording.h"

void CanvasRecording::replay(Canvas& canvas) const {
  for (const CanvasOp& op : ops_) replay(op, canvas);
}

void CanvasRecording::replay(const CanvasOp& op, Canvas& canvas) {
  canvas.setPenWidth(op.penWidth);
  canvas.setPenColor(op.penColor);
  canvas.setBrushColor(op.brushColor);
  canvas.setFontName(op.fontName);
  canvas.setFontHeight(op.fontHeight);
  const auto& a = op.at;
  switch (op.kind) {
    case CanvasOp::Kind::line:
      // lineTo starts at the pen position, which an earlier line or text has moved.
      canvas.moveTo(a[0], a[1]);
      canvas.lineTo(a[2], a[3]);
      break;
    case CanvasOp::Kind::rectangle:
      canvas.rectangle(a[0], a[1], a[2], a[3]);
      break;
    case CanvasOp::Kind::arc:
      canvas.arc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
      break;
    case CanvasOp::Kind::text:
      canvas.textOut(a[0], a[1], op.text);
      break;
  }
}
