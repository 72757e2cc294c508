// The coordinate system and its curves on a real Qt image of the graph image's size.

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cmath>
#include <string>
#include <vector>

#include "graph/expo_function.h"
#include "graph/koordinatensystem.h"
#include "numbers/real.h"
#include "qt_canvas.h"

namespace {

constexpr int kWidth = 449;
constexpr int kHeight = 369;
constexpr int kOriginX = 224;
constexpr int kOriginY = 219;
constexpr int kGrid = 18;  // pixels between grid lines, half a unit
constexpr int kUnit = 2 * kGrid;

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kSilver = 0xffc0c0c0;
constexpr QRgb kUntouched = 0xff102030;  // anything the system leaves unpainted shows

// Grid lines of the half-unit grid: columns for k = -12..12, rows for k = -8..11.
std::vector<int> gridColumns() {
  std::vector<int> columns;
  for (int k = -12; k <= 12; ++k) columns.push_back(kOriginX + k * kGrid);
  return columns;
}
std::vector<int> gridRows() {
  std::vector<int> rows;
  for (int k = -8; k <= 11; ++k) rows.push_back(kOriginY - k * kGrid);
  return rows;
}

std::string label(int value) {
  return value < 0 ? "-" + std::to_string(-value) : std::to_string(value);
}

// x and y per pixel, a double as the coordinate system keeps it.
const double kPerPixel = 0.5 / kGrid;

int rowOf(double y) {
  const Real pixels = nearbyint(static_cast<Real>(y) / kPerPixel);
  if (pixels > kHeight || pixels < -kHeight) return -1;  // far off the image either way
  return kOriginY - static_cast<int>(pixels);
}

// The row the curve y(x) is drawn at in a column.
int rowAt(int column, double (*curve)(double)) {
  return rowOf(curve(static_cast<double>((static_cast<Real>(column) - kOriginX) * kPerPixel)));
}

bool isInk(QRgb pixel) {
  return pixel != kWhite && pixel != kSilver;
}

class GraphPixels : public testing::Test {
 protected:
  GraphPixels() { image.fill(kUntouched); }

  // A fresh coordinate system with the given curves on a second image.
  QImage plotted(const std::vector<TExpoFunction>& curves) {
    QImage other(kWidth, kHeight, QImage::Format_RGB32);
    other.fill(kUntouched);
    QtCanvas otherCanvas(other);
    Tkoordinatensystem otherAxes(otherCanvas, kWidth, kHeight);
    for (const auto& curve : curves) otherAxes.plot(curve);
    return other;
  }

  // The picture of frame, grid, axes, ticks and labels composed pixel by pixel in drawing
  // order; only the label texts go through a canvas.
  QImage expectedAxes() {
    QImage expected(kWidth, kHeight, QImage::Format_RGB32);
    expected.fill(kWhite);
    for (int x = 0; x < kWidth; ++x)
      expected.setPixel(x, 0, kBlack), expected.setPixel(x, kHeight - 1, kBlack);
    for (int y = 0; y < kHeight; ++y)
      expected.setPixel(0, y, kBlack), expected.setPixel(kWidth - 1, y, kBlack);
    for (int x : gridColumns())
      for (int y = 0; y < kHeight; ++y) expected.setPixel(x, y, kSilver);
    for (int y : gridRows())
      for (int x = 0; x < kWidth; ++x) expected.setPixel(x, y, kSilver);
    for (int y = 0; y < kHeight; ++y) expected.setPixel(kOriginX, y, kBlack);
    for (int x = 0; x < kWidth; ++x) expected.setPixel(x, kOriginY, kBlack);

    QtCanvas writer(expected);
    for (int i = -6; i <= 6; ++i) {
      if (i == 0) continue;
      const int x = kOriginX + i * kUnit;
      for (int y = kOriginY - 2; y <= kOriginY + 2; ++y) expected.setPixel(x, y, kBlack);
      writer.textOut(x - writer.textWidth(label(i)) / 2, kOriginY + 3, label(i));
    }
    for (int j = -4; j <= 5; ++j) {
      if (j == 0) continue;
      const int y = kOriginY - j * kUnit;
      for (int x = kOriginX - 2; x <= kOriginX + 2; ++x) expected.setPixel(x, y, kBlack);
      writer.textOut(kOriginX - writer.textWidth(label(j)) - 4, y - writer.textHeight(label(j)) / 2,
                     label(j));
    }
    return expected;
  }

  QImage image{kWidth, kHeight, QImage::Format_RGB32};
  QtCanvas canvas{image};
};

TEST_F(GraphPixels, TheScaleOfTheGraphImage) {
  const Tkoordinatensystem axes(canvas, kWidth, kHeight);
  EXPECT_EQ(axes.originX, kOriginX);
  EXPECT_EQ(axes.originY, kOriginY);
  EXPECT_EQ(axes.xGridPixels, kGrid);
  EXPECT_EQ(axes.yGridPixels, kGrid);
}

TEST_F(GraphPixels, FrameGridAxesTicksAndLabelsCoverTheWholeImage) {
  const Tkoordinatensystem axes(canvas, kWidth, kHeight);
  const QImage expected = expectedAxes();
  int differences = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (image.pixel(x, y) != expected.pixel(x, y) && ++differences <= 10)
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << image.pixel(x, y)
                      << ", expected " << expected.pixel(x, y);
  EXPECT_EQ(differences, 0);
}

TEST_F(GraphPixels, TheGridIsSilverAndTheAxesAndFrameAreBlack) {
  const Tkoordinatensystem axes(canvas, kWidth, kHeight);
  // Away from the labels: a stretch of every grid line in the upper right quarter.
  for (int x : gridColumns())
    if (x > kOriginX) {
      EXPECT_EQ(image.pixel(x, 30), kSilver) << "column " << x;
    }
  for (int y : gridRows())
    if (y < kOriginY) {
      EXPECT_EQ(image.pixel(400, y), kSilver) << "row " << y;
    }
  // The axes cover the grid lines at x = 0 and y = 0, from edge to edge.
  for (int y = 0; y < kHeight; ++y) EXPECT_EQ(image.pixel(kOriginX, y), kBlack) << "row " << y;
  for (int x = 0; x < kWidth; ++x) EXPECT_EQ(image.pixel(x, kOriginY), kBlack) << "column " << x;
  // The frame's outermost pixels are black except where a grid line runs over them.
  EXPECT_EQ(image.pixel(0, 0), kBlack);
  EXPECT_EQ(image.pixel(kWidth - 1, kHeight - 1), kBlack);
  EXPECT_EQ(image.pixel(100, 0), kBlack);
  EXPECT_EQ(image.pixel(gridColumns().front(), 0), kSilver);
  EXPECT_EQ(image.pixel(0, gridRows().back()), kSilver);
  // Between the lines the area is white.
  EXPECT_EQ(image.pixel(kOriginX + 9, kOriginY - 9), kWhite);
  EXPECT_EQ(image.pixel(1, 1), kWhite);
  EXPECT_EQ(image.pixel(kWidth - 2, kHeight - 2), kWhite);
}

// Ink (neither white nor silver) in a box around each label's place, off the axes; none where
// a label of 0 would stand.
TEST_F(GraphPixels, EveryLabelLeavesInkAndTheOriginHasNone) {
  const Tkoordinatensystem axes(canvas, kWidth, kHeight);
  auto inkIn = [&](QRect box) {
    box &= image.rect();
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (x != kOriginX && y != kOriginY && isInk(image.pixel(x, y))) ++ink;
    return ink;
  };
  for (int i = -6; i <= 6; ++i) {
    const QRect below(kOriginX + i * kUnit - 8, kOriginY + 4, 17, 14);
    if (i == 0)
      EXPECT_EQ(inkIn(below), 0);
    else
      EXPECT_GT(inkIn(below), 5) << "x label " << i;
  }
  for (int j = -4; j <= 5; ++j) {
    const QRect left(kOriginX - 18, kOriginY - j * kUnit - 7, 14, 15);
    if (j == 0)
      EXPECT_EQ(inkIn(left), 0);
    else
      EXPECT_GT(inkIn(left), 5) << "y label " << j;
  }
}

double powerOfTwo(double x) {
  return pow(2.0, x);
}
double powerOfTwoShifted(double x) {
  return pow(2.0, x - 1);
}

TEST_F(GraphPixels, TwoToTheXPassesThroughItsPoints) {
  Tkoordinatensystem axes(canvas, kWidth, kHeight);
  const QImage before = image.copy();
  axes.plot(TExpoFunction(1, 2, 0, 1, 0));
  EXPECT_EQ(image.pixel(224, 183), kBlack);  // x = 0, y = 1
  EXPECT_EQ(before.pixel(260, 147), kSilver);
  EXPECT_EQ(image.pixel(260, 147), kBlack);  // x = 1, y = 2
  // Every column's point of the curve that lies in the image is drawn.
  for (int i = 0; i < kWidth; ++i) {
    const int row = rowAt(i, powerOfTwo);
    if (row >= 0 && row < kHeight) {
      EXPECT_EQ(image.pixel(i, row), kBlack) << "column " << i;
    }
  }
  // Nothing is drawn where the curve is not: above the curve at x = 2, below it at x = -2.
  EXPECT_EQ(image.pixel(kOriginX + 2 * kUnit + 5, kOriginY - 4 * kUnit - 20), kWhite);
  EXPECT_EQ(image.pixel(kOriginX - 2 * kUnit + 5, kOriginY + 31), kWhite);
}

TEST_F(GraphPixels, BaseFourWithDivisorTwoIsTheSameCurveAsBaseTwo) {
  EXPECT_EQ(plotted({TExpoFunction(1, 4, 0, 2, 0)}), plotted({TExpoFunction(1, 2, 0, 1, 0)}));
  // Divisor 0 means no division, like 1.
  EXPECT_EQ(plotted({TExpoFunction(1, 2, 0, 0, 0)}), plotted({TExpoFunction(1, 2, 0, 1, 0)}));
  EXPECT_NE(plotted({TExpoFunction(1, 4, 0, 1, 0)}), plotted({TExpoFunction(1, 2, 0, 1, 0)}));
}

TEST_F(GraphPixels, ShiftOneMovesTheCurveOneUnitRight) {
  Tkoordinatensystem axes(canvas, kWidth, kHeight);
  EXPECT_EQ(image.pixel(260, 183), kSilver);
  axes.plot(TExpoFunction(1, 2, 0, 1, 1));
  EXPECT_EQ(image.pixel(260, 183), kBlack);  // x = 1, y = 1
  for (int i = 0; i < kWidth; ++i) {
    const int row = rowAt(i, powerOfTwoShifted);
    if (row >= 0 && row < kHeight) {
      EXPECT_EQ(image.pixel(i, row), kBlack) << "column " << i;
    }
  }
  EXPECT_NE(image, plotted({TExpoFunction(1, 2, 0, 1, 0)}));
}

// Curves far steeper than any exercise's, and ones whose values overflow: drawn without a
// fault, the image keeps its size, and where a curve crosses the image it is drawn.
TEST_F(GraphPixels, SteepAndExtremeCurvesDrawTheirVisiblePart) {
  struct Case {
    const char* name;
    TExpoFunction function;
    bool visible;
  };
  const Case cases[] = {
      {"factor 3, base 3, shift -3", {3, 3, 0, 1, -3}, true},
      {"factor -3, base 3, offset 2", {-3, 3, 2, 1, 0}, true},
      {"base 1/3, divisor 0.5", {1, 1.0L / 3, 0, 0.5L, 0}, true},
      {"base 10^6", {1, 1e6L, 0, 1, 0}, true},
      {"base 10^-6, factor -1, offset 1", {-1, 1e-6L, 1, 1, 0}, true},
      {"base 2, divisor 10^-3", {1, 2, 0, 1e-3L, 0}, true},
      {"factor 10^300, base 10^300", {1e300L, 1e300L, 0, 1, 0}, true},
      {"factor -10^300, base 10^-300", {-1e300L, 1e-300L, 0, 1, 0}, true},
      {"factor 10^-300", {1e-300L, 2, 0, 1, 0}, true},
      {"shift 10^6", {1, 2, 0, 1, 1e6L}, true},
      {"base 1", {2, 1, 0, 1, 0}, true},
      {"shift -10^6", {1, 2, 0, 1, -1e6L}, false},
      {"offset 10^300", {1, 2, 1e300L, 1, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image.fill(kUntouched);
    Tkoordinatensystem axes(canvas, kWidth, kHeight);
    const QImage empty = image.copy();
    axes.plot(c.function);
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    // Each column's point of y = a * b^x + c with the folded parameters, in the plot's
    // precisions; the ones inside the image must be black.
    double a = static_cast<double>(c.function.factor);
    double b = static_cast<double>(c.function.base);
    if (c.function.divisor != 0 && c.function.divisor != 1)
      b = static_cast<double>(pow(static_cast<Real>(b), 1 / c.function.divisor));
    if (c.function.shift != 0)
      a = static_cast<double>(a * pow(static_cast<Real>(b), -c.function.shift));
    int inside = 0;
    for (int i = 0; i < kWidth; ++i) {
      const auto x = static_cast<double>((static_cast<Real>(i) - kOriginX) * kPerPixel);
      const auto y = static_cast<double>(a * pow(static_cast<Real>(b), static_cast<Real>(x)) +
                                         static_cast<double>(c.function.offset));
      const int row = rowOf(y);
      if (row < 0 || row >= kHeight) continue;
      ++inside;
      EXPECT_EQ(image.pixel(i, row), kBlack) << "column " << i;
    }
    EXPECT_EQ(inside > 0, c.visible);
    if (!c.visible) {
      EXPECT_EQ(image, empty);
    }
  }
}

}  // namespace
