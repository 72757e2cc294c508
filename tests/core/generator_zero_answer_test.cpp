#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exercise/answer_check.h"
#include "exercise/problem.h"
#include "numbers/decimal_text.h"
#include "scripted_random.h"

// Draws whose logarithm has the argument 1 on paper but not in binary: the answer must be the
// 0 a pupil types, not a leftover such as -7,03339209207812E-19 that nothing typed is close to.

namespace {

struct ZeroCase {
  const char* name;
  std::unique_ptr<TProblem> (*generator)(Random&);
  std::vector<ScriptedRandom::Draw> draws;
  const char* formula1;
  const char* formula2;
  std::vector<std::string> answers;
};

TEST(ZeroAnswer, ARatioOfOneOnPaperGivesExactlyZero) {
  const ZeroCase cases[] = {
      // C = 2,3, D = 1,3, A = 1, B = 7/6 after the fraction re-draw; the terms swap.
      {"calculator equation",
       &TProblem::CreateEquationCalc,
       {25 - 2, -1 + 2, 13 - 2, -1 + 2, 23 - 2, -1 + 2, 13 - 2, -1 + 2, 0, 99, 99, 0, 7 - 1, 6 - 2,
        0, 99},
       "2,3 = 1,3 + \\(7~6\\)^x",
       "",
       {"0"}},
      // 3^(x - 2) and 3 · (1/3)^(x + 3) are both 1/9 at x = 0; y follows from x = 0.
      {"two graphs",
       &TProblem::CreateIntersection,
       {0, 2, 5, 2, 6, 3, 6},
       "y = 3^{x - 2}",
       "y = 3 · \\(1~3\\)^{x + 3}",
       {"0", decimalText(Real(1) / 9)}},
  };
  for (const ZeroCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random(c.draws);
    const auto problem = c.generator(random);
    EXPECT_EQ(problem->formula1, c.formula1);
    EXPECT_EQ(problem->formula2, c.formula2);
    EXPECT_EQ(problem->answerValues, c.answers);
    // The pupil's 0 is right.
    double typed = 1;
    ASSERT_TRUE(parseAnswer("0", typed));
    const auto expected = readDecimalText(problem->answerValues.at(0));
    ASSERT_TRUE(expected);
    EXPECT_TRUE(isClose(typed, *expected));
  }
}

}  // namespace
