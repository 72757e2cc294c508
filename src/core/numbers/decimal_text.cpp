#include "numbers/decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kLowestFixedExponent = -4;
constexpr int kHighestFixedExponent = 14;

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

// The power of ten of the first significant digit of <int>.<frac>e<exp>, or -1 for zero:
// "0,0012" gives -3, "120e-5" gives -3. Far-off exponents are clamped, which
// keeps the sign.
long long decimalOrder(std::string_view intDigits, std::string_view fracDigits,
                       std::string_view expDigits, bool negativeExp) {
  constexpr long long kFar = 1'000'000'000'000LL;
  long long exponent = 0;
  for (const char d : expDigits) exponent = std::min(kFar, exponent * 10 + (d - '0'));
  if (negativeExp) exponent = -exponent;
  const std::size_t firstInt = intDigits.find_first_not_of('0');
  if (firstInt != std::string_view::npos)
    return static_cast<long long>(intDigits.size() - firstInt) - 1 + exponent;
  const std::size_t firstFrac = fracDigits.find_first_not_of('0');
  if (firstFrac == std::string_view::npos) return -1;  // zero is never too large
  return -static_cast<long long>(firstFrac) - 1 + exponent;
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

  // A normalised form that the locale-free reader takes: "0<int>.<frac>0e<exp>".
  std::string normal = "0";
  normal.append(intDigits);
  normal += '.';
  normal.append(fracDigits);
  normal += '0';
  if (!expDigits.empty()) {
    normal += negativeExp ? "e-" : "e";
    normal.append(expDigits);
  }
  T value{};
  const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too small to hold reads as zero; too large to hold is unreadable.
    if (decimalOrder(intDigits, fracDigits, expDigits, negativeExp) >= 0) return std::nullopt;
    value = T{0};
  } else if (result.ec != std::errc{} || result.ptr != normal.data() + normal.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace

std::string decimalText(long double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string text(buffer, result.ptr);  // d.dddddddddddddde±XX
  const std::size_t ePos = text.find('e');
  std::string digits = text.substr(0, 1) + text.substr(2, ePos - 2);
  const int exponent = std::atoi(text.c_str() + ePos + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const std::string sign = value < 0 ? "-" : "";
  if (exponent >= kLowestFixedExponent && exponent <= kHighestFixedExponent)
    return sign + fixedForm(digits, exponent);
  return sign + scientificForm(digits, exponent);
}

std::string decimalText(long long value) {
  return std::to_string(value);
}

std::optional<double> readDecimalDouble(std::string_view text, char separator) {
  return readDecimal<double>(text, separator);
}

std::optional<long double> readDecimalLong(std::string_view text, char separator) {
  return readDecimal<long double>(text, separator);
}
