/*
 * Stores each draw call as a Record with the font and pen in force at that moment, so later
 * changes to the canvas don't affect it.
 */
#include "fake_canvas.h"

// None of these overrides calls CountingCanvas, so primitives is not raised here.
void FakeCanvas::drawLine(Point from, Point to) {
  record(Op::Line, {from.x, from.y, to.x, to.y});
}
void FakeCanvas::drawRectangle(int x1, int y1, int x2, int y2) {
  record(Op::Rectangle, {x1, y1, x2, y2});
}
void FakeCanvas::drawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  record(Op::Arc, {x1, y1, x2, y2, x3, y3, x4, y4});
}
void FakeCanvas::drawText(int x, int y, const std::string& text) {
  record(Op::Text, {x, y}, text);
}

std::vector<FakeCanvas::Record> FakeCanvas::only(Op op) const {
  std::vector<Record> result;
  for (const auto& r : records)
    if (r.op == op) result.push_back(r);
  return result;
}

void FakeCanvas::record(Op op, std::vector<int> args, std::string text) {
  records.push_back(
      {op, std::move(args), std::move(text), fontName(), fontHeight(), penWidth(), penColor()});
}
