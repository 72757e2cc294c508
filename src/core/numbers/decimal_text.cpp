/*
 * Writes numbers as decimal text with a comma and reads such text back, leaving the binary-decimal
 * arithmetic to exact_decimal. Writing a Real settles NaN, infinities and zero first, then rounds
 * the exact digits and picks the fixed or the scientific layout. Reading splits the text into runs
 * of digits without copying them, checks that nothing is left over, and hands the runs to the
 * conversion for double or Real.
 */
#include "numbers/decimal_text.h"

#include <algorithm>
#include <type_traits>

#include "numbers/exact_decimal.h"
#include "numbers/real.h"

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kLowestFixedExponent = -4;
constexpr int kHighestFixedExponent = 14;

// Places the comma by the exponent of the first digit: "5" with -2 gives "0,05", "12" with 3 gives
// "1200" and "12345" with 1 gives "12,345".
std::string fixedForm(const std::string& digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  if (exponent < 0)
    return "0," + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  if (count <= exponent + 1)
    return digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
  return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "," +
         digits.substr(static_cast<std::size_t>(exponent + 1));
}

std::string scientificForm(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "," + digits.substr(1);
  return text + "E" + std::to_string(exponent);
}

long long exponentValue(std::string_view expDigits, bool negativeExp) {
  constexpr long long kFar = 1'000'000'000'000LL;
  long long exponent = 0;
  // Capping after each digit keeps the next exponent * 10 + 9 well inside long long, so a very
  // long run of digits ends as a huge exponent and does not overflow.
  for (const char d : expDigits) exponent = std::min(kFar, exponent * 10 + (d - '0'));
  return negativeExp ? -exponent : exponent;
}

template <typename T>
std::optional<T> readDecimal(std::string_view text, char separator) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= n) return std::nullopt;
  auto isDigit = [&](std::size_t k) { return k < n && text[k] >= '0' && text[k] <= '9'; };
  const std::size_t intStart = i;
  while (isDigit(i)) ++i;
  std::string_view intDigits = text.substr(intStart, i - intStart);
  std::string_view fracDigits;
  if (i < n && text[i] == separator) {
    // Another mark, such as a dot when a comma is asked for, stays unread here and fails the i !=
    // n test below.
    const std::size_t fracStart = ++i;
    while (isDigit(i)) ++i;
    fracDigits = text.substr(fracStart, i - fracStart);
  }
  std::string_view expDigits;
  bool negativeExp = false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negativeExp = text[i] == '-';
      ++i;
    }
    const std::size_t expStart = i;
    while (isDigit(i)) ++i;
    expDigits = text.substr(expStart, i - expStart);
    if (expDigits.empty()) return std::nullopt;
  }
  // A separator, a sign or an exponent alone is no number: "," must not count as 0.
  if (i != n || (intDigits.empty() && fracDigits.empty())) return std::nullopt;

  const long long exponent = exponentValue(expDigits, negativeExp);
  std::optional<T> value;
  if constexpr (std::is_same_v<T, double>)
    value = decimalToDouble(intDigits, fracDigits, exponent);
  else
    value = decimalToReal(intDigits, fracDigits, exponent);
  if (!value) return std::nullopt;
  // The sign comes last, as the conversion sees digits alone; rounding half to even is the same on
  // both sides of zero.
  return negative ? -*value : *value;
}

}  // namespace

std::string decimalText(Real value) {
  if (isnan(value)) return "NAN";
  if (isinf(value)) return value < 0 ? "-INF" : "INF";
  // exactDigits needs a nonzero value. Negative zero compares equal to 0 too, so it loses its sign
  // here.
  if (value == 0) return "0";
  // Rounding comes before the choice of form because it can raise the exponent: 999999999999999.9
  // becomes the digit 1 with exponent 15 and is written "1E15".
  const DecimalDigits d = roundDigits(exactDigits(value), kSignificantDigits);
  const std::string sign = value < 0 ? "-" : "";
  if (d.exponent >= kLowestFixedExponent && d.exponent <= kHighestFixedExponent)
    return sign + fixedForm(d.digits, d.exponent);
  return sign + scientificForm(d.digits, d.exponent);
}

std::string decimalText(long long value) {
  return std::to_string(value);
}

std::optional<double> readDecimalDouble(std::string_view text, char separator) {
  return readDecimal<double>(text, separator);
}

std::optional<Real> readDecimalLong(std::string_view text, char separator) {
  return readDecimal<Real>(text, separator);
}
