/*
 * Stacks two chains around the fraction's reference line; measuring stores the offsets that centre
 * them, and drawing relies on these.
 */
#include <algorithm>

#include "formula/canvas_scopes.h"
#include "formula/formula_elements.h"
#include "formula/linear_text.h"

void TFraction::measureOwn(Canvas& canvas) {
  TExtent n;
  TExtent d;
  measureOrZero(canvas, numer.get(), n);
  measureOrZero(canvas, denom.get(), d);
  // A numerator with above 8 and below 3 gives above 12 and numerY -4, so it spans y - 12 to y -
  // 1.
  above = n.above + n.below + 1;
  below = d.above + d.below + 1;
  width = std::max(n.width, d.width) + 2;
  numerX = (width - n.width) / 2;
  numerY = -n.below - 1;
  denomX = (width - d.width) / 2;
  denomY = d.above + 1;
}

void TFraction::drawOwn(Canvas& canvas, int x, int y) {
  drawIfPresent(canvas, numer.get(), x + numerX, y + numerY);
  drawIfPresent(canvas, denom.get(), x + denomX, y + denomY);
  // Read after both parts are drawn and put back below, so the bar's width does not carry over to
  // later elements.
  const int savedPen = canvas.penWidth();
  applyLineWidth(canvas);
  canvas.moveTo(x, y + 1);
  canvas.lineTo(x + width, y + 1);
  canvas.setPenWidth(savedPen);
}

void TFraction::writeLinearOwn(std::string& out) const {
  writeOperand(out, numer.get());
  out += '/';
  writeOperand(out, denom.get());
}
