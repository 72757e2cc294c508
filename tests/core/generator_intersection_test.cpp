/*
 * Tests exercises that ask for an intersection point: of one exponential curve with the y-axis or
 * the x-axis, or of two such curves. The term's markup is checked first, since the formulas are
 * built from it. The generator tests then script the draws, including those that must be rejected
 * and drawn again because no single intersection would exist. Expected coordinates are worked out
 * independently and compared with the answer texts read back as numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "exercise/answer_check.h"
#include "exercise/generators/expo_term_text.h"
#include "exercise/problem.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"
#include "numbers/tnumber.h"
#include "scripted_random.h"

namespace {

// A number exactly as the generator gets it from its lists.
TNumber listed(const std::string& text) {
  // The list has one entry, so the draw 0 selects it.
  ScriptedRandom random{0};
  return TNumber::CreateChoice(random, {text});
}

// Describes a · b^(x + s) + c; the numbers are texts in the generator's own notation, with ~ as
// the fraction bar.
struct TermCase {
  const char* a;
  const char* b;
  const char* c;
  const char* s;
  const char* markup;
};

TEST(ExpoTermText, WritesTheTermsMarkup) {
  // The rows cover the parts that drop out. A factor 1 is left out and -1 leaves its minus; a
  // shift 0 drops the braces and an offset 0 the last summand. A fraction gets brackets as the
  // base but not as factor or offset.
  const TermCase cases[] = {
      {"2", "3", "-2", "1", "2 · 3^{x + 1} - 2"},
      {"-1", "1~2", "0", "-2", "- \\(1~2\\)^{x - 2}"},
      {"1", "1,5", "3", "0", "1,5^x + 3"},
      {"-1~2", "1,1", "1", "3", "- 1~2 · 1,1^{x + 3} + 1"},
      {"-1", "2", "0", "1", "- 2^{x + 1}"},
      {"1~2", "1~3", "-1~2", "-3", "1~2 · \\(1~3\\)^{x - 3} - 1~2"},
      {"-3", "1,2", "1~2", "2", "- 3 · 1,2^{x + 2} + 1~2"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(expoTermText(listed(c.a), listed(c.b), listed(c.c), listed(c.s)), c.markup);
  // The two-graph variant passes an offset made from a value: nothing is written for it.
  EXPECT_EQ(expoTermText(listed("2"), listed("3"), TNumber::CreateValue(0), listed("0")),
            "2 · 3^x");
}

class IntersectionTest : public testing::Test {
 protected:
  // Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. An
  // unreadable answer is reported here and continues as NAN, which no nearness check accepts.
  static Real expected(const TProblem& problem, int i) {
    const auto value = readDecimalText(problem.answerValues[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(value) << problem.answerValues[static_cast<std::size_t>(i)];
    return value.value_or(NAN);
  }
  // The value is compared only after a successful parse; text that cannot be read counts as a
  // wrong answer.
  static bool passes(const TProblem& problem, int i, const char* typed) {
    double value = 0;
    return parseAnswer(typed, value) && isClose(value, expected(problem, i));
  }
  static void expectOneFunctionAsked(const TProblem& problem, const char* axis) {
    EXPECT_EQ(problem.taskText, "Gegeben ist die Funktion mit ");
    EXPECT_EQ(problem.questionText,
              std::string("Welche Koordinaten besitzt der Schnittpunkt mit der ") + axis + "?");
    EXPECT_EQ(problem.formula2, "");
    EXPECT_EQ(problem.answerLabels, (std::vector<std::string>{"x = ", "y = "}));
    EXPECT_FALSE(problem.graph1);
    EXPECT_FALSE(problem.graph2);
  }
};

// Draws: factor 2 (index 2), base 3 (index 2), shift 1 (index 3), then the variant.
TEST_F(IntersectionTest, WithTheYAxis) {
  // The fourth draw, 0, selects the y-axis. At x = 0 the term is 2·3^1 - 2 = 4, which gives the
  // point (0, 4).
  ScriptedRandom random{2, 2, 3, 0, 5};  // offset -2 from the shift list
  const auto problem = TProblem::CreateIntersection(random);
  EXPECT_EQ(problem->formula1, "y = 2 · 3^{x + 1} - 2");
  EXPECT_EQ(problem->answerValues, (std::vector<std::string>{"0", "4"}));
  expectOneFunctionAsked(*problem, "y-Achse");
}

TEST_F(IntersectionTest, WithTheXAxisAfterRedrawingOffsetsOfTheSameSign) {
  // The factor is 2, so the curve reaches zero only with a negative offset. With -2 it does so
  // where 3^(x + 1) = 1, at x = -1.
  ScriptedRandom random{2, 2, 3, 1, 0, 2, 3};  // offsets 1 and 2 rejected, -2 taken
  const auto problem = TProblem::CreateIntersection(random);
  EXPECT_EQ(problem->formula1, "y = 2 · 3^{x + 1} - 2");
  EXPECT_EQ(problem->answerValues, (std::vector<std::string>{"-1", "0"}));
  expectOneFunctionAsked(*problem, "x-Achse");
}

TEST_F(IntersectionTest, XAxisOffsetForFactorMinusHalfIsPositive) {
  // Factor -1~2, base 2, no shift: only "1", "2", "1~2" and "3" are kept as the offset.
  const std::vector<std::string> factors = {"1", "-1", "2", "-2", "-1~2", "1~2", "3", "-3"};
  for (int i = 0; i < 8; ++i) {
    const std::string& c = factors[static_cast<std::size_t>(i)];
    // The factor is negative here, so an offset with a leading minus would keep the curve below
    // the x-axis.
    const bool kept = c[0] != '-';
    // The draws stand for factor -1~2, base 2, shift 0, the x-axis variant and the offset under
    // test.
    ScriptedRandom random{4, 0, 0, 1, i};
    // A rejected offset costs one more draw; 0 picks "1", which is kept. A kept offset must not
    // leave a draw over, so nothing is added for it.
    if (!kept) random.append({0});
    const auto problem = TProblem::CreateIntersection(random);
    const std::string offset = kept ? c : "1";
    EXPECT_EQ(problem->formula1, "y = - 1~2 · 2^x + " + offset) << c;
    // -1/2 * 2^x + c = 0 at x = log2(2c).
    EXPECT_NEAR(static_cast<double>(expected(*problem, 0)),
                static_cast<double>(log2(2 * listed(offset).value)), 1e-14)
        << c;
  }
}

TEST_F(IntersectionTest, OfTwoGraphsWithDifferentBasesAndFactorsOfOneSign) {
  // Each attempt at the second function takes factor, base and shift together, even if the factor
  // already rules it out: (1, 0, 0) and (0, 2, 0) are dropped whole, and (0, 0, 5) is kept.
  ScriptedRandom random{2, 2, 3, 2, 1, 0, 0,  // factor -1: opposite sign, drawn again
                        0, 2, 0,              // base 3: the same base, drawn again
                        0, 0, 5};             // 2^(x - 2)
  const auto problem = TProblem::CreateIntersection(random);
  EXPECT_EQ(problem->taskText, "Gegeben sind die Funktionen mit ");
  EXPECT_EQ(problem->formula1, "y = 2 · 3^{x + 1}");
  EXPECT_EQ(problem->formula2, "y = 2^{x - 2}");
  EXPECT_EQ(problem->questionText,
            "Welche Koordinaten besitzt der Schnittpunkt ihrer Graphen? Bitte vier signifikante "
            "Ziffern angeben! ");
  EXPECT_EQ(problem->answerLabels, (std::vector<std::string>{"x = ", "y = "}));
  ASSERT_TRUE(problem->graph1);
  ASSERT_TRUE(problem->graph2);
  // The graphs take the shift with the opposite sign: y = a * b^(x - shift).
  EXPECT_EQ(problem->graph1->factor, 2);
  EXPECT_EQ(problem->graph1->base, 3);
  EXPECT_EQ(problem->graph1->shift, -1);
  EXPECT_EQ(problem->graph2->factor, 1);
  EXPECT_EQ(problem->graph2->base, 2);
  EXPECT_EQ(problem->graph2->shift, 2);
  // The second variant has no offset, so neither curve may carry one.
  for (const auto* g : {problem->graph1.get(), problem->graph2.get()}) {
    EXPECT_EQ(g->offset, 0);
    EXPECT_EQ(g->divisor, 1);
  }
  // 2 * 3^(x + 1) = 2^(x - 2) at x = ln 24 / ln(2/3).
  const double x = log(24.0) / log(2.0 / 3);
  // Both sides taken apart give 6·3^x = 2^x / 4, so (2/3)^x = 24 and x is about -7.838.
  EXPECT_NEAR(static_cast<double>(expected(*problem, 0)), x, 1e-13);
  // Put into the second function: 2^(-9.838) is about 0.0010926. The tolerance is this small
  // because the value itself is.
  EXPECT_NEAR(static_cast<double>(expected(*problem, 1)), exp2(x - 2), 1e-16);
  // Four significant digits are close enough.
  EXPECT_TRUE(passes(*problem, 0, "-7,838"));
  EXPECT_TRUE(passes(*problem, 1, "0,001093"));
  // Off by about 0.012, or 0.15 percent, which is too much for four digits.
  EXPECT_FALSE(passes(*problem, 0, "-7,85"));
}

}  // namespace
