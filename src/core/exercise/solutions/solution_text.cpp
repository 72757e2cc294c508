/*
 * Builds the small texts and steps that solutions are put together from: numbers with a decimal
 * comma, formula markup and ready SolutionStep records. A number is shown by roundedText when
 * reading that text back gives the value, and by approxText otherwise; equalsRounded asks the same
 * question to choose between "=" and "≈", so sign and digits agree. shownValue reads the text
 * back, so that a later step can calculate with the number the pupil sees.
 */
#include "exercise/solutions/solution_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "numbers/decimal_text.h"
#include "numbers/exact_decimal.h"
#include "numbers/real.h"
#include "numbers/rounded_text.h"

namespace {

constexpr Real kSameValue = 1e-12L;
constexpr long long kLargestDenominator = 1000;
constexpr int kLeastDigits = 4;

// Whether the rounded text names the value itself, not just a value near it.
bool roundedIsExact(Real value) {
  // The tolerance is relative above 1 and absolute below, so floating-point noise does not make an
  // exact result count as rounded.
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

// The size of the value sets the decimals: 47.5512 has exponent 1, so 4 - 1 - 1 = 2 decimals give
// "47,55", while 0.056789 has exponent -2 and gets 5, giving "0,05679".
std::string approxText(Real value, int digits) {
  digits = std::max(digits, kLeastDigits);
  if (!isfinite(value)) return "?";
  // Zero has to leave before log10, which has no finite result for it.
  if (value == 0) return "0";
  const auto v = static_cast<double>(value);
  const int exponent = static_cast<int>(floor(log10(fabs(v))));
  const int decimals = std::max(0, digits - 1 - exponent);
  // Exact digits with ties to even, the same on every machine; to_chars with a precision would
  // bring 110 KB of tables into the page's module.
  const DecimalDigits exact = exactDigits(v);
  const DecimalDigits d = roundDigits(exact, exact.exponent + 1 + decimals);
  // Powers outside the stored digits read as '0', which supplies the zeros after the comma in
  // "21,00" and those before the first digit in "0,05679".
  const auto digitAt = [&d](int power) {
    const int i = d.exponent - power;
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)]
                                                           : '0';
  };
  std::string text = v < 0 ? "-" : "";
  for (int power = std::max(d.exponent, 0); power >= 0; --power) text += digitAt(power);
  if (decimals > 0) text += ',';
  for (int power = -1; power >= -decimals; --power) text += digitAt(power);
  if (text.find_first_not_of("-0,") == std::string::npos) text = "0";
  return text;
}

std::string shownText(Real value) {
  return roundedIsExact(value) ? roundedText(value) : approxText(value);
}

// Falls back to the value itself when the text cannot be read as a number.
Real shownValue(Real value) {
  return readDecimalText(shownText(value)).value_or(value);
}

std::string equalsRounded(Real value) {
  return (roundedIsExact(value) ? " = " : " ≈ ") + shownText(value);
}

// Counts in whole cents: 517.436 becomes 51744, split into 517 and 44. A remainder below 10 gets a
// leading zero (",05"), and a whole amount shows no comma.
std::string equalsCents(Real value) {
  const Real cents = nearbyint(value * 100);
  const bool exact = fabs(cents - value * 100) <= kSameValue * std::max(Real(1.0L), cents);
  std::string text = decimalText(std::llabs(static_cast<long long>(cents)) / 100);
  const long long rest = std::llabs(static_cast<long long>(cents)) % 100;
  if (rest != 0) text += (rest < 10 ? ",0" : ",") + decimalText(rest);
  // The sign comes last because the split works on absolute values; -0.50 has the whole part 0,
  // which could not carry a minus.
  if (cents < 0) text = "-" + text;
  return (exact ? " = " : " ≈ ") + text;
}

SolutionStep result(SolutionStep::Type type, const std::string& text, Real value, int answer) {
  return {type, text + equalsRounded(value), answer, value};
}

std::string numberText(Real value) {
  return shownText(value);
}

std::string operandText(Real value) {
  return value < 0 ? "\\(" + shownText(value) + "\\)" : shownText(value);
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

// Tries denominators upwards, so the first hit is already reduced: 2/3 matches at d = 3 with n = 2
// and gives "2~3". 0.75 matches at d = 4, but an exact decimal text of at most five characters,
// sign and comma counted, is preferred to the fraction.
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

std::string lnMarkup(const std::string& argument) {
  return "ln \\(" + argument + "\\)";
}

// Swaps the two parts and puts the sign in front, so -2/3 gives "- 3~2"; a numerator of 1 leaves
// just the denominator. The number must not be zero, and a fraction's denominator is expected to
// be positive.
std::string reciprocalMarkup(const TNumber& number) {
  if (number.isFraction()) {
    const std::string sign = number.value < 0 ? "- " : "";
    const long long n = std::llabs(static_cast<long long>(number.numerator));
    const long long d = static_cast<long long>(number.denominator);
    if (n == 1) return sign + decimalText(d);
    return sign + decimalText(d) + "~" + decimalText(n);
  }
  return rationalMarkup(1 / number.value);
}
