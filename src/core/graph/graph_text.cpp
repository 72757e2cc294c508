#include "graph/graph_text.h"

#include <cmath>

#include "numbers/decimal_text.h"
#include "numbers/real.h"
#include "numbers/rounded_text.h"

namespace {

// The value of the label on grid line index * every, as drawAxes writes it.
std::string labelText(int line, int every, double grid) {
  return decimalText(static_cast<Real>(line / every) * grid * every);
}

// " + 2" or " - 2"; nothing for zero.
std::string signedTerm(Real value) {
  if (value == 0) return {};
  return (value > 0 ? " + " : " - ") + roundedText(fabs(value));
}

}  // namespace

std::string axesText(const Tkoordinatensystem& axes) {
  return "Koordinatensystem, x von " + labelText(axes.firstXLine, axes.xLabelEvery, axes.xGrid) +
         " bis " + labelText(axes.lastXLine, axes.xLabelEvery, axes.xGrid) + ", y von " +
         labelText(axes.firstYLine, axes.yLabelEvery, axes.yGrid) + " bis " +
         labelText(axes.lastYLine, axes.yLabelEvery, axes.yGrid);
}

std::string expoFunctionText(const TExpoFunction& function) {
  std::string factor;
  if (function.factor == -1) {
    factor = "-";
  } else if (function.factor != 1) {
    factor = roundedText(function.factor) + "\u00B7";
  }
  std::string exponent = "x" + signedTerm(-function.shift);
  const bool divided = function.divisor != 0 && function.divisor != 1;
  if (divided) {
    if (function.shift != 0) exponent = "(" + exponent + ")";
    exponent += "/" + roundedText(function.divisor);
  }
  if (exponent != "x") exponent = "(" + exponent + ")";
  return "y = " + factor + roundedText(function.base) + "^" + exponent +
         signedTerm(function.offset);
}
