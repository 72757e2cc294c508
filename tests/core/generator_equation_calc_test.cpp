#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "exercise/problem.h"
#include "exercise_expectations.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"
#include "scripted_random.h"

namespace {

using Draws = std::vector<ScriptedRandom::Draw>;

constexpr int kYes = 0;  // a chance draw that hits
constexpr int kNo = 99;  // a chance draw that misses

// One attempt's draws: A, B, C, D as mantissa and decade; the three 30 % chances for A = 1,
// D = 0 and C negative; the fraction re-draw of B (none, or numerator and denominator);
// then the swaps, the first of them only when D stays.
struct Attempt {
  int am, ak, bm, bk, cm, ck, dm, dk;
  int aIsOne = kNo, dIsZero = kNo, cNegative = kNo;
  int fractionNumerator = 0;  // 0: B stays a decimal
  int fractionDenominator = 0;
  int swapTerms = -1;  // -1: not drawn
  int swapSides = kNo;

  Draws draws() const {
    Draws d{am - 2, ak + 2, bm - 2, bk + 2,  cm - 2,   ck + 2,
            dm - 2, dk + 2, aIsOne, dIsZero, cNegative};
    if (fractionNumerator == 0) {
      d.push_back(1);
    } else {
      d.insert(d.end(), {0, fractionNumerator - 1, fractionDenominator - 2});
    }
    if (swapTerms >= 0) d.push_back(swapTerms);
    d.push_back(swapSides);
    return d;
  }
};

// The equation C = A · B^x + D as the pupil reads it, to check the answer against.
struct Shown {
  Real a, b, c, d;
};

struct CalcCase {
  const char* formula;
  std::vector<Attempt> attempts;
  Shown shown;
  friend void PrintTo(const CalcCase& c, std::ostream* os) { *os << c.formula; }
};

class EquationCalc : public testing::TestWithParam<CalcCase> {};

TEST_P(EquationCalc, FormulaAndUnroundedAnswer) {
  const auto& c = GetParam();
  Draws draws;
  for (const Attempt& attempt : c.attempts) {
    const Draws more = attempt.draws();
    draws.insert(draws.end(), more.begin(), more.end());
  }
  ScriptedRandom rnd(draws);
  const auto problem = TProblem::CreateEquationCalc(rnd);
  ASSERT_TRUE(problem);
  expectOneFormulaOneAnswer(
      *problem, "Löse folgende Exponentialgleichung mit dem Taschenrechner:", c.formula);
  if (HasFatalFailure()) return;

  const auto x = readDecimalText(problem->answerValues.at(0));
  ASSERT_TRUE(x.has_value());
  ASSERT_TRUE(isfinite(*x));
  // Put the answer back into the equation: A · B^x + D gives C to the digits written.
  const Shown& s = c.shown;
  EXPECT_NEAR(static_cast<double>((s.a * pow(s.b, *x) + s.d) / s.c), 1.0, 1e-12);
  // Not rounded: fifteen significant digits are kept.
  EXPECT_GE(problem->answerValues[0].size(), 15u);
}

const Attempt kTwelve{25, -1, 13, -1, 12, 0, 4, 0, kNo, kNo, kNo, 0, 0, kNo, kNo};

INSTANTIATE_TEST_SUITE_P(
    Forms, EquationCalc,
    testing::Values(
        CalcCase{"12 = 2,5 · 1,3^x + 4", {kTwelve}, {2.5L, 1.3L, 12, 4}},
        CalcCase{"4 + 2,5 · 1,3^x = 12",
                 {{25, -1, 13, -1, 12, 0, 4, 0, kNo, kNo, kNo, 0, 0, kYes, 32}},
                 {2.5L, 1.3L, 12, 4}},
        // A = 1 turns into -1 because C < D: a bare minus, then " - " after the constant.
        CalcCase{"0,35 = 6 - 1,3^x",
                 {{25, -1, 13, -1, 35, -2, 6, 0, kYes, kNo, kNo, 0, 0, 49, 33}},
                 {-1, 1.3L, 0.35L, 6}},
        CalcCase{"6 - 1,3^x = 0,35",
                 {{25, -1, 13, -1, 35, -2, 6, 0, kYes, kNo, kNo, 0, 0, kYes, kYes}},
                 {-1, 1.3L, 0.35L, 6}},
        CalcCase{"0,35 = -1,3^x + 6",
                 {{25, -1, 13, -1, 35, -2, 6, 0, kYes, kNo, kNo, 0, 0, 50, kNo}},
                 {-1, 1.3L, 0.35L, 6}},
        // C negative and D = 0: A is made negative; no draw for the term swap.
        CalcCase{"- 8,1 = - 4,7 · \\(3~4\\)^x",
                 {{47, -1, 13, -1, 81, -1, 4, 0, kNo, kYes, kYes, 3, 4, -1, kNo}},
                 {-4.7L, 0.75L, -8.1L, 0}},
        CalcCase{"- 8,1 = - 4,7 · 1,3^x",
                 {{47, -1, 13, -1, 81, -1, 4, 0, kNo, kYes, kYes, 0, 0, -1, kNo}},
                 {-4.7L, 1.3L, -8.1L, 0}},
        CalcCase{"2 = 4 - 4,7 · 1,3^x",
                 {{47, -1, 13, -1, 2, 0, 4, 0, kNo, kNo, kNo, 0, 0, kYes, kNo}},
                 {-4.7L, 1.3L, 2, 4}},
        CalcCase{"2 = - 4,7 · 1,3^x + 4",
                 {{47, -1, 13, -1, 2, 0, 4, 0, kNo, kNo, kNo, 0, 0, kNo, kNo}},
                 {-4.7L, 1.3L, 2, 4}},
        CalcCase{"3500 · 0,65^x + 20 = 700",
                 {{35, 2, 65, -2, 70, 1, 20, 0, kNo, kNo, kNo, 0, 0, kNo, kYes}},
                 {3500, 0.65L, 700, 20}},
        CalcCase{"5 = 1,3^x",
                 {{25, -1, 13, -1, 5, 0, 4, 0, kYes, kYes, kNo, 0, 0, -1, kNo}},
                 {1, 1.3L, 5, 0}},
        CalcCase{"-\\(7~2\\)^x = - 5",
                 {{25, -1, 13, -1, 5, 0, 4, 0, kYes, kYes, kYes, 7, 2, -1, kYes}},
                 {-1, 3.5L, -5, 0}},
        CalcCase{"0,02 = 0,03 - 99 · \\(1~9\\)^x",
                 {{99, 0, 13, -1, 2, -2, 3, -2, kNo, kNo, kNo, 1, 9, kYes, kNo}},
                 {-99, 1.0L / 9, 0.02L, 0.03L}}));

// Undefined answers make the generator start over with a fresh set of draws.
INSTANTIATE_TEST_SUITE_P(
    DrawnAgain, EquationCalc,
    testing::Values(
        // C = D exactly.
        CalcCase{"12 = 2,5 · 1,3^x + 4",
                 {{25, -1, 13, -1, 7, 0, 7, 0, kNo, kNo, kNo, 0, 0, kNo, kNo}, kTwelve},
                 {2.5L, 1.3L, 12, 4}},
        // C = 20 · 10^-2 and D = 2 · 10^-1: both 0,2, though their binary values differ.
        CalcCase{"12 = 2,5 · 1,3^x + 4",
                 {{25, -1, 13, -1, 20, -2, 2, -1, kNo, kNo, kNo, 0, 0, kNo, kNo}, kTwelve},
                 {2.5L, 1.3L, 12, 4}},
        // B = 10 · 10^-1 = 1, twice in a row.
        CalcCase{"12 = 2,5 · 1,3^x + 4",
                 {{25, -1, 10, -1, 12, 0, 4, 0, kNo, kNo, kNo, 0, 0, kNo, kNo},
                  {25, -1, 10, -1, 12, 0, 4, 0, kNo, kYes, kNo, 0, 0, -1, kNo},
                  kTwelve},
                 {2.5L, 1.3L, 12, 4}},
        // B = 1 re-drawn as a fraction is fine: no second attempt.
        CalcCase{"12 = 2,5 · \\(3~4\\)^x + 4",
                 {{25, -1, 10, -1, 12, 0, 4, 0, kNo, kNo, kNo, 3, 4, kNo, kNo}},
                 {2.5L, 0.75L, 12, 4}}));

TEST(EquationCalcSeeded, EveryAnswerIsFiniteAndEveryFormulaWellFormed) {
  SeededRandom rnd(3);
  for (int i = 0; i < 5000; ++i) {
    const auto problem = TProblem::CreateEquationCalc(rnd);
    const std::string& f = problem->formula1;
    SCOPED_TRACE(f);
    const auto x = readDecimalText(problem->answerValues.at(0));
    ASSERT_TRUE(x.has_value());
    ASSERT_TRUE(isfinite(*x));
    EXPECT_NE(f.find(" = "), std::string::npos);
    EXPECT_EQ(f.find("+ -"), std::string::npos);
    EXPECT_EQ(f.find("- -"), std::string::npos);
    EXPECT_EQ(f.find("  "), std::string::npos);
  }
}

}  // namespace
