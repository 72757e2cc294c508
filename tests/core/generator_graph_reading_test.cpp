/*
 * Tests the three generators that ask for two parameters of a drawn exponential curve: a and b, b
 * and c, or a and d. Scripted draws go in, and the test compares the formula, the question, the
 * answer texts and the graph's numbers, which have to describe the same function. Further tests
 * run typed answers through parseAnswer and isClose, the expected side coming from
 * readDecimalText, to show which spellings and which deviations pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exercise/answer_check.h"
#include "exercise/problem.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"
#include "scripted_random.h"

namespace {

using Create = std::unique_ptr<TProblem> (*)(Random&);

// One script of draws with the whole exercise it must produce. The graph repeats the answers as
// numbers, so a case catches an answer text and a curve that drift apart.
struct GraphCase {
  const char* name;
  Create create;
  // Must be in the order in which the chosen generator draws; the three kinds differ in this.
  std::vector<ScriptedRandom::Draw> draws;
  std::string formula;
  std::string asked;  // the two parameters named in the question
  std::vector<std::string> labels;
  std::vector<std::string> values;
  // Filled in the order factor, base, offset, divisor, shift. Parameters a kind does not use stay
  // neutral: offset 0, divisor 1, shift 0.
  TExpoFunction graph;
  friend void PrintTo(const GraphCase& c, std::ostream* os) { *os << c.name; }
};

class GraphReadingTest : public testing::TestWithParam<GraphCase> {};

TEST_P(GraphReadingTest, DrawsBecomeFormulaGraphAndAnswers) {
  const auto& c = GetParam();
  ScriptedRandom random(c.draws);
  const auto problem = c.create(random);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->taskText, "Gegeben ist eine Funktion mit der Funktionsgleichung:");
  EXPECT_EQ(problem->formula1, c.formula);
  // The reading kinds have one formula and one graph; the second of each stays empty.
  EXPECT_EQ(problem->formula2, "");
  EXPECT_EQ(problem->questionText, "Wie groß müssen " + c.asked +
                                       " sein, damit sich der gezeichnete Funktionsgraph ergibt?");
  EXPECT_EQ(problem->answerCount, 2);
  EXPECT_EQ(problem->answerLabels, c.labels);
  EXPECT_EQ(problem->answerValues, c.values);
  EXPECT_EQ(problem->answerEdits.size(), 2u);
  ASSERT_TRUE(problem->graph1);
  // Exact comparison of the numbers: the base 1/3 has to be the same value as 1.0L / 3, not a
  // rounded decimal.
  EXPECT_EQ(problem->graph1->factor, c.graph.factor);
  EXPECT_EQ(problem->graph1->base, c.graph.base);
  EXPECT_EQ(problem->graph1->offset, c.graph.offset);
  EXPECT_EQ(problem->graph1->divisor, c.graph.divisor);
  EXPECT_EQ(problem->graph1->shift, c.graph.shift);
  EXPECT_FALSE(problem->graph2);
  EXPECT_FALSE(problem->axes);
}

// The draws are list positions. AB takes a, then b: {5, 2} gives -0,5 and 1,5. BC takes the sign,
// then b, then c: {1, 0, 2} gives a minus, 2 and 0, hence y = - 2^x + 0 with factor -1. AD takes
// the form of the base, then a, then d: {4, 6, 4} gives the decimal 0,5, then -3 and 5.
INSTANTIATE_TEST_SUITE_P(Kinds, GraphReadingTest,
                         testing::Values(GraphCase{"AB_minus_half_and_three_halves",
                                                   TProblem::CreateGraphAB,
                                                   {5, 2},
                                                   "y = a·b^x",
                                                   "a und b",
                                                   {"a= ", "b= "},
                                                   {"-0,5", "1,5"},
                                                   {-0.5L, 1.5L, 0, 1, 0}},
                                         GraphCase{"AB_first_entries",
                                                   TProblem::CreateGraphAB,
                                                   {0, 0},
                                                   "y = a·b^x",
                                                   "a und b",
                                                   {"a= ", "b= "},
                                                   {"1", "2"},
                                                   {1, 2, 0, 1, 0}},
                                         GraphCase{"BC_falling_with_offset_zero",
                                                   TProblem::CreateGraphBC,
                                                   {1, 0, 2},
                                                   "y = - b^x + c",
                                                   "b und c",
                                                   {"b= ", "c= "},
                                                   {"2", "0"},
                                                   {-1, 2, 0, 1, 0}},
                                         GraphCase{"BC_rising_with_offset_minus_three",
                                                   TProblem::CreateGraphBC,
                                                   {0, 3, 6},
                                                   "y = b^x + c",
                                                   "b und c",
                                                   {"b= ", "c= "},
                                                   {"3", "-3"},
                                                   {1, 3, -3, 1, 0}},
                                         GraphCase{"AD_third_with_divisor_half",
                                                   TProblem::CreateGraphAD,
                                                   {2, 0, 0},
                                                   "y = a·\\(1~3\\)^{x/d}",
                                                   "a und d",
                                                   {"a= ", "d= "},
                                                   {"1", "0,5"},
                                                   {1, 1.0L / 3, 0, 0.5L, 0}},
                                         GraphCase{"AD_decimal_half",
                                                   TProblem::CreateGraphAD,
                                                   {4, 6, 4},
                                                   "y = a·0,5^{x/d}",
                                                   "a und d",
                                                   {"a= ", "d= "},
                                                   {"-3", "5"},
                                                   {-3, 0.5L, 0, 5, 0}}));

// The first draw picks how the base is written as well as its value. Forms 1 and 4 share the base
// 0.5, once as a fraction and once as a decimal, so only the formula text tells them apart.
TEST(GraphReadingAD, FiveFormulaFormsOfTheBase) {
  const std::vector<std::pair<std::string, Real>> forms = {{"y = a·2^{x/d}", 2},
                                                           {"y = a·\\(1~2\\)^{x/d}", 0.5L},
                                                           {"y = a·\\(1~3\\)^{x/d}", 1.0L / 3},
                                                           {"y = a·3^{x/d}", 3},
                                                           {"y = a·0,5^{x/d}", 0.5L}};
  for (int i = 0; i < 5; ++i) {
    // Only the form varies; the draws 0 and 1 fix a = 1 and d = 2, which is why the answers are
    // the same in each round.
    ScriptedRandom random{i, 0, 1};
    const auto problem = TProblem::CreateGraphAD(random);
    const auto& [formula, base] = forms[static_cast<std::size_t>(i)];
    EXPECT_EQ(problem->formula1, formula);
    EXPECT_EQ(problem->graph1->base, base) << formula;
    EXPECT_EQ(problem->answerValues, (std::vector<std::string>{"1", "2"}));
  }
}

TEST(GraphReading, PupilFractionsPassTheCheck) {
  // a = -0.5, b = 1.5 and a = 1, d = 0.5; fractions and both separators are fine.
  ScriptedRandom abRandom{5, 2};
  const auto ab = TProblem::CreateGraphAB(abRandom);
  ScriptedRandom adRandom{0, 0, 0};
  const auto ad = TProblem::CreateGraphAD(adRandom);
  // The expected texts are held by reference, so ab and ad have to live as long as this table.
  const struct {
    const std::string& expected;
    const char* typed;
    bool passes;
  } cases[] = {{ab->answerValues[0], "-1/2", true}, {ab->answerValues[0], "-0.5", true},
               {ab->answerValues[0], "1/2", false}, {ab->answerValues[1], "3/2", true},
               {ab->answerValues[1], "1,5", true},  {ab->answerValues[1], "1,6", false},
               {ad->answerValues[1], "1/2", true},  {ad->answerValues[1], "0,5", true}};
  // Expected and typed text take different ways to a number: the answer text goes through
  // readDecimalText, the pupil's input through parseAnswer, which also takes fractions such as
  // -1/2.
  for (const auto& c : cases) {
    const auto expected = readDecimalText(c.expected);
    ASSERT_TRUE(expected) << c.expected;
    double typed = 0;
    ASSERT_TRUE(parseAnswer(c.typed, typed)) << c.typed;
    // Compares the verdict with the wanted one, so rejections are tested too: 1/2 has the wrong
    // sign for -0,5, and 1,6 is too far from 1,5.
    EXPECT_EQ(isClose(typed, *expected), c.passes) << c.typed << " for " << c.expected;
  }
}

// Around zero a deviation relative to the expected value leaves no room, so this case is tested on
// its own: 0,0001 is refused although it is close in absolute terms.
TEST(GraphReadingBC, OffsetZeroIsOnlyMetByZero) {
  ScriptedRandom random{0, 0, 2};
  // The third draw, 2, picks c = 0, as in the table above; the second answer is c.
  const auto problem = TProblem::CreateGraphBC(random);
  const auto expected = readDecimalText(problem->answerValues[1]);
  ASSERT_TRUE(expected);
  for (const auto& [typed, passes] :
       std::vector<std::pair<const char*, bool>>{{"0", true}, {"0/7", true}, {"0,0001", false}}) {
    // Starts at 1 so that a parser that reports success without writing a value cannot pass for a
    // typed zero.
    double value = 1;
    ASSERT_TRUE(parseAnswer(typed, value));
    EXPECT_EQ(isClose(value, *expected), passes) << typed;
  }
}

}  // namespace
