#include "numbers/rounded_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int kSignificantDigits = 4;

}  // namespace

std::string roundedText(long double value) {
  if (!std::isfinite(value)) return "?";
  if (value == 0) return "0";
  const auto v = static_cast<double>(value);
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
  const int decimals = std::max(0, kSignificantDigits - 1 - exponent);
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  if (const auto point = text.find('.'); point != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
      text.pop_back();
    else
      text[point] = ',';
  }
  if (text == "-0") text = "0";
  return text;
}
