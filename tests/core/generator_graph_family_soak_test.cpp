/*
 * Runs five generators of two-answer exercises 3000 times each from a fixed seed and tests
 * properties instead of fixed texts. Each round reads both answers back as finite numbers, then
 * checks that graphs are present or absent as the kind demands. Graphs that exist go through
 * expectPlotsSafely, which draws them on a FakeCanvas and inspects the recorded segments. For
 * intersections the answer must also lie on both curves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "exercise/problem.h"
#include "fake_canvas.h"
#include "graph/koordinatensystem.h"
#include "graph/pixel_conversion.h"
#include "numbers/decimal_text.h"
#include "numbers/random.h"
#include "numbers/real.h"

namespace {

// Also the base for the limits on the two-graph share: more than 750 and fewer than 1500 rounds.
constexpr int kRounds = 3000;

// TwoOrNone is for a kind whose variants differ: both graphs are there or neither is, never a
// single one.
enum class Graphs { One, None, TwoOrNone };

struct SoakCase {
  const char* name;
  std::unique_ptr<TProblem> (*create)(Random&);
  Graphs graphs;
  friend void PrintTo(const SoakCase& c, std::ostream* os) { *os << c.name; }
};

class GraphFamilySoak : public testing::TestWithParam<SoakCase> {};

// Every plotted curve, however steep, gives one segment per column within the range the
// drawing layer is promised. Each distinct curve is plotted once.
void expectPlotsSafely(const TExpoFunction& f) {
  using Key = std::tuple<Real, Real, Real, Real, Real>;
  // Static, so the set outlives the call and is shared by the test cases that run in one process;
  // a curve met again costs a lookup and no plot.
  static std::set<Key> plotted;
  if (!plotted.insert({f.factor, f.base, f.offset, f.divisor, f.shift}).second) return;
  FakeCanvas canvas;
  Tkoordinatensystem axes(canvas, 449, 369);
  // Segments are counted from here, so whatever is on record before the plot does not disturb the
  // count or the column numbers.
  const std::size_t before = canvas.records.size();
  axes.plot(f);
  // A width of 449 gives the columns 0 to 449, both ends included, hence 450 segments.
  ASSERT_EQ(canvas.records.size() - before, 450u);
  for (std::size_t i = before; i < canvas.records.size(); ++i) {
    const auto& args = canvas.records[i].args;
    EXPECT_EQ(args[2], static_cast<int>(i - before));
    EXPECT_LE(abs(args[3] - 219), static_cast<int>(kPixelLimit));
  }
}

// Leaves the divisor out, so it fits curves whose divisor is 1.
Real valueAt(const TExpoFunction& f, Real x) {
  return f.factor * pow(f.base, x - f.shift) + f.offset;
}

TEST_P(GraphFamilySoak, ExpectedAnswersReadBackAndGraphsAreWhereTheKindHasThem) {
  const auto& c = GetParam();
  SeededRandom random(20240615);
  std::set<std::string> exercises;
  int withTwoGraphs = 0;
  for (int round = 0; round < kRounds; ++round) {
    const auto problem = c.create(random);
    ASSERT_TRUE(problem);
    ASSERT_EQ(problem->answerCount, 2);
    ASSERT_EQ(problem->answerValues.size(), 2u);
    Real answers[2];
    for (int i = 0; i < 2; ++i) {
      const std::string& text = problem->answerValues[static_cast<std::size_t>(i)];
      const auto value = readDecimalText(text);
      ASSERT_TRUE(value) << "unreadable \"" << text << "\" in round " << round;
      ASSERT_TRUE(isfinite(*value)) << text;
      answers[i] = *value;
    }
    // The bar keeps the answers apart: without it "1" and "23" would give the same key as "12" and
    // "3".
    exercises.insert(problem->formula1 + problem->formula2 + problem->questionText +
                     problem->answerValues[0] + "|" + problem->answerValues[1]);
    switch (c.graphs) {
      case Graphs::One:
        ASSERT_TRUE(problem->graph1);
        EXPECT_FALSE(problem->graph2);
        expectPlotsSafely(*problem->graph1);
        break;
      case Graphs::None:
        EXPECT_FALSE(problem->graph1);
        EXPECT_FALSE(problem->graph2);
        break;
      case Graphs::TwoOrNone: {
        // A second formula marks the two-graph variant; the axis variants leave it empty and have
        // nothing to plot.
        const bool two = !problem->formula2.empty();
        ASSERT_EQ(bool(problem->graph1), two) << problem->formula1;
        ASSERT_EQ(bool(problem->graph2), two) << problem->formula1;
        if (!two) break;
        ++withTwoGraphs;
        expectPlotsSafely(*problem->graph1);
        expectPlotsSafely(*problem->graph2);
        // The answer is where the two plotted curves meet.
        for (const auto* g : {problem->graph1.get(), problem->graph2.get()})
          EXPECT_NEAR(static_cast<double>(valueAt(*g, answers[0])), static_cast<double>(answers[1]),
                      fabs(double(answers[1])) * 1e-9)
              << problem->formula1 << " / " << problem->formula2;
        // With equal bases the quotient of the two curves is constant, so they would meet nowhere
        // or everywhere.
        EXPECT_NE(problem->graph1->base, problem->graph2->base);
        // Without an offset a curve keeps the sign of its factor, so factors of opposite sign
        // would leave no point in common.
        EXPECT_GT(problem->graph1->factor * problem->graph2->factor, 0);
        break;
      }
    }
  }
  if (c.graphs == Graphs::TwoOrNone) {
    // Roughly a third of the exercises are of the two-graph variant.
    EXPECT_GT(withTwoGraphs, kRounds / 4);
    EXPECT_LT(withTwoGraphs, kRounds / 2);
  }
  // The draws vary: not the same exercise every time.
  EXPECT_GT(exercises.size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(
    Generators, GraphFamilySoak,
    testing::Values(SoakCase{"GraphAB", TProblem::CreateGraphAB, Graphs::One},
                    SoakCase{"GraphBC", TProblem::CreateGraphBC, Graphs::One},
                    SoakCase{"GraphAD", TProblem::CreateGraphAD, Graphs::One},
                    SoakCase{"Points", TProblem::CreatePoints, Graphs::None},
                    SoakCase{"Intersection", TProblem::CreateIntersection, Graphs::TwoOrNone}),
    [](const testing::TestParamInfo<SoakCase>& info) { return std::string(info.param.name); });

}  // namespace
