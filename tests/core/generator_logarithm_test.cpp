/*
 * Tests exercises of the form x = log_{base}(power), whose answer is a whole number. The table
 * pins the draws to the written formula, above all to the choice between plain parentheses and the
 * tall brackets \( \) around the power. A seeded run of 3000 exercises then checks the shape of
 * the formula, that the base stays on one line, and that the answer is whole and between -6 and 6.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "exercise/problem.h"
#include "exercise_expectations.h"
#include "numbers/decimal_text.h"
#include "scripted_random.h"

namespace {

// Draws as for the exact equation: family, then the family's own draws.
struct LogCase {
  // Read as in the exact equation: {0, 3, 1, 1} is family 0 with m = 5, k = 0 and e = -2, so the
  // power is 5^-2 = 0,04.
  std::vector<ScriptedRandom::Draw> draws;
  const char* formula;
  const char* answer;
  friend void PrintTo(const LogCase& c, std::ostream* os) { *os << c.formula; }
};

class Logarithm : public testing::TestWithParam<LogCase> {};

TEST_P(Logarithm, BracketFollowsThePowersDenominator) {
  const auto& c = GetParam();
  ScriptedRandom rnd(c.draws);
  const auto problem = TProblem::CreateLogarithm(rnd);
  ASSERT_TRUE(problem);
  expectOneFormulaOneAnswer(*problem,
                            "Bestimme den folgenden Logarithmus ohne Taschenrechner:", c.formula);
  // Stops after a fatal failure in the helper, which by itself would not end this test.
  if (HasFatalFailure()) return;
  EXPECT_EQ(problem->answerValues, std::vector<std::string>{c.answer});
}

// Brackets do not depend on the visible fraction bar alone: log_{10} of a hundredth has them both
// as 1~100 and as 0,01, where only the draws after the exponent differ.
INSTANTIATE_TEST_SUITE_P(
    BracketTable, Logarithm,
    testing::Values(
        // Family 0: plain unless the inverse would not terminate.
        LogCase{{0, 1, 1, 5}, "x = log_{3}(9)", "2"},
        LogCase{{0, 3, 1, 1}, "x = log_{5}(0,04)", "-2"},
        LogCase{{0, 5, 1, 3}, "x = log_{7}(1)", "0"},
        LogCase{{0, 1, 0, 1}, "x = log_{0,3}\\(100~9\\)", "-2"},
        // Family 1: the base on one line; even a plain result keeps denominator 1.
        LogCase{{1, 1, 1, 1}, "x = log_{2/3}\\(9~4\\)", "-2"},
        LogCase{{1, 0, 1, 1}, "x = log_{1/3}\\(9\\)", "-2"},
        LogCase{{1, 1, 1, 3}, "x = log_{2/3}\\(1\\)", "0"},
        // Family 2.
        LogCase{{2, 1, 9, 0, 0}, "x = log_{1/2}\\(1~8\\)", "3"},
        LogCase{{2, 1, 3, 0, 0}, "x = log_{1/2}\\(8\\)", "-3"},
        LogCase{{2, 5, 6, 0, 0}, "x = log_{1/10}\\(1\\)", "0"},
        LogCase{{2, 6, 12, 0, 0}, "x = log_{2}(64)", "6"},
        LogCase{{2, 0, 7, 0, 1}, "x = log_{0,5}(0,5)", "1"},
        LogCase{{2, 7, 6, 0, 0}, "x = log_{10}(1)", "0"},
        LogCase{{2, 0, 3, 0, 0}, "x = log_{0,5}\\(8\\)", "-3"},
        LogCase{{2, 7, 4, 2, 0}, "x = log_{10}\\(0,01\\)", "-2"},
        LogCase{{2, 7, 4, 1}, "x = log_{10}\\(1~100\\)", "-2"},
        LogCase{{2, 0, 9, 0, 0}, "x = log_{0,5}\\(1~8\\)", "3"}));

TEST(LogarithmSeeded, AnswerIsAWholeNumberAndTheBaseIsOneLine) {
  SeededRandom rnd(11);
  for (int i = 0; i < 3000; ++i) {
    const auto problem = TProblem::CreateLogarithm(rnd);
    const std::string& f = problem->formula1;
    SCOPED_TRACE(f);
    ASSERT_TRUE(f.starts_with("x = log_{"));
    // Both searches agree if the first ~ lies behind the closing brace or if there is none; a ~ in
    // the subscript would be found by the first search alone.
    EXPECT_EQ(f.find('~'), f.find('~', f.find('}')));  // no "~" in the subscript
    EXPECT_TRUE(f.ends_with(")"));
    // at() throws if there is no answer, so an empty list cannot be read past its end.
    const auto x = readDecimalText(problem->answerValues.at(0));
    ASSERT_TRUE(x.has_value());
    ASSERT_TRUE(isfinite(*x));
    EXPECT_EQ(*x, nearbyint(*x));
    EXPECT_GE(*x, -6);
    EXPECT_LE(*x, 6);
  }
}

}  // namespace
