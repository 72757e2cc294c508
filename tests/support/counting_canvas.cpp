/*
 * Derives text sizes from font height and character count alone, so results don't depend on
 * installed fonts.
 */
#include "counting_canvas.h"

#include <cstdlib>

int CountingCanvas::charWidth(int fontHeight) {
  return std::abs(fontHeight) / 2;
}
int CountingCanvas::cellHeight(int fontHeight) {
  return std::abs(fontHeight) + 4;
}

int CountingCanvas::measureWidth(const std::string& text) {
  int codePoints = 0;
  // UTF-8 continuation bytes (10xxxxxx) don't count: "5 °C" has five bytes but four characters, 32
  // pixels at height -16.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++codePoints;
  return codePoints * charWidth(fontHeight());
}

int CountingCanvas::measureHeight(const std::string&) {
  return cellHeight(fontHeight());
}
