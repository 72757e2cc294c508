#include "exercise/solutions/solution_text.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

#include "numbers/decimal_text.h"
#include "numbers/real.h"
#include "numbers/rounded_text.h"

namespace {

constexpr Real kSameValue = 1e-12L;
constexpr long long kLargestDenominator = 1000;

// Whether the rounded text names the value itself, not just a value near it.
bool roundedIsExact(Real value) {
  const auto back = readDecimalText(roundedText(value));
  return back && fabs(*back - value) <= kSameValue * std::max(Real(1.0L), fabs(value));
}

}  // namespace

bool isShortExact(Real value) {
  return roundedIsExact(value);
}

SolutionStep sentence(std::string text) {
  return {SolutionStep::Type::Sentence, std::move(text), -1, 0};
}

SolutionStep formula(std::string markup) {
  return {SolutionStep::Type::Formula, std::move(markup), -1, 0};
}

std::string equalsRounded(Real value) {
  return (roundedIsExact(value) ? " = " : " ≈ ") + roundedText(value);
}

SolutionStep result(SolutionStep::Type type, const std::string& text, Real value, int answer) {
  return {type, text + equalsRounded(value), answer, value};
}

std::string numberText(Real value) {
  return roundedText(value);
}

std::string operandText(Real value) {
  return value < 0 ? "(" + roundedText(value) + ")" : roundedText(value);
}

std::string numberMarkup(const TNumber& number) {
  return number.toText();
}

std::string wholeMarkup(const TNumber& number) {
  if (number.isFraction() || number.value < 0) return "\\(" + number.toText() + "\\)";
  return number.toText();
}

std::string wholeMarkup(Real value) {
  return value < 0 ? "\\(" + roundedText(value) + "\\)" : roundedText(value);
}

std::string fractionMarkup(const std::string& numerator, const std::string& denominator) {
  return "{" + numerator + "}~{" + denominator + "}";
}

std::string rationalMarkup(Real value) {
  for (long long d = 1; d <= kLargestDenominator; ++d) {
    const Real n = value * d;
    if (fabs(n - nearbyint(n)) > 1e-9L * std::max(Real(1.0L), fabs(n))) continue;
    const long long whole = std::llabs(static_cast<long long>(nearbyint(n)));
    const std::string sign = value < 0 ? "- " : "";
    if (d == 1) return (value < 0 ? "-" : "") + decimalText(whole);
    // A terminating decimal with few digits reads better as it is.
    if (roundedIsExact(value) && roundedText(value).size() <= 5) return roundedText(value);
    return sign + decimalText(whole) + "~" + decimalText(d);
  }
  return roundedText(value);
}

std::string numberInText(const TNumber& number) {
  if (number.isFraction())
    return decimalText(static_cast<long long>(number.numerator)) + "/" +
           decimalText(static_cast<long long>(number.denominator));
  return decimalText(number.value);
}
