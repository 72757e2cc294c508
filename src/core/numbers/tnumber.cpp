/*
 * Draws and transforms exercise numbers that hold a real value beside an optional fraction. The
 * two forms are separate fields: CreateFraction and CreatePower set them together, whereas reduce
 * and makeUnitFraction change only the fraction and leave value alone. toText lets the denominator
 * decide which form is printed. Randomness comes from the caller's generator, so the order of
 * draws affects the numbers that follow.
 */
#include "numbers/tnumber.h"

#include <cmath>
#include <utility>

#include "numbers/decimal_text.h"
#include "numbers/real.h"

namespace {

std::int32_t readInteger(const std::string& text) {
  const auto value = readDecimalLong(text, ',');
  return value ? static_cast<std::int32_t>(*value) : 0;
}

std::int32_t roundToInt(Real x) {
  return static_cast<std::int32_t>(nearbyint(x));
}

}  // namespace

TNumber TNumber::CreateChoice(Random& random, const std::vector<std::string>& texts) {
  // texts needs at least one entry, since its size is the range of the draw.
  const std::string& text =
      texts[static_cast<std::size_t>(random.below(static_cast<int>(texts.size())))];
  TNumber number;
  const std::size_t tilde = text.find('~');
  if (tilde != std::string::npos) {
    number.numerator = readInteger(text.substr(0, tilde));
    number.denominator = readInteger(text.substr(tilde + 1));
    number.value = static_cast<Real>(number.numerator) / number.denominator;
  } else {
    number.value = readDecimalLong(text, ',').value_or(0);
    number.numerator = 1;
    number.denominator = 0;
  }
  return number;
}

TNumber TNumber::CreateRange(Random& random, int low, int high) {
  TNumber number;
  number.value = low + random.below(high - low + 1);
  return number;
}

TNumber TNumber::CreateSignificant(Random& random, int digits, int lowExp, int highExp) {
  int limit = 1;
  for (int i = 0; i < digits; ++i) limit *= 10;
  // For two digits limit is 100, so the draw covers 98 values starting at 2.
  const int mantissa = 2 + random.below(limit - 2);
  const int exponent = lowExp + random.below(highExp - lowExp + 1);
  TNumber number;
  number.value = pow(Real(10.0L), static_cast<Real>(exponent)) * mantissa;
  return number;
}

TNumber TNumber::CreateFraction(Random& random, int n) {
  TNumber number;
  // 4~2 reduces to 2~1, which is whole, so both parts are drawn again; the number of draws
  // therefore varies.
  do {
    number.numerator = 1 + random.below(n);
    number.denominator = 2 + random.below(n - 1);
    number.reduce();
  } while (number.denominator == 1);
  number.value = static_cast<Real>(number.numerator) / number.denominator;
  return number;
}

TNumber TNumber::CreateValue(Real x) {
  TNumber number;
  number.value = x;
  return number;
}

TNumber TNumber::CreatePower(const TNumber& number, int exponent) {
  TNumber power = number;
  // Returning zero unchanged, even for a negative exponent, keeps 1 / number.value below from
  // dividing by zero.
  if (number.value == 0 || exponent == 1) return power;
  if (exponent < 0) {
    // The reciprocal can end the fraction form: 1~2 to the power -3 becomes 2~1 with value 2, so
    // the value branch below yields 8 while the pair stays 2~1.
    power.numerator = number.denominator;
    power.denominator = number.numerator;
    power.value = 1 / number.value;
    exponent = -exponent;
  }
  if (power.denominator >= 2) {
    power.numerator = roundToInt(pow(static_cast<Real>(power.numerator), exponent));
    power.denominator = roundToInt(pow(static_cast<Real>(power.denominator), exponent));
    power.value = static_cast<Real>(power.numerator) / power.denominator;
  } else {
    power.value = pow(power.value, static_cast<Real>(exponent));
  }
  return power;
}

void TNumber::reduce() {
  // Leaves the pair of a plain decimal as it is and keeps g from being 0, which would take two
  // zeros.
  if (denominator == 0) return;
  const std::int32_t g = gcd(numerator, denominator);
  numerator /= g;
  denominator /= g;
}

void TNumber::makeUnitFraction() {
  // Needs a nonzero value; 0.2 gives 1~5.
  denominator = roundToInt(1 / value);
  numerator = 1;
}

std::string TNumber::toText() const {
  std::string text = denominator < 2 ? decimalText(value)
                                     : decimalText(numerator) + "~" + decimalText(denominator);
  if (!text.empty() && text[0] == '-') text.insert(1, " ");
  return text;
}

std::int32_t gcd(std::int32_t a, std::int32_t b) {
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

void swapMaybe(Random& random, int percent, std::string& a, std::string& b) {
  if (random.below(100) < percent) std::swap(a, b);
}

Real pickValue(Random& random, const std::vector<Real>& values) {
  return values[static_cast<std::size_t>(random.below(static_cast<int>(values.size())))];
}
