// Worked solutions: every answer is reached, with a value the check accepts, in every variant
// of every kind, and every formula line is markup the typesetter reads as written.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "exercise/answer_check.h"
#include "exercise/kinds.h"
#include "exercise/solutions/worked_solution.h"
#include "formula/parse_formula.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

Real valueOf(const TExpoFunction& f, Real x) {
  const Real divisor = f.divisor == 0 ? 1 : f.divisor;
  return f.factor * pow(f.base, (x - f.shift) / divisor) + f.offset;
}

// Which variant of its kind an exercise is, so that the seeded search can show it met them
// all: the question, how the decay is stated, the body, and for the graphs which second point
// is read.
int variantOf(const TProblem& problem, const WorkedSolution& solution) {
  const int kind = problem.facts.kind;
  int v = 0;
  std::visit(
      [&](const auto& f) {
        using F = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<F, DecayFacts>)
          v = static_cast<int>(f.question) * 2 + (f.halfLifeGiven ? 0 : 1);
        else if constexpr (std::is_same_v<F, CoolingFacts>)
          v = static_cast<int>(f.question) * 2 + (f.halvingGiven ? 0 : 1);
        else if constexpr (std::is_same_v<F, InterestFacts> || std::is_same_v<F, IntersectionFacts>)
          v = static_cast<int>(f.question);
        else if constexpr (std::is_same_v<F, PressureFacts>)
          v = static_cast<int>(f.question) * 3 + f.body;
      },
      problem.facts.numbers);
  if (kind <= 3) v = solution.readOffPoints.at(1).x < 0 ? 1 : 0;
  return kind * 100 + v;
}

std::set<int> everyVariant() {
  std::set<int> all;
  for (int kind : {5, 6, 7, 8}) all.insert(kind * 100);
  for (int kind : {1, 2, 3}) all.insert({kind * 100, kind * 100 + 1});
  for (int q = 0; q < 5; ++q) all.insert(400 + 2 * q);  // decay states its half-life
  for (int kind : {9, 12})
    for (int v = 0; v < 12; ++v) all.insert(kind * 100 + v);
  for (int v = 0; v < 4; ++v) all.insert(1000 + v);
  for (int v = 0; v < 9; ++v) all.insert(1100 + v);
  for (int v = 0; v < 4; ++v) all.insert(1300 + v);
  for (int v = 0; v < 3; ++v) all.insert(1400 + v);
  return all;
}

class WorkedSolutionTable : public testing::TestWithParam<int> {};

TEST_P(WorkedSolutionTable, EndsInTheExpectedAnswersWithCleanMarkup) {
  const int kind = GetParam();
  SeededRandom random(4200 + static_cast<std::uint64_t>(kind));
  for (int i = 0; i < 2000; ++i) {
    const auto problem = createProblem(kind, random);
    const WorkedSolution solution = workedSolution(*problem);
    ASSERT_FALSE(solution.steps.empty());
    const std::string where = "kind " + std::to_string(kind) + ", exercise " + std::to_string(i) +
                              ": " + problem->taskText + " " + problem->formula1;
    std::vector<int> reached(problem->answerValues.size(), 0);
    for (const SolutionStep& step : solution.steps) {
      if (step.type == SolutionStep::Type::Formula) {
        EXPECT_TRUE(parsesCleanly(step.text)) << step.text << "\n" << where;
      }
      // The graph kinds' steps are sentences with their formulas inline, for the little room
      // below the answer boxes or beside the graph.
      if (problem->graph1) {
        EXPECT_EQ(step.type, SolutionStep::Type::Sentence) << where;
      }
      if (step.answer < 0) continue;
      ASSERT_LT(step.answer, static_cast<int>(reached.size())) << where;
      ++reached[static_cast<std::size_t>(step.answer)];
      const auto expected =
          readDecimalText(problem->answerValues[static_cast<std::size_t>(step.answer)]);
      ASSERT_TRUE(expected);
      EXPECT_TRUE(isClose(static_cast<double>(step.value), static_cast<double>(*expected)))
          << step.text << " vs " << *expected << "\n"
          << where;
      // The number the step ends in (before a unit and the end of an inline formula) is one
      // the check accepts.
      std::string tail = step.text;
      if (!tail.empty() && tail.back() == '$') tail.pop_back();
      const std::string unit =
          unitOfLabel(problem->answerLabels[static_cast<std::size_t>(step.answer)]);
      if (!unit.empty()) {
        EXPECT_TRUE(endsWith(tail, " " + unit)) << step.text << "\n" << where;
        tail.resize(tail.size() - unit.size() - 1);
      }
      const auto shown = readDecimalText(tail.substr(tail.rfind(' ') + 1));
      ASSERT_TRUE(shown) << step.text << "\n" << where;
      EXPECT_TRUE(isClose(static_cast<double>(*shown), static_cast<double>(*expected)))
          << step.text << " vs " << *expected << "\n"
          << where;
    }
    for (std::size_t k = 0; k < reached.size(); ++k)
      EXPECT_EQ(reached[k], 1) << "answer " << k << "\n" << where;
    // The last line gives an answer.
    EXPECT_GE(solution.steps.back().answer, 0) << where;
    if (problem->graph1) {
      for (const GraphPoint& p : solution.readOffPoints) {
        const Real y = valueOf(*problem->graph1, p.x);
        const Real y2 = problem->graph2 ? valueOf(*problem->graph2, p.x) : y;
        EXPECT_NEAR(p.y, static_cast<double>(y), 1e-9) << where;
        // The intersection lies on both curves.
        EXPECT_NEAR(p.y, static_cast<double>(y2), 1e-6) << where;
        EXPECT_TRUE(p.y >= -4 && p.y < 5.8 && p.x >= -6 && p.x <= 6) << where;
      }
    } else {
      EXPECT_TRUE(solution.readOffPoints.empty()) << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, WorkedSolutionTable, testing::Range(1, kKindCount + 1));

TEST(WorkedSolution, ASeededSearchMeetsEveryVariantOfEveryKind) {
  std::set<int> met;
  SeededRandom random(77);
  for (int kind = 1; kind <= kKindCount; ++kind)
    for (int i = 0; i < 600; ++i) {
      const auto problem = createProblem(kind, random);
      met.insert(variantOf(*problem, workedSolution(*problem)));
    }
  const std::set<int> all = everyVariant();
  for (int v : all) EXPECT_TRUE(met.count(v)) << "variant " << v << " never drawn";
  for (int v : met) EXPECT_TRUE(all.count(v)) << "unexpected variant " << v;
}

TEST(WorkedSolution, DecayUntilAFractionIsLeftReadsAsOnPaper) {
  TProblem problem;
  DecayFacts f;
  f.question = DecayQuestion::SpanUntilFraction;
  f.drawnHalfLife = TNumber::CreateValue(30);
  f.halfLife = 30;
  f.share.value = 1.0L / 3;
  f.share.numerator = 1;
  f.share.denominator = 3;
  problem.facts = {4, f};
  const WorkedSolution solution = workedSolution(problem);
  ASSERT_GE(solution.steps.size(), 3u);
  EXPECT_EQ(solution.steps.back().text, "t = 30 · ln \\(1~3\\) : ln \\(1~2\\) ≈ 47,55");
  EXPECT_EQ(solution.steps.back().answer, 0);
}

TEST(WorkedSolution, GraphReadingTakesAPointInsideThePicture) {
  // a = 2, b = 3: the point at x = 1 (y = 6) lies above the picture, the one at x = -1 not.
  TProblem problem;
  problem.facts = {1, GraphABFacts{2, 3}};
  const WorkedSolution solution = workedSolution(problem);
  ASSERT_EQ(solution.readOffPoints.size(), 2u);
  EXPECT_EQ(solution.readOffPoints[0].x, 0);
  EXPECT_EQ(solution.readOffPoints[0].y, 2);
  EXPECT_EQ(solution.readOffPoints[1].x, -1);
  EXPECT_EQ(solution.steps.back().text,
            "Bei $x = -1$ ist $y = a : b ≈ 0,6667$, also $b = 2 : 0,6667 ≈ 3,000$");
  EXPECT_EQ(solution.steps.front().text, "Bei $x = 0$ ist $y = a = 2$");
}

TEST(WorkedSolution, GraphReadingPrefersAPointOnTheGrid) {
  // a = 0,5, b = 0,5: y = 0,25 at x = 1 lies between grid lines, y = 1 at x = -1 on one.
  TProblem problem;
  problem.facts = {1, GraphABFacts{0.5L, 0.5L}};
  const WorkedSolution solution = workedSolution(problem);
  ASSERT_EQ(solution.readOffPoints.size(), 2u);
  EXPECT_EQ(solution.readOffPoints[1].x, -1);
  EXPECT_EQ(solution.readOffPoints[1].y, 1);
  EXPECT_EQ(solution.steps.back().text,
            "Bei $x = -1$ ist $y = a : b = 1$, also $b = 0,5 : 1 = 0,5$");
}

// The second point is read where the graph passes a grid point (the grid has half units) if
// it passes one at x = 1 or x = -1 inside the picture.
TEST(WorkedSolution, GraphKindsReadOnTheGridWhereTheyCan) {
  auto onGrid = [](double y) { return fabs(2 * y - nearbyint(2 * y)) < 1e-9; };
  auto inPicture = [](double y) { return y >= -3.5 && y <= 5.5; };
  SeededRandom random(31);
  for (int kind : {1, 2}) {
    int offGrid = 0;
    for (int i = 0; i < 4000; ++i) {
      const auto problem = createProblem(kind, random);
      const WorkedSolution solution = workedSolution(*problem);
      ASSERT_EQ(solution.readOffPoints.size(), 2u);
      const GraphPoint read = solution.readOffPoints[1];
      const auto other = static_cast<double>(valueOf(*problem->graph1, -read.x));
      if (!onGrid(read.y)) {
        ++offGrid;
        EXPECT_FALSE(inPicture(other) && onGrid(other))
            << "kind " << kind << ": read at x = " << read.x << " (y = " << read.y
            << ") although y = " << other << " at x = " << -read.x;
      }
    }
    RecordProperty("offGrid" + std::to_string(kind), offGrid);
  }
}

TEST(WorkedSolution, NoSentenceEndsInAColonWithNothingAfterIt) {
  SeededRandom random(12);
  for (int kind = 1; kind <= kKindCount; ++kind)
    for (int i = 0; i < 500; ++i) {
      const auto problem = createProblem(kind, random);
      const auto steps = workedSolution(*problem).steps;
      ASSERT_FALSE(steps.empty());
      EXPECT_NE(steps.back().text.back(), ':') << steps.back().text;
      for (std::size_t k = 0; k + 1 < steps.size(); ++k)
        if (steps[k].text.back() == ':') {
          EXPECT_EQ(steps[k + 1].type, SolutionStep::Type::Formula) << steps[k].text;
        }
    }
}

TEST(WorkedSolution, NoFactsNoSteps) {
  TProblem problem;
  EXPECT_TRUE(workedSolution(problem).steps.empty());
}

}  // namespace
