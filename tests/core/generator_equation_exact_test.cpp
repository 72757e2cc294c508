/*
 * Checks that CreateEquationExact sets equations of the form power = base^x with a whole-number
 * solution. A table feeds fixed draws through ScriptedRandom and compares formula and answer as
 * text, so the order of the draws and the notation are pinned together. A seeded run of 3000
 * exercises then tests what must hold whatever is drawn: one answer, whole, between -6 and 6, and
 * a formula that ends in ^x.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "exercise/problem.h"
#include "exercise_expectations.h"
#include "numbers/decimal_text.h"
#include "scripted_random.h"

namespace {

// Draws: family, then family 0: m - 2, k + 1, e + 3; family 1: numerator - 1,
// denominator - 2, e + 3; family 2: list index, e + 6, r1 (and r2 when r1 did not apply).
struct ExactCase {
  // The order counts, as the generator takes these one after the other. {0, 3, 2, 0} is family 0
  // with m = 5, k = 1 and e = -3: the base is 5·10 = 50 and the power 50^-3 = 8E-6.
  std::vector<ScriptedRandom::Draw> draws;
  const char* formula;
  const char* answer;
  friend void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.formula; }
};

class EquationExact : public testing::TestWithParam<ExactCase> {};

TEST_P(EquationExact, WritesPowerEqualsBaseToTheX) {
  const auto& c = GetParam();
  ScriptedRandom rnd(c.draws);
  const auto problem = TProblem::CreateEquationExact(rnd);
  ASSERT_TRUE(problem);
  expectOneFormulaOneAnswer(*problem,
                            "Löse folgende Exponentialgleichung ohne Taschenrechner:", c.formula);
  // A fatal assertion inside the helper ends the helper alone, so the test has to stop itself
  // before it compares answers.
  if (HasFatalFailure()) return;
  EXPECT_EQ(problem->answerValues, std::vector<std::string>{c.answer});
}

INSTANTIATE_TEST_SUITE_P(Examples, EquationExact,
                         testing::Values(ExactCase{{0, 1, 1, 5}, "9 = 3^x", "2"},
                                         ExactCase{{0, 1, 0, 1}, "100~9 = 0,3^x", "-2"},
                                         ExactCase{{0, 1, 0, 2}, "10~3 = 0,3^x", "-1"},
                                         ExactCase{{0, 1, 1, 0}, "1~27 = 3^x", "-3"},
                                         ExactCase{{0, 6, 1, 2}, "1~8 = 8^x", "-1"},
                                         ExactCase{{0, 3, 2, 0}, "8E-6 = 50^x", "-3"},
                                         ExactCase{{0, 2, 1, 0}, "0,015625 = 4^x", "-3"},
                                         ExactCase{{0, 5, 1, 3}, "1 = 7^x", "0"},
                                         ExactCase{{1, 1, 1, 1}, "9~4 = \\(2~3\\)^x", "-2"},
                                         ExactCase{{1, 1, 1, 4}, "2~3 = \\(2~3\\)^x", "1"},
                                         ExactCase{{1, 0, 1, 1}, "9 = \\(1~3\\)^x", "-2"},
                                         ExactCase{{1, 1, 1, 3}, "1 = \\(2~3\\)^x", "0"},
                                         ExactCase{{2, 0, 9, 0, 0}, "1~8 = 0,5^x", "3"},
                                         ExactCase{{2, 0, 7, 2, 0}, "1~2 = 0,5^x", "1"},
                                         ExactCase{{2, 0, 7, 0, 1}, "0,5 = 0,5^x", "1"},
                                         ExactCase{{2, 1, 7, 0, 2}, "1~2 = \\(1~2\\)^x", "1"},
                                         ExactCase{{2, 0, 3, 0, 0}, "8 = 0,5^x", "-3"},
                                         ExactCase{{2, 6, 0, 2}, "1~64 = 2^x", "-6"},
                                         ExactCase{{2, 4, 9, 1, 2}, "1~1000 = 0,1^x", "3"},
                                         ExactCase{{2, 8, 12, 0, 0}, "64000000 = 20^x", "6"},
                                         ExactCase{{2, 7, 6, 0, 0}, "1 = 10^x", "0"}));

TEST(EquationExactSeeded, AnswerIsAWholeNumberInRange) {
  SeededRandom rnd(7);
  for (int i = 0; i < 3000; ++i) {
    const auto problem = TProblem::CreateEquationExact(rnd);
    SCOPED_TRACE(problem->formula1);
    ASSERT_EQ(problem->answerValues.size(), 1u);
    const auto x = readDecimalText(problem->answerValues[0]);
    ASSERT_TRUE(x.has_value());
    ASSERT_TRUE(isfinite(*x));
    // No tolerance here: an answer that misses a whole number by a tiny fraction fails.
    EXPECT_EQ(*x, nearbyint(*x));
    // Both limits are reached in family 2, where the exponent draw 0 stands for -6 and 12 for 6.
    EXPECT_GE(*x, -6);
    EXPECT_LE(*x, 6);
    // The blank belongs to the search text: a power written as 8E-6 has a minus without a blank
    // and passes.
    EXPECT_EQ(problem->formula1.find("- "), std::string::npos);  // powers are positive
    EXPECT_TRUE(problem->formula1.ends_with("^x"));
  }
}

}  // namespace
