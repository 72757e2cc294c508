#pragma once

#include <QFont>
#include <QString>
#include <string>

// The canvas names its fonts as the classic program did ("Arial", "MS Sans Serif", "symbol")
// and gives their height in pixels: negative for the character (em) height, positive for the
// height of the text cell. These helpers turn that into an installed Qt font.

bool isSymbolFontName(const std::string& name);

// The installed family that stands in for a font name.
QString familyForFontName(const std::string& name);

// The text cell of a font in whole pixels: baseline offset from the top and full height.
struct CellMetrics {
  int ascent = 0;
  int height = 0;
};
CellMetrics cellMetrics(const QFont& font);

// The font for a canvas font name and height, sized in pixels so that no screen dpi enters,
// and its text cell. A positive height is the cell height itself; the font is the one whose
// own cell comes closest to it.
struct CanvasFont {
  QFont font;
  CellMetrics cell;
};
CanvasFont canvasFont(const std::string& name, int height);

// Advance width of a text in whole pixels.
int advanceWidth(const QFont& font, const QString& text);
