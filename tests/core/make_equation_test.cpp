#include "exercise/generators/make_equation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "numbers/real.h"
#include "scripted_random.h"

namespace {

using Draws = std::vector<ScriptedRandom::Draw>;

TEST(MakeEquation, DecimalBaseWithNonTerminatingInverseGetsAFractionOverAThousand) {
  ScriptedRandom rnd{0, 1, 0, 1};  // family 0, m 3, k -1, e -2
  const ExactEquation eq = makeEquation(rnd);
  EXPECT_EQ(eq.exponent, -2);
  EXPECT_EQ(eq.base.toText(), "0,3");
  EXPECT_EQ(eq.power.numerator, 100);  // 1000~90 reduced
  EXPECT_EQ(eq.power.denominator, 9);
  // The value keeps the power itself, not the fraction.
  EXPECT_NEAR(static_cast<double>(eq.power.value), 100.0 / 9, 1e-12);
}

TEST(MakeEquation, LargestDenominatorFitsAndIsReduced) {
  ScriptedRandom rnd{0, 7, 2, 0};  // family 0, B = 90, e = -3: 1000 over 729 000 000
  const ExactEquation eq = makeEquation(rnd);
  EXPECT_EQ(eq.power.numerator, 1);
  EXPECT_EQ(eq.power.denominator, 729000);
}

TEST(MakeEquation, TerminatingInverseStaysPlain) {
  for (const auto& [draws, text] : std::vector<std::pair<Draws, std::string>>{
           {{0, 3, 2, 0}, "8E-6"},      // 50^-3
           {{0, 2, 1, 0}, "0,015625"},  // 4^-3
           {{0, 0, 0, 0}, "125"},       // 0,2^-3
           {{0, 6, 1, 2}, "1~8"},       // 8^-1: 100 / 8 is not whole
           {{0, 2, 2, 2}, "1~40"}}) {   // 40^-1
    ScriptedRandom rnd(draws);
    EXPECT_EQ(makeEquation(rnd).power.toText(), text);
  }
}

// Family 2: base index, exponent, r1 and, only when r1 did not apply, r2.
struct ListedCase {
  const char* base;
  int index;
  int exponent;
  int r1;
  int r2;  // -1: must not be drawn
  const char* power;
  friend void PrintTo(const ListedCase& c, std::ostream* os) {
    *os << c.base << "^" << c.exponent << " r1=" << c.r1 << " r2=" << c.r2;
  }
};

class ListedBaseUnitFraction : public testing::TestWithParam<ListedCase> {};

TEST_P(ListedBaseUnitFraction, ChanceGrowsWithTheExponent) {
  const auto& c = GetParam();
  Draws draws{2, c.index, c.exponent + 6, c.r1};
  if (c.r2 >= 0) draws.push_back(c.r2);
  ScriptedRandom rnd(draws);
  const ExactEquation eq = makeEquation(rnd);
  EXPECT_EQ(eq.base.toText(), c.base);
  EXPECT_EQ(eq.exponent, c.exponent);
  EXPECT_EQ(eq.power.toText(), c.power);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, ListedBaseUnitFraction,
    testing::Values(
        // Base above 1, negative exponent: r1 decides, and then no r2 is drawn.
        ListedCase{"2", 6, -1, 0, -1, "1~2"}, ListedCase{"2", 6, -1, 1, 0, "0,5"},
        ListedCase{"2", 6, -1, 2, 0, "0,5"}, ListedCase{"2", 6, -2, 1, -1, "1~4"},
        ListedCase{"2", 6, -2, 2, 0, "0,25"}, ListedCase{"2", 6, -6, 2, -1, "1~64"},
        ListedCase{"20", 8, -3, 2, -1, "1~8000"},
        // Base below 1, positive exponent: r2 decides.
        ListedCase{"0,5", 0, 1, 0, 0, "1~2"}, ListedCase{"0,5", 0, 1, 0, 1, "0,5"},
        ListedCase{"0,5", 0, 2, 2, 1, "1~4"}, ListedCase{"0,5", 0, 2, 0, 2, "0,25"},
        ListedCase{"0,1", 4, 3, 0, 2, "1~1000"}, ListedCase{"0,2", 2, 6, 1, 2, "1~15625"},
        // Powers above 1 and e = 0 are never changed.
        ListedCase{"0,5", 0, -3, 0, 0, "8"}, ListedCase{"2", 6, 3, 0, 0, "8"},
        ListedCase{"20", 8, 6, 0, 0, "64000000"}, ListedCase{"10", 7, 0, 0, 0, "1"},
        // Fraction bases keep their fraction form.
        ListedCase{"1~2", 1, 3, 0, 2, "1~8"}, ListedCase{"1~10", 5, -2, 0, 0, "100"}));

// Every draw is a true equation power = base^exponent whose fraction form, if any, agrees.
TEST(MakeEquation, SeededDrawsAreConsistent) {
  SeededRandom rnd(20240601);
  for (int i = 0; i < 5000; ++i) {
    const ExactEquation eq = makeEquation(rnd);
    SCOPED_TRACE(eq.power.toText() + " = " + eq.base.toText() + "^" + std::to_string(eq.exponent));
    ASSERT_GE(eq.exponent, -6);
    ASSERT_LE(eq.exponent, 6);
    ASSERT_GT(eq.base.value, 0);
    ASSERT_NE(eq.base.value, 1);
    const Real expected = pow(eq.base.value, static_cast<Real>(eq.exponent));
    ASSERT_NEAR(static_cast<double>(eq.power.value / expected), 1.0, 1e-12);
    if (eq.power.denominator >= 2) {
      ASSERT_GT(eq.power.numerator, 0);
      const Real fraction = static_cast<Real>(eq.power.numerator) / eq.power.denominator;
      ASSERT_NEAR(static_cast<double>(fraction / expected), 1.0, 1e-12);
    }
  }
}

}  // namespace
