/*
 * Turns each draw call into a self-contained CanvasOp: stateOp copies the canvas's current pen,
 * brush and font, the call adds its coordinates, and record stores the step before telling the
 * handler.
 */
#include "platform/picture_recorder.h"

#include "platform/pixel_rules.h"

CanvasOp PictureRecorder::stateOp(CanvasOp::Kind kind) const {
  CanvasOp op;
  op.kind = kind;
  op.penWidth = penWidth();
  op.penColor = penColor();
  op.brushColor = brushColor();
  op.fontName = fontName();
  op.fontHeight = fontHeight();
  return op;
}

void PictureRecorder::record(CanvasOp op) {
  recording_.add(std::move(op));
  // The argument has been moved from by now, so the handler gets the stored step.
  if (recorded_) recorded_(recording_.ops().back());
}

void PictureRecorder::drawLine(Point from, Point to) {
  CanvasOp op = stateOp(CanvasOp::Kind::line);
  op.at = {from.x, from.y, to.x, to.y};
  record(std::move(op));
}

void PictureRecorder::drawRectangle(int x1, int y1, int x2, int y2) {
  // Dropping the earlier steps loses no pen or font setting, as every step carries its own.
  if (coversPicture(x1, y1, x2, y2, width(), height())) recording_.clear();
  CanvasOp op = stateOp(CanvasOp::Kind::rectangle);
  op.at = {x1, y1, x2, y2};
  record(std::move(op));
}

void PictureRecorder::drawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  CanvasOp op = stateOp(CanvasOp::Kind::arc);
  op.at = {x1, y1, x2, y2, x3, y3, x4, y4};
  record(std::move(op));
}

void PictureRecorder::drawText(int x, int y, const std::string& text) {
  if (text.empty()) return;
  CanvasOp op = stateOp(CanvasOp::Kind::text);
  op.at = {x, y};
  op.text = text;
  record(std::move(op));
}
