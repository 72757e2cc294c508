#include "platform/text_cell.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

TextCell textCell(FontExtent extent) {
  const int height = static_cast<int>(std::lround(extent.ascent + extent.descent));
  return {std::min(height, static_cast<int>(std::ceil(extent.ascent))), height};
}

namespace {

int pixelsForCellHeight(int cellHeight, const std::function<FontExtent(int)>& measure) {
  // Fonts scale linearly: a large size gives the ratio, the neighbours of the estimate decide.
  constexpr int kReference = 1000;
  const FontExtent reference = measure(kReference);
  const double perPixel = (reference.ascent + reference.descent) / kReference;
  const int estimate = static_cast<int>(std::lround(cellHeight / perPixel));
  int best = std::max(1, estimate - 1);
  int bestError = std::abs(textCell(measure(best)).height - cellHeight);
  for (int pixels = best + 1; pixels <= estimate + 1; ++pixels) {
    const int error = std::abs(textCell(measure(pixels)).height - cellHeight);
    if (error < bestError) {
      best = pixels;
      bestError = error;
    }
  }
  return best;
}

}  // namespace

SizedCell sizedCell(int height, const std::function<FontExtent(int pixels)>& measure) {
  if (height <= 0) {
    // Height 0 (a script nested very deep) gives the smallest font rather than a default size.
    const int pixels = std::max(1, -height);
    return {pixels, textCell(measure(pixels))};
  }
  const int pixels = pixelsForCellHeight(height, measure);
  return {pixels, {std::min(height, textCell(measure(pixels)).ascent), height}};
}
