/*
 * Checks roundedText against a table: four significant digits are kept after rounding, but whole
 * digits are not dropped, so 1234567.89 gives "1234568".
 */
#include "numbers/rounded_text.h"
#include "numbers/real.h"

#include <gtest/gtest.h>

namespace {

struct Row {
  Real value;
  const char* text;
};

TEST(RoundedText, FourSignificantDigitsEveryIntegerDigitKept) {
  // 0.99996 carries up to "1", and 9999.6 gains a fifth digit that way.
  const Row rows[] = {
      {934.376L, "934,4"},
      {36603, "36603"},
      {0.5L, "0,5"},
      {8E-6L, "0,000008"},
      {47.5488L, "47,55"},
      {-2.878353L, "-2,878"},
      {0.71594L, "0,7159"},
      {1234567.89L, "1234568"},
      {0.99996L, "1"},
      {9999.6L, "10000"},
      {0, "0"},
      {-0.00004L, "-0,00004"},
      {1.0E-12L, "0,000000000001"},
      {-1E-7L, "-0,0000001"},
      {12.5L, "12,5"},
      {100, "100"},
  };
  for (const Row& row : rows) EXPECT_EQ(roundedText(row.value), row.text) << double(row.value);
}

}  // namespace
