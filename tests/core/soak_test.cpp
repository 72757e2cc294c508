// Draws many exercises of every kind with the real random source and shows each one as the
// window would: every record must be complete, every expected text must read back to a finite
// value, and showing the solution and then checking must succeed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "counting_canvas.h"
#include "exercise/kinds.h"
#include "fake_host.h"
#include "numbers/decimal_text.h"

namespace {

constexpr int kPerKind = 20000;

// The host of the soak: boxes as in the fake window, graphs on a canvas that keeps nothing, so
// that hundreds of thousands of exercises cost little memory.
class SoakHost : public FakeHost {
 public:
  Canvas& graphCanvas() override { return graph; }
  CountingCanvas graph;
};

bool kindHasGraph(int kind) {
  return kind >= 1 && kind <= 3;
}

std::uint64_t soakSeed() {
  if (const char* fixed = std::getenv("TARVENKOLM_SOAK_SEED"))
    return std::strtoull(fixed, nullptr, 10);
  return SeededRandom::clockSeed();
}

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, EveryExerciseIsCompleteAndItsSolutionChecks) {
  const int kind = GetParam();
  const std::uint64_t seed = soakSeed();
  SCOPED_TRACE("TARVENKOLM_SOAK_SEED=" + std::to_string(seed));
  SeededRandom random(seed);
  int withTwoGraphs = 0;
  for (int round = 0; round < kPerKind; ++round) {
    // The window outlives the exercise: its boxes leave the window when the exercise goes.
    SoakHost host;
    CountingCanvas canvas;
    const auto problem = createProblem(kind, random);
    ASSERT_NE(problem, nullptr);
    const auto count = static_cast<std::size_t>(problem->answerCount);
    ASSERT_GE(problem->answerCount, 1);
    ASSERT_EQ(problem->answerLabels.size(), count);
    ASSERT_EQ(problem->answerValues.size(), count);
    ASSERT_FALSE(problem->taskText.empty());
    for (const auto& value : problem->answerValues) {
      const auto read = readDecimalText(value);
      ASSERT_TRUE(read && isfinite(*read)) << "round " << round << ": \"" << value << '"';
    }
    if (kind == 14) {
      ASSERT_EQ(problem->graph1 != nullptr, problem->graph2 != nullptr) << "round " << round;
      withTwoGraphs += problem->graph2 ? 1 : 0;
    } else {
      ASSERT_EQ(problem->graph1 != nullptr, kindHasGraph(kind)) << "round " << round;
      ASSERT_EQ(problem->graph2, nullptr);
    }

    problem->display(canvas, host, 20, 20, 293);
    ASSERT_EQ(host.aliveBoxes(), problem->answerCount);
    ASSERT_EQ(host.focused, 0);
    ASSERT_EQ(problem->axes != nullptr, problem->graph1 != nullptr);
    ASSERT_EQ(host.graph.primitives > 0, problem->graph1 != nullptr);
    problem->showSolution();
    ASSERT_TRUE(problem->check()) << "round " << round << ": " << problem->taskText;
  }
  if (kind == 14) {
    EXPECT_GT(withTwoGraphs, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, Soak, testing::Range(1, kKindCount + 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(kindInfo(info.param).generatorName);
                         });

}  // namespace
