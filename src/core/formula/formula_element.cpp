/*
 * Walks chains of elements for layout, drawing and linear text, leaving the work on a single
 * element to its class. Layout takes two passes: measure stores each element's extents, and draw
 * then places the elements by those stored widths, so a chain must be measured before it is drawn.
 * Subtrees that may be absent go through the two null-tolerant helpers at the end.
 */
#include "formula/formula_element.h"

#include <algorithm>

TFormelelement::~TFormelelement() {
  // Each element is freed with its `next` already taken away, so no destructor recurses
  // along the chain.
  std::unique_ptr<TFormelelement> rest = std::move(next);
  while (rest) rest = std::move(rest->next);
}

void TFormelelement::measure(Canvas& canvas, TExtent& result) {
  result = {};
  for (TFormelelement* element = this; element; element = element->next.get()) {
    element->measureOwn(canvas);
    result.above = std::max(result.above, element->above);
    result.below = std::max(result.below, element->below);
    result.width += element->width;
  }
}

void TFormelelement::draw(Canvas& canvas, int x, int y) {
  for (TFormelelement* element = this; element; element = element->next.get()) {
    element->drawOwn(canvas, x, y);
    // Widths 5 and 7 put the second element at x + 5 and the third at x + 12.
    x += element->width;
  }
}

void TFormelelement::writeLinear(std::string& out) const {
  for (const TFormelelement* element = this; element; element = element->next.get())
    element->writeLinearOwn(out);
}

void measureOrZero(Canvas& canvas, TFormelelement* chain, TExtent& result) {
  if (chain)
    chain->measure(canvas, result);
  else
    result = {};
}

void drawIfPresent(Canvas& canvas, TFormelelement* chain, int x, int y) {
  if (chain) chain->draw(canvas, x, y);
}
