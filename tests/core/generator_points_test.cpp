/*
 * Feeds scripted random numbers to TProblem::CreatePoints and compares the finished exercise with
 * texts written out by hand. A case fixes the draws and what depends on them, the two points and
 * the answers a and b. The task, formula and labels must come out the same for every case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/problem.h"
#include "scripted_random.h"

namespace {

struct PointsCase {
  // Taken in the order a, b, x1, x2: 3, 3, 0, 2 gives a = 2, b = 3 and points at x = 0 and x = 2,
  // where y = 2·3^2 = 18.
  std::vector<ScriptedRandom::Draw> draws;
  std::string points;  // the part of the question between "die Punkte " and " auf"
  std::vector<std::string> values;
};

class PointsTest : public testing::TestWithParam<PointsCase> {};

TEST_P(PointsTest, QuestionNamesBothPoints) {
  const auto& c = GetParam();
  ScriptedRandom random(c.draws);
  const auto problem = TProblem::CreatePoints(random);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->questionText, "Wie groß müssen a und b sein, damit die Punkte " + c.points +
                                       " auf dem Graph der Funktion liegen?");
  EXPECT_EQ(problem->answerValues, c.values);
  EXPECT_EQ(problem->taskText, "Gegeben ist eine Funktion mit der Funktionsgleichung:");
  EXPECT_EQ(problem->formula1, "y = a·b^x");
  EXPECT_EQ(problem->formula2, "");
  EXPECT_EQ(problem->answerLabels, (std::vector<std::string>{"a= ", "b= "}));
  EXPECT_EQ(problem->answerEdits.size(), 2u);
  EXPECT_FALSE(problem->graph1);
  EXPECT_FALSE(problem->graph2);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, PointsTest,
    testing::Values(PointsCase{{3, 3, 0, 2}, "P(0|2) und Q(2|18)", {"2", "3"}},
                    PointsCase{{5, 1, 3, 1}, "P(3|-0,0625) und Q(1|-0,25)", {"-0,5", "0,5"}},
                    PointsCase{{5, 2, 3, 0}, "P(3|-1,6875) und Q(0|-0,5)", {"-0,5", "1,5"}},
                    // x2 is drawn again while it equals x1.
                    PointsCase{{4, 2, 1, 1, 1, 0}, "P(1|-3) und Q(0|-2)", {"-2", "1,5"}}));

}  // namespace
