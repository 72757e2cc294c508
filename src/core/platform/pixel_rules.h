#pragma once

#include <array>
#include <cstdint>

// The classic canvas's pixel rules that every backend shares: the screen canvas on a QImage,
// the replay of a recording at any scale, and a shell that replays the bytes elsewhere.
// Coordinates are logical pixels; the arithmetic is 64-bit so that no far-away coordinate
// overflows.

// Columns left..right-1 and rows top..bottom-1.
struct PixelRect {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  // Whether any of it lies on a picture of that size (an empty cell on it counts).
  bool meets(int width, int height) const {
    return right > 0 && bottom > 0 && left < width && top < height;
  }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Edges far outside a picture are pulled in to this distance around it: only the visible part
// matters, and the pen's reach and a scale must not overflow.
inline constexpr std::int64_t kFarMargin = 1 << 16;
std::int64_t clampFar(std::int64_t v, int size);
PixelRect clampFar(const PixelRect& r, int width, int height);

// What rectangle(x1, y1, x2, y2) paints: the brush fills the area, then the pen's outline is
// centred on the outermost pixels, an even width's extra pixel outside. The outline is up to
// four bands (top, bottom, left, right), or one block where the pen fills the inside.
struct RectangleParts {
  bool drawn = false;  // false for a rectangle of no width or height
  PixelRect area;
  PixelRect outer;  // the whole outline's reach
  std::array<PixelRect, 4> bands{};
  int bandCount = 0;
};
RectangleParts rectangleParts(int x1, int y1, int x2, int y2, int penWidth);

// Whether a rectangle covers the whole picture (a wipe): everything drawn before is hidden.
bool coversPicture(int x1, int y1, int x2, int y2, int width, int height);

// The opaque cell of textOut(x, y, ...) of the measured width and cell height; it is drawn
// (cell, then the text) only where it meets the picture.
PixelRect textCell(int x, int y, int cellWidth, int cellHeight);
