/*
 * Places both scripts to the right of a base, one at its top and one at its bottom. They are
 * measured and drawn under the same script size, so the stored offsets and widths fit what is
 * painted.
 */
#include <algorithm>

#include "formula/canvas_scopes.h"
#include "formula/formula_elements.h"
#include "formula/linear_text.h"

void TIndexedPower::measureOwn(Canvas& canvas) {
  TExtent base;
  TExtent sup;
  TExtent sub;
  measureOrZero(canvas, baseItem.get(), base);
  {
    // Confined to this block so that the size change ends with the scripts; the base is measured
    // before it.
    ScriptSize script(canvas);
    measureOrZero(canvas, superscripts.get(), sup);
    measureOrZero(canvas, subscripts.get(), sub);
  }
  above = base.above + sup.above;
  below = base.below + sub.below;
  // The scripts share one x, so only the wider counts: base 10, scripts 6 and 9 give 21.
  width = base.width + std::max(sup.width, sub.width) + 2;
  supX = base.width;
  supY = -base.above;
  subX = base.width;
  subY = base.below;
}

void TIndexedPower::drawOwn(Canvas& canvas, int x, int y) {
  drawIfPresent(canvas, baseItem.get(), x, y);
  ScriptSize script(canvas);
  drawIfPresent(canvas, superscripts.get(), x + supX, y + supY);
  drawIfPresent(canvas, subscripts.get(), x + subX, y + subY);
}

void TIndexedPower::writeLinearOwn(std::string& out) const {
  writeOperand(out, baseItem.get());
  if (subscripts) {
    out += '_';
    writeOperand(out, subscripts.get());
  }
  if (superscripts) {
    out += '^';
    writeOperand(out, superscripts.get());
  }
}
