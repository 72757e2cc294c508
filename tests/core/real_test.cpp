/*
 * Tests the Real number type: its functions against known digits, its exact cases, its rounding to
 * whole numbers and its decimal text. Expected values are built by R() from decimal digits, so the
 * tests rest on the decimal reader, which has checks of its own further down. Where
 * TARVENKOLM_REAL_X87 is set, the soft80 arithmetic behind Real is also compared with the
 * processor's long double, bit for bit, on random operands.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "numbers/decimal_text.h"
#include "numbers/real.h"

namespace {

// A Real from its decimal digits, read by the core's own exact reader.
Real R(const char* text) {
  return readDecimalLong(text, '.').value();
}

// Neighbouring Reals differ by one in the mantissa: the distance in those steps.
long long stepsApart(Real a, Real b) {
  const soft80::Bits x = a.bits();
  const soft80::Bits y = b.bits();
  // 1000 stands for "far apart", well over the one step allowed. Two values can thus be near only
  // if they share sign and exponent.
  if (x.signExponent != y.signExponent) return 1000;
  // The unsigned difference wraps when a is the smaller: one step below gives 2^64 - 1, which the
  // cast turns into -1. The caller takes the absolute value.
  return static_cast<long long>(x.mantissa - y.mantissa);
}

TEST(Real, FunctionsMeetTheTrueValueWithinOneStep) {
  struct Case {
    const char* name;
    Real value;
    const char* truth;  // to 25 digits; the arguments are exact Reals
  };
  const Case cases[] = {
      {"ln 2", log(Real(2)), "0.6931471805599453094172321"},
      {"ln 10", log(Real(10)), "2.302585092994045684017991"},
      {"ln 0.75", log(R("0.75")), "-0.2876820724517809274392190"},
      {"e", exp(Real(1)), "2.718281828459045235360287"},
      {"e^-20", exp(Real(-20)), "0.000000002061153622438557827965"},
      {"sqrt 2", sqrt(Real(2)), "1.414213562373095048801689"},
      {"2^0.5", pow(Real(2), R("0.5")), "1.414213562373095048801689"},
      {"1.25^30", pow(R("1.25"), Real(30)), "807.7935669463160887416101"},
      {"log10 2", log10(Real(2)), "0.3010299956639811952137389"},
      {"log2 10", log2(Real(10)), "3.321928094887362347870319"},
      {"0.75^(1/3)", pow(R("0.75"), Real(1) / 3), "0.9085602964160698294432443"},
  };
  for (const Case& c : cases) EXPECT_LE(std::abs(stepsApart(c.value, R(c.truth))), 1) << c.name;
}

TEST(Real, ExactWhereTheResultIsAReal) {
  Real power = 1;
  // 27 is the last power that is exact: 10^27 is 5^27 times a power of two, and 5^27 still fits
  // into 64 bits while 5^28 does not. Up to there the repeated product has no rounding error to
  // blur the comparison.
  for (int k = 0; k <= 27; ++k, power = power * 10) {
    EXPECT_EQ(pow(Real(10), Real(k)), power) << k;
    EXPECT_EQ(log10(power), Real(k)) << k;
    EXPECT_EQ(pow(Real(10), Real(-k)), 1 / power) << k;
  }
  const Real third = Real(1) / 3;
  EXPECT_EQ(pow(third, 1), third);
  EXPECT_EQ(pow(R("1.5"), 3), R("3.375"));
  EXPECT_EQ(pow(Real(-2), 3), Real(-8));
  EXPECT_EQ(pow(Real(2), R("-3")), R("0.125"));
  // One third is rounded, but times 3 it rounds back to exactly 1, so the exponent is 1 and the
  // result must be exact.
  EXPECT_EQ(pow(Real(8), Real(1) / 3 * 3), Real(8));
  EXPECT_EQ(log2(Real(1024)), Real(10));
  EXPECT_EQ(exp(Real(0)), Real(1));
  EXPECT_EQ(log(Real(1)), Real(0));
  EXPECT_TRUE(isnan(pow(Real(-2), R("0.5"))));
  EXPECT_TRUE(isinf(log(Real(0))));
}

TEST(Real, WholeNumbersRoundHalfToEven) {
  // Only nearbyint takes halves to the even number; round takes them away from zero, so 2.5 gives
  // 2 and 3, and -2.5 gives -2 and -3. The last row is 2^70, too large to have a fraction, and
  // must come back unchanged.
  const struct {
    const char* x;
    double nearby, floor, ceil, round;
  } cases[] = {
      {"0.5", 0, 0, 1, 1},
      {"1.5", 2, 1, 2, 2},
      {"2.5", 2, 2, 3, 3},
      {"-2.5", -2, -3, -2, -3},
      {"-0.3", 0, -1, 0, 0},
      {"97240.5", 97240, 97240, 97241, 97241},
      {"1180591620717411303424", 0x1p70, 0x1p70, 0x1p70, 0x1p70},
  };
  for (const auto& c : cases) {
    const Real x = R(c.x);
    EXPECT_EQ(nearbyint(x), Real(c.nearby)) << c.x;
    EXPECT_EQ(floor(x), Real(c.floor)) << c.x;
    EXPECT_EQ(ceil(x), Real(c.ceil)) << c.x;
    EXPECT_EQ(round(x), Real(c.round)) << c.x;
  }
}

TEST(Real, DecimalsAreReadAndWrittenExactly) {
  // Half way between two doubles reads to the even one; a digit beyond tips it.
  EXPECT_EQ(readDecimalDouble("9007199254740993", '.'), 9007199254740992.0);
  EXPECT_EQ(readDecimalDouble("9007199254740993.0000000000000000001", '.'), 9007199254740994.0);
  // The same half way for the 64-bit mantissa.
  EXPECT_EQ(R("18446744073709551617"), R("18446744073709551616"));
  // Above 2^64 neighbouring Reals are 2 apart. 2^64 + 3 lies midway between + 2 and + 4 and goes
  // up to the even mantissa, whereas 2^64 + 1 above went down.
  EXPECT_EQ(R("18446744073709551619"), R("18446744073709551620"));
  EXPECT_EQ(R("0.1") * 10, Real(1));
  // Texts carry at most fifteen significant digits, with a decimal comma.
  EXPECT_EQ(decimalText(Real(1) / 3), "0,333333333333333");
  EXPECT_EQ(decimalText(Real(2) / 3), "0,666666666666667");
  EXPECT_EQ(decimalText(R("1234567890123455")), "1,23456789012346E15");  // half: to even 6
  EXPECT_EQ(decimalText(R("1234567890123445")), "1,23456789012344E15");
  EXPECT_EQ(decimalText(R("0.000012")), "1,2E-5");
}

#if TARVENKOLM_REAL_X87
long double hardware(soft80::Bits b) {
  return static_cast<long double>(Real::fromBits(b));
}

soft80::Bits bitsOf(long double x) {
  return Real(x).bits();
}

// Operands with exponents close together, short mantissas (exact ties) and long ones, below
// the normal range now and then: where rounding is hard.
soft80::Bits randomOperand(std::mt19937_64& random) {
  const std::uint64_t draw = random();
  // A normal number in this format stores its leading one explicitly, so that bit has to be set.
  std::uint64_t mantissa = random() | soft80::kLeadingBit;
  // For one draw in four, clears up to 63 low bits. The leading bit survives, and such short
  // mantissas make sums and products fall exactly on a tie.
  if ((draw & 3) == 0) mantissa &= ~std::uint64_t{0} << (draw >> 8) % 64;
  // Nine exponents around the bias, so two operands usually differ by at most 8 and their
  // mantissas overlap when added.
  int exponent = soft80::kBias + static_cast<int>((draw >> 16) % 9) - 4;
  // About one draw in 64 goes to the bottom of the range, with exponent 0, 1 or 2.
  if (((draw >> 24) & 63) == 0) exponent = static_cast<int>((draw >> 32) % 3);
  // Exponent 0 means below the normal range, where the leading bit must be clear. A shift of 1 to
  // 62 clears it but cannot bring the mantissa to zero, so no quotient divides by zero.
  if (exponent == 0) mantissa >>= 1 + (draw >> 40) % 62;
  return soft80::make(((draw >> 50) & 1) != 0, exponent, mantissa);
}

bool sameBits(soft80::Bits soft, long double hard) {
  const soft80::Bits h = bitsOf(hard);
  // Roots of negative operands are NaN on both sides; two NaNs agree whatever their bits, while
  // one alone is a mismatch.
  if (soft80::isNan(soft) || soft80::isNan(h)) return soft80::isNan(soft) && soft80::isNan(h);
  return soft == h;
}

TEST(Real, SoftwareFormatGivesTheBitsOfTheX87Unit) {
  // The fixed seed gives the same operands in every run, so the i printed on failure leads back to
  // its pair.
  std::mt19937_64 random(1);
  for (int i = 0; i < 300000; ++i) {
    const soft80::Bits a = randomOperand(random);
    const soft80::Bits b = randomOperand(random);
    const long double x = hardware(a);
    const long double y = hardware(b);
    ASSERT_TRUE(sameBits(soft80::add(a, b), x + y)) << i;
    ASSERT_TRUE(sameBits(soft80::subtract(a, b), x - y)) << i;
    ASSERT_TRUE(sameBits(soft80::multiply(a, b), x * y)) << i;
    ASSERT_TRUE(sameBits(soft80::divide(a, b), x / y)) << i;
    ASSERT_TRUE(sameBits(soft80::squareRoot(a), std::sqrt(x))) << i;
    const double d = soft80::toDouble(a);
    const auto hd = static_cast<double>(x);
    // Compares bytes because == takes 0 and -0 as equal, and the tiniest operands become a signed
    // zero as double.
    ASSERT_EQ(std::memcmp(&d, &hd, sizeof d), 0) << i;
    ASSERT_EQ(soft80::compare(a, b), x < y ? -1 : x == y ? 0 : 1) << i;
  }
}
#endif

}  // namespace
