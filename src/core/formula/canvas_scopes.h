#pragma once

#include <string>

#include "platform/canvas.h"

// Canvas settings the formula elements change for a while and put back.

// Scripts and integral limits: the font height scaled to 70 %, keeping its sign
// (-16 -> -11 -> -7).
class ScriptSize {
 public:
  explicit ScriptSize(Canvas& canvas) : canvas_(canvas), saved_(canvas.fontHeight()) {
    canvas.setFontHeight(saved_ * 70 / 100);
  }
  ~ScriptSize() { canvas_.setFontHeight(saved_); }
  ScriptSize(const ScriptSize&) = delete;
  ScriptSize& operator=(const ScriptSize&) = delete;

 private:
  Canvas& canvas_;
  int saved_;
};

// Greek letters and the integral halves come from the font named "symbol"; only the name
// changes.
class SymbolFont {
 public:
  explicit SymbolFont(Canvas& canvas) : canvas_(canvas), saved_(canvas.fontName()) {
    canvas.setFontName("symbol");
  }
  ~SymbolFont() { canvas_.setFontName(saved_); }
  SymbolFont(const SymbolFont&) = delete;
  SymbolFont& operator=(const SymbolFont&) = delete;

 private:
  Canvas& canvas_;
  std::string saved_;
};

// Strokes of bars, roots and decorations follow the font: height div 15. A negative result
// (a font chosen by point size) leaves the pen as it is.
inline void applyLineWidth(Canvas& canvas) {
  canvas.setPenWidth(canvas.fontHeight() / 15);
}

// Half the height of a text cell: where text reaches above and below its reference line.
inline int halfTextHeight(Canvas& canvas) {
  return canvas.textHeight("A") / 2;
}
