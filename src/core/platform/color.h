#pragma once

#include <cstdint>

// An opaque RGB colour, as the canvas, the answer boxes and the light use it.
struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend constexpr bool operator==(Color, Color) = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color lime{0, 255, 0};
inline constexpr Color red{255, 0, 0};
inline constexpr Color silver{192, 192, 192};
}  // namespace colors
