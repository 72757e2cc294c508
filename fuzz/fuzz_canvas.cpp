/*
 * Derives text sizes from the font height alone.
 */
#include "fuzz_canvas.h"

#include <cstdlib>

int FuzzCanvas::measureWidth(const std::string& text) {
  int codePoints = 0;
  // UTF-8 continuation bytes are not counted: at height -16, "a½" is three bytes but 2 · 8 = 16
  // pixels.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++codePoints;
  return codePoints * (std::abs(fontHeight()) / 2);
}

int FuzzCanvas::measureHeight(const std::string&) {
  return std::abs(fontHeight()) + 4;
}
