#include "graph/koordinatensystem.h"

#include <cmath>
#include <string>

#include "graph/curve_rows.h"
#include "graph/pixel_conversion.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"
#include "platform/color.h"

namespace {

// Grid indices and pixel steps multiply to positions; done in Real and converted
// safely so that no range, however odd, overflows an int.
int position(Real base, Real index, Real step) {
  return roundToPixel(base + index * step);
}

constexpr const char* kAxisFont = "MS Sans Serif";
constexpr int kAxisFontPoints = 8;

}  // namespace

Tkoordinatensystem::Tkoordinatensystem(Canvas& canvas, int pixelWidth, int pixelHeight)
    : canvas(canvas), pixelWidth(pixelWidth), pixelHeight(pixelHeight) {
  setRange(-6, 6, -4, 1, 1);
}

void Tkoordinatensystem::setRange(double xMin, double xMax, double yMin, double xStep,
                                  double yStep) {
  this->xMin = xMin;
  this->xMax = xMax;
  this->yMin = yMin;
  xGrid = xStep / 2;
  yGrid = yStep / 2;
  // Every second grid line carries a tick and a label.
  xLabelEvery = 2;
  yLabelEvery = 2;
  computeScale();
  drawAxes();
}

void Tkoordinatensystem::computeScale() {
  const double span = xMax - xMin;
  xGridPixels = truncToPixel(static_cast<Real>(xGrid) / span * pixelWidth);
  // The y range the height covers at the same pixel length per grid step as x.
  const auto ySpan =
      static_cast<double>(static_cast<Real>(pixelHeight) * span / pixelWidth * yGrid / xGrid);
  yMax = static_cast<double>(static_cast<Real>(yMin) + ySpan);
  yGridPixels = xGridPixels;
  firstXLine = truncToPixel(static_cast<Real>(xMin) / xGrid);
  lastXLine = truncToPixel(static_cast<Real>(xMax) / xGrid);
  firstYLine = truncToPixel(static_cast<Real>(yMin) / yGrid);
  lastYLine = truncToPixel(static_cast<Real>(yMax) / yGrid);
  // The origin follows the exact proportions while the grid step is truncated, so the drawn
  // range may come out slightly wider than asked for.
  originX = roundToPixel(-static_cast<Real>(xMin) / span * pixelWidth);
  originY = roundToPixel(static_cast<Real>(yMax) / ySpan * pixelHeight);
  xPerPixel = static_cast<double>(static_cast<Real>(xGrid) / xGridPixels);
  yPerPixel = static_cast<double>(static_cast<Real>(yGrid) / yGridPixels);
}

void Tkoordinatensystem::drawAxes() {
  // The canvas's state is whatever the last drawing on it left (a worked solution sets a text
  // font and a thick pen): the graph sets all it needs, as a new canvas has it.
  canvas.setPenWidth(1);
  canvas.setPenColor(colors::black);
  canvas.setBrushColor(colors::white);
  canvas.setFontName(kAxisFont);
  canvas.setFontSize(kAxisFontPoints);
  canvas.rectangle(0, 0, pixelWidth, pixelHeight);

  canvas.setPenColor(colors::silver);
  for (int k = firstXLine; k <= lastXLine; ++k) {
    const int x = position(originX, k, xGridPixels);
    canvas.moveTo(x, 0);
    canvas.lineTo(x, pixelHeight);
  }
  for (int k = firstYLine; k <= lastYLine; ++k) {
    const int y = position(originY, -k, yGridPixels);
    canvas.moveTo(0, y);
    canvas.lineTo(pixelWidth, y);
  }

  // The axes go over the grid lines at x = 0 and y = 0.
  canvas.setPenColor(colors::black);
  canvas.moveTo(originX, 0);
  canvas.lineTo(originX, pixelHeight);
  canvas.moveTo(0, originY);
  canvas.lineTo(pixelWidth, originY);

  for (int i = firstXLine / xLabelEvery; i <= lastXLine / xLabelEvery; ++i) {
    if (i == 0) continue;
    const int x = position(originX, i, static_cast<Real>(xGridPixels) * xLabelEvery);
    const std::string label = decimalText(static_cast<Real>(i) * xGrid * xLabelEvery);
    canvas.moveTo(x, originY - 2);
    canvas.lineTo(x, originY + 3);
    canvas.textOut(x - canvas.textWidth(label) / 2, originY + 3, label);
  }
  for (int j = firstYLine / yLabelEvery; j <= lastYLine / yLabelEvery; ++j) {
    if (j == 0) continue;
    const int y = position(originY, -j, static_cast<Real>(yGridPixels) * yLabelEvery);
    const std::string label = decimalText(static_cast<Real>(j) * yGrid * yLabelEvery);
    canvas.moveTo(originX - 2, y);
    canvas.lineTo(originX + 3, y);
    canvas.textOut(originX - canvas.textWidth(label) - 4, y - canvas.textHeight(label) / 2, label);
  }
}

// The conversions run for every column of every curve, and Real is slow where it is done in
// software; where double arithmetic gives the same result, it is used instead.

double Tkoordinatensystem::pixelToX(int column) const {
  const long long steps = static_cast<long long>(column) - originX;
  // A whole number of up to 11 bits times a double is exact in Real; rounded to double once,
  // it is the double product.
  if (steps > -2048 && steps < 2048) return static_cast<double>(steps) * xPerPixel;
  return static_cast<double>((static_cast<Real>(column) - originX) * xPerPixel);
}

namespace {

// roundToPixel(Real(value) / step): the double quotient lies within a few units in its last
// place of the Real one, so it rounds alike unless it lies next to half a pixel.
int pixelsOf(double value, double step) {
  const double quotient = value / step;
  if (isfinite(quotient) && abs(quotient) < 1e5) {
    const double below = floor(quotient);
    if (abs(quotient - below - 0.5) > 0x1p-30)
      return static_cast<int>(below) + (quotient - below > 0.5);
  }
  return roundToPixel(static_cast<Real>(value) / step);
}

}  // namespace

int Tkoordinatensystem::xToPixel(double x) const {
  return pixelsOf(x, xPerPixel) + originX;
}

int Tkoordinatensystem::yToPixel(double y) const {
  return originY - pixelsOf(y, yPerPixel);
}

void Tkoordinatensystem::plot(const TExpoFunction& function, Color color, bool fromCorner) {
  const Color before = canvas.penColor();
  canvas.setPenColor(color);
  canvas.setPenWidth(1);
  auto a = static_cast<double>(function.factor);
  auto b = static_cast<double>(function.base);
  const auto c = static_cast<double>(function.offset);
  if (function.divisor != 0 && function.divisor != 1)
    b = static_cast<double>(pow(static_cast<Real>(b), 1 / function.divisor));
  // Fold the shift into the factor: a * b^(x - s) = (a * b^-s) * b^x.
  if (function.shift != 0)
    a = static_cast<double>(a * pow(static_cast<Real>(b), -static_cast<Real>(function.shift)));

  // Start just outside the area, left of it, on the side the curve comes from, so that the
  // first segment runs in from the edge.
  canvas.moveTo(-1, a > 0 ? -1 : pixelHeight + 1);
  const CurveRows rows(a, b, c, yPerPixel);
  for (int i = 0; i <= pixelWidth; ++i) {
    const double x = pixelToX(i);
    const int row = originY - rows(x);
    if (i == 0 && !fromCorner)
      canvas.moveTo(xToPixel(x), row);
    else
      canvas.lineTo(xToPixel(x), row);
  }
  canvas.setPenColor(before);
}
