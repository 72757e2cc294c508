/*
 * Turns drawing calls into recorded steps instead of pixels. Each step carries the pen and brush
 * in force at the call, so later changes to them leave it as it was. Text is measured through the
 * same family and font height that its step records.
 */
#include "web_canvas.h"

#include "platform/pixel_rules.h"
#include "web_fonts.h"

// Coordinates a shape doesn't use are 0: a line fills four of the eight.
CanvasOp WebCanvas::op(CanvasOp::Kind kind, std::array<int, 8> at) const {
  CanvasOp step;
  step.kind = kind;
  step.at = at;
  step.penWidth = penWidth();
  step.penColor = penColor();
  step.brushColor = brushColor();
  return step;
}

void WebCanvas::drawLine(Point from, Point to) {
  recording_.add(op(CanvasOp::Kind::line, {from.x, from.y, to.x, to.y}));
}

void WebCanvas::drawRectangle(int x1, int y1, int x2, int y2) {
  // Clearing comes before the add, or the covering rectangle would be lost too.
  if (coversPicture(x1, y1, x2, y2, width(), height())) recording_.clear();
  recording_.add(op(CanvasOp::Kind::rectangle, {x1, y1, x2, y2}));
}

void WebCanvas::drawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  recording_.add(op(CanvasOp::Kind::arc, {x1, y1, x2, y2, x3, y3, x4, y4}));
}

// The page replays the text as the font shows it, so the symbol font's letters arrive Greek.
void WebCanvas::drawText(int x, int y, const std::string& text) {
  CanvasOp step = op(CanvasOp::Kind::text, {x, y});
  const WebFamily family = webFamily(fontName());
  step.text = shownText(family, text);
  step.fontName = family == WebFamily::Symbol ? "symbol" : "sans";
  step.fontHeight = fontHeight();
  recording_.add(std::move(step));
}

int WebCanvas::measureWidth(const std::string& text) {
  const WebFamily family = webFamily(fontName());
  // Takes the text as drawn: webTextWidth converts it to the shown letters itself, and converting
  // here as well would do it twice.
  return webTextWidth(family, webFont(family, fontHeight()).pixels, text);
}

int WebCanvas::measureHeight(const std::string&) {
  return webFont(webFamily(fontName()), fontHeight()).height;
}
