#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "exercise/solutions/solution_text.h"
#include "numbers/real.h"

namespace {

struct Row {
  double value;
  int digits;
  const char* text;
};

TEST(ApproxText, FixedDecimalsFromTheSignificantDigits) {
  const Row rows[] = {
      {1.0625, 4, "1,062"},  // exact ties go to the even digit
      {1.1875, 4, "1,188"},
      {2.5, 1, "2,500"},  // never fewer than four digits
      {21.0, 4, "21,00"},
      {36603.2, 4, "36603"},
      {-0.00012345678, 4, "-0,0001235"},
      {9.99996, 4, "10,000"},  // carried into a new digit, decimals kept
      {0.3333333333333333, 12, "0,333333333333"},
      {1e-30, 4, "0,000000000000000000000000000001000"},
      {123456789012.5, 4, "123456789012"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(approxText(Real(row.value), row.digits), row.text) << row.value << " " << row.digits;
  EXPECT_EQ(approxText(Real(std::nan("")), 4), "?");
  EXPECT_EQ(approxText(Real(0), 4), "0");
}

// The standard library's exact fixed form, with the decimal comma, as the oracle.
std::string libraryFixed(double value, int decimals) {
  char buffer[400];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
  std::string text(buffer, end);
  if (const auto point = text.find('.'); point != std::string::npos) text[point] = ',';
  return text;
}

TEST(ApproxText, TheSameDigitsAsTheLibrarysExactFixedForm) {
  std::mt19937_64 random(2026);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> power(-12, 12), digits(4, 15), sign(0, 1);
  for (int i = 0; i < 20000; ++i) {
    // Every fourth value a short decimal fraction in binary, where ties are exact.
    double value = std::ldexp(mantissa(random), power(random));
    if (i % 4 == 0) value = std::ldexp(std::round(std::ldexp(value, 6)), -6);
    if (value == 0) continue;
    if (sign(random) == 1) value = -value;
    const int n = digits(random);
    const int decimals =
        std::max(0, n - 1 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
    std::string expected = libraryFixed(value, decimals);
    if (expected.find_first_not_of("-0,") == std::string::npos) expected = "0";
    ASSERT_EQ(approxText(Real(value), n), expected) << value << " " << n;
  }
}

}  // namespace
