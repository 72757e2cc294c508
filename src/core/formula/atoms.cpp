#include "formula/canvas_scopes.h"
#include "formula/formula_elements.h"
#include "formula/linear_text.h"
#include "formula/symbol_glyphs.h"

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

void Tatom::writeLinearOwn(std::string& out) const {
  // The end of the markup and closers that closed nothing stand in for missing parts: they
  // read as nothing. An unknown command reads as its word without the backslash.
  if (text == "\\\\" || text == "}" || text == "\\)") return;
  out += !text.empty() && text.front() == '\\' ? text.substr(1) : text;
}

void Tgreek::writeLinearOwn(std::string& out) const {
  if (text.size() != 1) {
    out += text;  // a letter beyond ASCII: the symbol font has no Greek for it
    return;
  }
  if (text == "\\") return;  // the end of the markup stood in for the letter
  appendUtf8(out, symbolFontLetter(static_cast<unsigned char>(text.front())));
}
