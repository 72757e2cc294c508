#pragma once

#include <functional>

// How a shell turns a font's measured extent into the classic text cell in whole pixels. The
// desktop measures with Qt, the page with the browser; both must round alike.

// A font's extent above and below the baseline at one pixel size, as measured (fractional).
struct FontExtent {
  double ascent = 0;
  double descent = 0;
};

// The cell in whole pixels: the total rounded, the baseline low enough that the tallest letters
// fit above it.
struct TextCell {
  int ascent = 0;
  int height = 0;
  friend bool operator==(const TextCell&, const TextCell&) = default;
};
TextCell textCell(FontExtent extent);

// A canvas font height as a pixel size and its cell: negative is the character height (the pixel
// size), positive the cell height, for which the pixel size whose own cell comes closest is taken
// (the smaller on a tie) and the baseline kept inside the asked cell.
struct SizedCell {
  int pixels = 1;
  TextCell cell;
  friend bool operator==(const SizedCell&, const SizedCell&) = default;
};
SizedCell sizedCell(int height, const std::function<FontExtent(int pixels)>& measure);
