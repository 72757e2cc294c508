#include "formula/canvas_scopes.h"
#include "formula/formula_elements.h"

void Tatom::measureOwn(Canvas& canvas) {
  above = halfTextHeight(canvas);
  below = above;
  width = canvas.textWidth(text) + 1;
}

void Tatom::drawOwn(Canvas& canvas, int x, int y) {
  canvas.textOut(x, y - above, text);
}

void Tgreek::measureOwn(Canvas& canvas) {
  SymbolFont symbol(canvas);
  above = halfTextHeight(canvas);
  below = above;
  width = canvas.textWidth(text);
}

void Tgreek::drawOwn(Canvas& canvas, int x, int y) {
  SymbolFont symbol(canvas);
  canvas.textOut(x, y - above, text);
}
