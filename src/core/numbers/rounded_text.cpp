/*
 * Converts a value to its nearest double, rounds that double's decimal digits, and places the
 * comma by the power of ten of the first digit; non-finite input gives "?".
 */
#include "numbers/rounded_text.h"

#include <algorithm>

#include "numbers/exact_decimal.h"
#include "numbers/real.h"

namespace {

constexpr int kSignificantDigits = 4;

}  // namespace

std::string roundedText(Real value) {
  if (!isfinite(value)) return "?";
  if (value == 0) return "0";
  // Rounded from the double nearest to the value, as the answer key has always been.
  const auto v = static_cast<double>(value);
  if (v == 0) return "0";
  const DecimalDigits exact = exactDigits(v);
  // 36603 starts at 10^4, so max(4, 5) keeps five digits and rounds away nothing before the comma.
  const int digits = std::max(kSignificantDigits, exact.exponent + 1);
  const DecimalDigits d = roundDigits(exact, digits);
  std::string text;
  if (d.exponent < 0) {
    text = "0," + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  } else {
    const auto whole = static_cast<std::size_t>(d.exponent + 1);
    if (d.digits.size() <= whole) {
      text = d.digits + std::string(whole - d.digits.size(), '0');
    } else {
      text = d.digits.substr(0, whole) + "," + d.digits.substr(whole);
    }
  }
  return v < 0 ? "-" + text : text;
}
