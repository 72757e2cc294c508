/*
 * Checks both directions of number text with a decimal comma: decimalText writes at most 15
 * significant digits, and readDecimalText takes text back or returns an empty optional. One table
 * drives the round trip, so each listed text serves as expected output and as input. Separate
 * tests cover integer arguments and refused input.
 */
#include "numbers/decimal_text.h"
#include "numbers/real.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TextCase {
  Real value;
  const char* text;
  // gtest finds this by argument-dependent lookup and names a failing case by its text.
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }
};

class DecimalTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(DecimalTextTest, WritesFifteenDigitsWithCommaAndReadsBack) {
  const auto& c = GetParam();
  EXPECT_EQ(decimalText(c.value), c.text);
  // Reads the expected text, not the output of decimalText, so a writing error does not disturb
  // the reading half.
  const auto back = readDecimalText(c.text);
  ASSERT_TRUE(back.has_value());
  // Reading the text back gives the value to the 15 digits written.
  EXPECT_NEAR(static_cast<double>(*back), static_cast<double>(c.value),
              fabs(static_cast<double>(c.value)) * 1e-14);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DecimalTextTest,
    testing::Values(TextCase{0, "0"}, TextCase{0.5L, "0,5"}, TextCase{-2, "-2"}, TextCase{75, "75"},
                    TextCase{-0.0625L, "-0,0625"}, TextCase{100.0L * (1 - 0.25L), "75"},
                    TextCase{1.0L / 3, "0,333333333333333"},
                    TextCase{2.0L / 3, "0,666666666666667"},
                    TextCase{0.0001L, "0,0001"},  // lowest fixed magnitude
                    TextCase{0.00009L, "9E-5"},   // below it: scientific
                    TextCase{8e-6L, "8E-6"}, TextCase{1.5e20L, "1,5E20"},
                    TextCase{999999999999999.0L, "999999999999999"}, TextCase{1e15L, "1E15"},
                    TextCase{9999999999999999.0L, "1E16"},  // rounds up across a decade
                    TextCase{64000000.0L, "64000000"},      // no digit grouping
                    TextCase{-1234.5L, "-1234,5"}));

TEST(DecimalText, IntegersArePlainDigits) {
  EXPECT_EQ(decimalText(0), "0");
  EXPECT_EQ(decimalText(-3), "-3");
  EXPECT_EQ(decimalText(27000LL), "27000");
}

TEST(DecimalText, ReadingRejectsWhatIsNotOneNumber) {
  for (const char* bad : {"", " ", "-", "1,2,3", "1 ", "- 1", "1E", "abc", "1.5"})
    EXPECT_FALSE(readDecimalText(bad).has_value()) << '"' << bad << '"';
  EXPECT_FALSE(readDecimalText("1E99999").has_value());
  // Too large a number is refused, but too small a one reads as 0; the fallback -1 keeps an empty
  // result from passing.
  EXPECT_EQ(readDecimalText("1E-99999").value_or(-1), 0);
}

}  // namespace
