#include "formula/draw_formula.h"

#include <algorithm>
#include <climits>

#include "formula/parse_formula.h"
#include "formula/split_line.h"

void drawFormula(Canvas& canvas, const std::string& markup, int rightEdge) {
  const int x0 = canvas.penPos().x;
  int y = canvas.penPos().y;
  std::unique_ptr<TFormelelement> head = parseFormula(markup);
  TExtent extent;
  head->measure(canvas, extent);  // gives every element its width for the line breaking
  while (head) {
    const long long room = static_cast<long long>(rightEdge) - x0 - head->width;
    std::unique_ptr<TFormelelement> rest =
        splitLine(*head, static_cast<int>(std::clamp<long long>(room, INT_MIN, INT_MAX)));
    head->measure(canvas, extent);  // now the extents of this line alone
    y += extent.above;
    head->draw(canvas, x0, y);
    y += extent.below;
    head = std::move(rest);
  }
  canvas.moveTo(x0, y);
}
