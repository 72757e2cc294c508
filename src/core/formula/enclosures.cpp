// Elements drawn around a single body: brackets, the root sign and the decorations.
#include "formula/canvas_scopes.h"
#include "formula/formula_elements.h"
#include "formula/linear_text.h"

void Tparanthesis::measureOwn(Canvas& canvas) {
  TExtent b;
  measureOrZero(canvas, body.get(), b);
  above = b.above;
  below = b.below;
  // Half the body's height is added as room for the two arcs: with above 8, below 6 and a body 20
  // wide, the whole is 27 wide.
  width = (b.above + b.below) / 2 + b.width;
}

void Tparanthesis::drawOwn(Canvas& canvas, int x, int y) {
  const int r = (above + below) / 2;
  // With r = 7 the body starts at x + 3, which leaves the other 4 extra pixels on its right.
  drawIfPresent(canvas, body.get(), x + r / 2, y);
  const int top = y - (3 * above) / 2;
  const int bottom = y + (3 * below) / 2;
  // The box reaches half as far again as the body both ways, but the end points passed lie level
  // with the body's top and bottom; the second arc takes them in swapped order.
  canvas.arc(x, top, x + 2 * r, bottom, x, y - above, x, y + below);
  const int e = x + width - 1;
  canvas.arc(e - 2 * r, top, e, bottom, e, y + below, e, y - above);
}

void Tsquareroot::measureOwn(Canvas& canvas) {
  TExtent r;
  measureOrZero(canvas, radicand.get(), r);
  above = r.above + 3;
  below = r.below + 1;
  width = r.width + 20;
}

void Tsquareroot::drawOwn(Canvas& canvas, int x, int y) {
  drawIfPresent(canvas, radicand.get(), x + 16, y);
  applyLineWidth(canvas);
  // Drawing the radicand can move the pen, so the sign sets its own start afterwards.
  canvas.moveTo(x, y);
  canvas.lineTo(x + 6, y + below + 1);
  canvas.lineTo(x + 12, y - above + 1);
  canvas.lineTo(x + width, y - above + 1);
}

namespace {
bool isOver(const std::string& decoration) {
  return decoration == "overarrow" || decoration == "overline";
}
}  // namespace

void Taddon::measureOwn(Canvas& canvas) {
  TExtent b;
  measureOrZero(canvas, body.get(), b);
  above = b.above;
  below = b.below;
  // Room for the line: a body with above 8 gives 11, and drawOwn puts the line at y - 10, two
  // pixels over the body.
  if (isOver(decoration)) above += 3;
  if (decoration == "underline") below += 3;
  width = b.width;
}

void Taddon::drawOwn(Canvas& canvas, int x, int y) {
  drawIfPresent(canvas, body.get(), x, y);
  const int ly = isOver(decoration) ? y - above + 1 : y + below - 1;
  applyLineWidth(canvas);
  canvas.moveTo(x, ly);
  canvas.lineTo(x + width, ly);
  if (decoration == "overarrow") {
    const int e = x + width;
    canvas.moveTo(e - 3, ly - 2);
    canvas.lineTo(e, ly);
    canvas.lineTo(e - 4, ly + 3);
  }
}

void Tparanthesis::writeLinearOwn(std::string& out) const {
  out += '(';
  // writeOperand would bracket a body such as "x + 1" a second time.
  out += trimmedLinearText(body.get());
  out += ')';
}

void Tsquareroot::writeLinearOwn(std::string& out) const {
  out += "\u221A";
  writeOperand(out, radicand.get());
}

// Decorations read as a teacher says them: "Vektor a", "x quer", "a unterstrichen".
void Taddon::writeLinearOwn(std::string& out) const {
  // The blank in these words makes writeOperand bracket a decorated element, as in "(Vektor a)^2".
  if (decoration == "overarrow") out += "Vektor ";
  writeOperand(out, body.get());
  if (decoration == "overline") out += " quer";
  if (decoration == "underline") out += " unterstrichen";
}
