/*
 * Pins how an axis system turns a canvas size into a whole-pixel grid and origin, and how values
 * then map to pixels and back. The mappings start from those rounded figures: on the 449-pixel
 * canvas a value is scaled by 36 pixels a unit, converted to a limited whole number and only then
 * offset from the origin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fake_canvas.h"
#include "graph/koordinatensystem.h"
#include "graph/pixel_conversion.h"
#include "numbers/real.h"

namespace {

TEST(KoordinatensystemScale, GraphImageFigures) {
  FakeCanvas canvas;
  const Tkoordinatensystem axes(canvas, 449, 369);
  EXPECT_EQ(axes.xMin, -6);
  EXPECT_EQ(axes.xMax, 6);
  EXPECT_EQ(axes.yMin, -4);
  EXPECT_EQ(axes.xGrid, 0.5);
  EXPECT_EQ(axes.yGrid, 0.5);
  EXPECT_EQ(axes.xLabelEvery, 2);
  EXPECT_EQ(axes.yLabelEvery, 2);
  EXPECT_EQ(axes.xGridPixels, 18);  // 18.708 cut
  EXPECT_EQ(axes.yGridPixels, 18);
  EXPECT_EQ(axes.originX, 224);  // 224.5 goes to the even neighbour
  EXPECT_EQ(axes.originY, 219);  // 219.33
  // Lines are numbered in steps of 0.5 from zero: -6 / 0.5 = -12, while at the top 5.86 / 0.5 =
  // 11.72 is cut to 11.
  EXPECT_EQ(axes.firstXLine, -12);
  EXPECT_EQ(axes.lastXLine, 12);
  EXPECT_EQ(axes.firstYLine, -8);
  EXPECT_EQ(axes.lastYLine, 11);
  EXPECT_NEAR(axes.yMax, -4 + 369.0 * 12 / 449, 1e-12);
  EXPECT_NEAR(axes.yMax, 5.8619, 1e-4);
  // Follows the cut grid, two cells of 18 pixels a unit, not the 37.42 pixels of 449 / 12.
  EXPECT_DOUBLE_EQ(axes.xPerPixel, 1.0 / 36);
  EXPECT_DOUBLE_EQ(axes.yPerPixel, 1.0 / 36);
}

TEST(KoordinatensystemScale, OriginRoundsHalfToEven) {
  // 451 pixels put x = 0 at 225.5: the even neighbour is 226, not 225 as with 449.
  FakeCanvas canvas;
  const Tkoordinatensystem axes(canvas, 451, 369);
  EXPECT_EQ(axes.originX, 226);
  EXPECT_EQ(axes.xGridPixels, 18);  // 18.79 cut
}

TEST(KoordinatensystemScale, MapsBetweenValuesAndPixels) {
  FakeCanvas canvas;
  const Tkoordinatensystem axes(canvas, 449, 369);
  EXPECT_DOUBLE_EQ(axes.pixelToX(224), 0);
  EXPECT_DOUBLE_EQ(axes.pixelToX(260), 1);
  EXPECT_DOUBLE_EQ(axes.pixelToX(0), -224.0 / 36);
  EXPECT_EQ(axes.xToPixel(1), 260);
  // The left end lands on 224 - 6 · 36 = 8 rather than 0, because the cut grid is narrower than
  // the canvas.
  EXPECT_EQ(axes.xToPixel(-6), 8);
  EXPECT_EQ(axes.yToPixel(0), 219);
  EXPECT_EQ(axes.yToPixel(1), 183);
  EXPECT_EQ(axes.yToPixel(-4), 363);
  for (int column = 0; column <= 449; ++column)
    EXPECT_EQ(axes.xToPixel(axes.pixelToX(column)), column);
}

TEST(KoordinatensystemScale, ValuesFarOutsideMapToFarOffPixels) {
  FakeCanvas canvas;
  const Tkoordinatensystem axes(canvas, 449, 369);
  const double inf = std::numeric_limits<double>::infinity();
  const int limit = static_cast<int>(kPixelLimit);
  // Pixel rows grow downwards, so a huge positive value ends far above the origin.
  EXPECT_EQ(axes.yToPixel(1e300), 219 - limit);
  EXPECT_EQ(axes.yToPixel(inf), 219 - limit);
  EXPECT_EQ(axes.yToPixel(-inf), 219 + limit);
  EXPECT_EQ(axes.xToPixel(-1e300), 224 - limit);
  // An undefined value falls onto the axis.
  EXPECT_EQ(axes.yToPixel(std::nan("")), 219);
  EXPECT_EQ(axes.xToPixel(std::nan("")), 224);
}

TEST(PixelConversion, RoundsTiesToEvenAndCutsTowardZero) {
  EXPECT_EQ(roundToPixel(224.5L), 224);
  EXPECT_EQ(roundToPixel(225.5L), 226);
  EXPECT_EQ(roundToPixel(-0.5L), 0);
  EXPECT_EQ(roundToPixel(-1.5L), -2);
  EXPECT_EQ(truncToPixel(18.708L), 18);
  EXPECT_EQ(truncToPixel(-11.9L), -11);
  EXPECT_EQ(truncToPixel(1e30L), 1000000);
  EXPECT_EQ(roundToPixel(-std::numeric_limits<Real>::infinity()), -1000000);
}

}  // namespace
