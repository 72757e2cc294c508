#pragma once

#include <string>

// The fonts of the page, as the browser measures them. The sans font stands for "Arial",
// "MS Sans Serif" and an unnamed font, the symbol font for "symbol".
enum class WebFamily : int { Sans = 0, Symbol = 1 };

WebFamily webFamily(const std::string& fontName);

// A font as a text cell in whole pixels: the pixel size to ask the browser for, the baseline
// below the cell's top and the cell's height.
struct WebFont {
  int pixels = 1;
  int ascent = 0;
  int height = 0;
};

// The canvas rule for a font height: negative is the character height (the pixel size), positive
// the cell height, for which the pixel size with the closest cell is taken (the smaller on a tie).
WebFont webFont(WebFamily family, int height);

// The advance width of the text in whole pixels, and the text as the font shows it: the symbol
// font's Latin letters are Greek letters, its codes 243 and 245 the integral sign's halves.
int webTextWidth(WebFamily family, int pixels, const std::string& text);
std::string shownText(WebFamily family, const std::string& text);
// The same width for a text already as the font shows it.
int shownTextWidth(WebFamily family, int pixels, const std::string& shown);
// Its advance to 1/64 pixel, not yet rounded.
double webTextAdvance(WebFamily family, int pixels, const std::string& shown);
