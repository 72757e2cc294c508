/*
 * Pins how a TNumber is drawn, reduced, raised to a power and written as text. Scripted draws make
 * the results exact, and RecordingRandom wraps such a script to show the range of each integer
 * draw too. expectFields compares numerator, denominator and value separately, because the value
 * is held beside the fraction and can differ from it. A denominator of 0 goes with a plain number,
 * whose text comes from the value.
 */
#include "numbers/tnumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbers/real.h"
#include "scripted_random.h"

namespace {

// Passes the draws of a script through and records every n asked for: pins both the
// ranges and the order of an operation's draws.
class RecordingRandom : public Random {
 public:
  explicit RecordingRandom(std::initializer_list<ScriptedRandom::Draw> draws) : script_(draws) {}
  std::vector<int> ranges;
  int below(int n) override {
    // The range is noted before the script answers, so ranges lists the calls in their order;
    // draws through real() leave no entry.
    ranges.push_back(n);
    return script_.below(n);
  }
  Real real() override { return script_.real(); }

 private:
  ScriptedRandom script_;
};

// Sets the three fields independently, so a test can pair 4~6 with 0.7 and see which of them an
// operation touches.
TNumber make(std::int32_t numerator, std::int32_t denominator, Real value) {
  TNumber number;
  number.numerator = numerator;
  number.denominator = denominator;
  number.value = value;
  return number;
}

// The values are compared as doubles within a few units in the last place, which allows for
// rounding in divisions such as 4 / 6.
void expectFields(const TNumber& n, std::int32_t numerator, std::int32_t denominator, Real value) {
  EXPECT_EQ(n.numerator, numerator);
  EXPECT_EQ(n.denominator, denominator);
  EXPECT_DOUBLE_EQ(static_cast<double>(n.value), static_cast<double>(value));
}

TEST(TNumberChoice, FractionTextKeepsItsSignInTheNumerator) {
  ScriptedRandom rnd{0};
  const TNumber n = TNumber::CreateChoice(rnd, {"-1~2"});
  expectFields(n, -1, 2, -0.5L);
  EXPECT_EQ(n.toText(), "- 1~2");
}

TEST(TNumberChoice, DecimalTextIsPlainOneOverZero) {
  ScriptedRandom rnd{0};
  const TNumber n = TNumber::CreateChoice(rnd, {"1,5"});
  expectFields(n, 1, 0, 1.5L);
  EXPECT_EQ(n.toText(), "1,5");
}

// Draws 1, 2 and 3 pick "4~6", "-3" and "20". The range must equal the number of entries, here 4,
// or the last one could not be reached.
TEST(TNumberChoice, TakesTheDrawnEntryAsWrittenWithoutReducing) {
  const std::vector<std::string> texts{"0", "4~6", "-3", "20"};
  ScriptedRandom rnd{1, 2, 3};
  expectFields(TNumber::CreateChoice(rnd, texts), 4, 6, 4.0L / 6);
  expectFields(TNumber::CreateChoice(rnd, texts), 1, 0, -3);
  expectFields(TNumber::CreateChoice(rnd, texts), 1, 0, 20);
  RecordingRandom top{3};
  TNumber::CreateChoice(top, texts);
  EXPECT_EQ(top.ranges, std::vector<int>{4});
}

// The range is high - low + 1: 30 - 4 + 1 = 27, so draw 0 gives 4 and draw 26 gives 30.
TEST(TNumberRange, CoversLowToHighInclusive) {
  ScriptedRandom rnd{0, 26};
  expectFields(TNumber::CreateRange(rnd, 4, 30), 0, 0, 4);
  expectFields(TNumber::CreateRange(rnd, 4, 30), 0, 0, 30);
  RecordingRandom top{26};
  TNumber::CreateRange(top, 4, 30);
  EXPECT_EQ(top.ranges, std::vector<int>{27});
}

// The mantissa is its draw plus 2, which leaves out 1: two digits span 2 to 99 (98 values), one
// digit 2 to 9 (8 values). The decade is its draw plus the lowest power, so draws 97 and 4 with -2
// to 2 give 99 · 10^2 = 9900.
TEST(TNumberSignificant, DrawsMantissaThenDecade) {
  ScriptedRandom rnd{23, 1, 0, 0};
  expectFields(TNumber::CreateSignificant(rnd, 2, -2, 2), 0, 0, 2.5L);  // m 25, k -1
  expectFields(TNumber::CreateSignificant(rnd, 1, 0, 0), 0, 0, 2);      // never 1

  RecordingRandom top{97, 4, 7, 2, 97, 2};
  expectFields(TNumber::CreateSignificant(top, 2, -2, 2), 0, 0, 9900);
  expectFields(TNumber::CreateSignificant(top, 1, -1, 1), 0, 0, 90);
  expectFields(TNumber::CreateSignificant(top, 2, -2, 0), 0, 0, 99);
  EXPECT_EQ(top.ranges, (std::vector<int>{98, 5, 8, 3, 98, 3}));
}

TEST(TNumberSignificant, NegativeDecadeIsAPowerOfTen) {
  ScriptedRandom rnd{1, 0};  // m 3, k -2
  EXPECT_EQ(TNumber::CreateSignificant(rnd, 2, -2, 2).toText(), "0,03");
}

// The numerator is its draw plus 1 and the denominator its draw plus 2, so for n = 9 the ranges
// are 9 and 8. A denominator of 1 is thus not drawn at all. A redraw takes both numbers anew,
// which shows as the second pair of ranges.
TEST(TNumberFraction, DrawsNumeratorThenDenominatorAndReduces) {
  ScriptedRandom rnd{9, 2, 6, 0};
  const TNumber a = TNumber::CreateFraction(rnd, 10);  // 10 over 4
  expectFields(a, 5, 2, 2.5L);
  EXPECT_EQ(a.toText(), "5~2");
  expectFields(TNumber::CreateFraction(rnd, 10), 7, 2, 3.5L);
  RecordingRandom top{8, 7, 8, 6};  // 9 over 9 is whole and drawn again: 9 over 8
  expectFields(TNumber::CreateFraction(top, 9), 9, 8, 9.0L / 8);
  EXPECT_EQ(top.ranges, (std::vector<int>{9, 8, 9, 8}));
}

TEST(TNumberFraction, WholeResultsAreDrawnAgain) {
  // With n = 2 only 1~2 survives: 2 over 2 reduces to 1~1 and is drawn again.
  ScriptedRandom rnd{1, 0, 0, 0};
  expectFields(TNumber::CreateFraction(rnd, 2), 1, 2, 0.5L);
  // 6 over 3 reduces to 2~1, 4 over 4 to 1~1: two redraws before 3~4.
  ScriptedRandom twice{5, 1, 3, 2, 2, 2};
  expectFields(TNumber::CreateFraction(twice, 10), 3, 4, 0.75L);
}

// Draws 2 and 2 give 3 over 4, and the value must follow them instead of staying at 1.3.
TEST(TNumberFraction, RedrawInPlaceForgetsTheOldNumber) {
  TNumber n = make(0, 0, 1.3L);
  ScriptedRandom rnd{2, 2};
  n.redrawFraction(rnd, 9);
  expectFields(n, 3, 4, 0.75L);
}

// One base and exponent with the fields and the text of the power; PrintTo lets a failure show the
// case's name.
struct PowerCase {
  const char* name;
  TNumber base;
  int exponent;
  std::int32_t numerator;
  std::int32_t denominator;
  Real value;
  const char* text;
  friend void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.name; }
};

class TNumberPower : public testing::TestWithParam<PowerCase> {};

TEST_P(TNumberPower, KeepsTheFractionForm) {
  const auto& c = GetParam();
  const TNumber p = TNumber::CreatePower(c.base, c.exponent);
  expectFields(p, c.numerator, c.denominator, c.value);
  EXPECT_EQ(p.toText(), c.text);
}

// A negative exponent swaps numerator and denominator before raising them: 2~3 to the -2 is 3^2
// over 2^2, so 9~4. The same swap turns the plain form 1 over 0 into 0 over 1, while the value is
// raised on its own, 0.5 to the -3 being 8. A value of 0 is not inverted, and exponent 1 leaves
// even a value that disagrees with its fraction as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, TNumberPower,
    testing::Values(
        PowerCase{"TwoThirdsToMinusTwo", make(2, 3, 2.0L / 3), -2, 9, 4, 2.25L, "9~4"},
        PowerCase{"HalfToMinusTwoIsPlain", make(1, 2, 0.5L), -2, 2, 1, 4, "4"},
        PowerCase{"ThirdToMinusTwoIsPlain", make(1, 3, 1.0L / 3), -2, 3, 1, 9, "9"},
        PowerCase{"HalfCubed", make(1, 2, 0.5L), 3, 1, 8, 0.125L, "1~8"},
        PowerCase{"NegativeHalfSquared", make(-1, 2, -0.5L), 2, 1, 4, 0.25L, "1~4"},
        PowerCase{"FractionToZeroIsOneOverOne", make(2, 3, 2.0L / 3), 0, 1, 1, 1, "1"},
        PowerCase{"ExponentOneCopiesExactly", make(4, 6, 0.7L), 1, 4, 6, 0.7L, "4~6"},
        PowerCase{"ChoicePlainInvertedIsZeroOverOne", make(1, 0, 0.5L), -3, 0, 1, 8, "8"},
        PowerCase{"SignificantPlainInvertedKeepsZeros", make(0, 0, 5), -2, 0, 0, 0.04L, "0,04"},
        PowerCase{"PlainSquared", make(0, 0, 3), 2, 0, 0, 9, "9"},
        PowerCase{"PlainToZero", make(0, 0, 7), 0, 0, 0, 1, "1"},
        PowerCase{"NegativePlainCubed", make(0, 0, -2), 3, 0, 0, -8, "- 8"},
        PowerCase{"ZeroToMinusThreeIsNotInverted", make(1, 0, 0), -3, 1, 0, 0, "0"},
        PowerCase{"ZeroToZeroStaysZero", make(0, 0, 0), 0, 0, 0, 0, "0"}));

TEST(TNumberReduce, CancelsButLeavesTheValue) {
  TNumber n = make(1000, 8000, 0.3L);
  n.reduce();
  expectFields(n, 1, 8, 0.3L);
  // Denominator 0 must leave the numerator at 6; dividing by gcd(6, 0) = 6 would change it to 1.
  TNumber plain = make(6, 0, 2.5L);
  plain.reduce();
  expectFields(plain, 6, 0, 2.5L);
}

// 1 / 0.125 = 8 becomes the denominator under a numerator of 1, while the value stays.
TEST(TNumberUnitFraction, ReciprocalBecomesTheDenominator) {
  TNumber n = make(0, 0, 0.125L);
  n.makeUnitFraction();
  expectFields(n, 1, 8, 0.125L);
  EXPECT_EQ(n.toText(), "1~8");
}

TEST(TNumberText, BlankAfterMinusAndDecimalWhenNotAFraction) {
  EXPECT_EQ(make(0, 0, -0.5L).toText(), "- 0,5");
  EXPECT_EQ(make(-1, 2, -0.5L).toText(), "- 1~2");
  EXPECT_EQ(make(1, 0, -3).toText(), "- 3");
  EXPECT_EQ(make(7, 2, 3.5L).toText(), "7~2");
  EXPECT_EQ(make(0, 0, 8e-6L).toText(), "8E-6");
  // A fraction reduced to denominator 1 is written from its value.
  TNumber whole = make(6, 3, 2.0L);
  whole.reduce();
  EXPECT_EQ(whole.denominator, 1);
  EXPECT_EQ(whole.toText(), "2");
}

TEST(TNumberFreeFunctions, Gcd) {
  EXPECT_EQ(gcd(12, 18), 6);
  EXPECT_EQ(gcd(18, 12), 6);
  EXPECT_EQ(gcd(7, 0), 7);
  EXPECT_EQ(gcd(1000, 90), 10);
}

// A swap happens when the draw is below the percentage: at 33 percent draw 32 swaps and draw 33
// does not.
TEST(TNumberFreeFunctions, SwapMaybeMakesOneDrawAlways) {
  struct Case {
    int percent;
    int draw;
    bool swapped;
  };
  for (const Case c : {Case{0, 0, false}, Case{100, 99, true}, Case{33, 32, true},
                       Case{33, 33, false}, Case{50, 49, true}, Case{50, 50, false}}) {
    ScriptedRandom rnd{c.draw};
    std::string a = "a", b = "b";
    swapMaybe(rnd, c.percent, a, b);
    EXPECT_EQ(a, c.swapped ? "b" : "a") << c.percent << " / " << c.draw;
    EXPECT_EQ(b, c.swapped ? "a" : "b") << c.percent << " / " << c.draw;
  }
  // Even at 0 percent one draw below 100 is used up, so the percentage does not shift the draws
  // that follow.
  RecordingRandom top{99};
  std::string a, b;
  swapMaybe(top, 0, a, b);
  EXPECT_EQ(top.ranges, std::vector<int>{100});
}

// The single-element list must consume the 0. If it took no draw, the second call would get that 0
// and return 1 instead of 3.
TEST(TNumberFreeFunctions, PickValueDrawsEvenFromOneElement) {
  ScriptedRandom rnd{0, 2};
  EXPECT_EQ(pickValue(rnd, {4.5L}), 4.5L);
  EXPECT_EQ(pickValue(rnd, {1, 2, 3}), 3);
}

}  // namespace
