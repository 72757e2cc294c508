// The exercise and its graph as text for screen readers: what the two pictures show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "exercise/exercise_text.h"
#include "exercise/kinds.h"
#include "fake_canvas.h"
#include "fake_host.h"
#include "graph/graph_text.h"
#include "numbers/random.h"

namespace {

// The text drops the blank at the end of the task and rewrites the markup: braces around an
// exponent become round brackets, and the fraction 1~2 becomes 1/2. Parts that are empty give no
// line at all, not a blank one.
TEST(ExerciseText, TaskFormulasAndQuestionOnePerLine) {
  TProblem problem;
  problem.taskText = "Gegeben sind die Funktionen mit ";
  problem.formula1 = "y = 2 · 3^{x + 1}";
  problem.formula2 = "y = \\(1~2\\)^x";
  problem.questionText = "Wo schneiden sich die Graphen?";
  EXPECT_EQ(exerciseText(problem),
            "Gegeben sind die Funktionen mit\ny = 2 · 3^(x + 1)\ny = (1/2)^x\n"
            "Wo schneiden sich die Graphen?");
  problem.formula1.clear();
  problem.formula2.clear();
  problem.questionText.clear();
  EXPECT_EQ(exerciseText(problem), "Gegeben sind die Funktionen mit");
}

// The five numbers are factor, base, added constant, divisor of x and shift to the right. So {2,
// 1.5, -1, 2, -1} reads 2·1,5^((x + 1)/2) - 1: a shift of -1 shows as x + 1. A factor of 1 or -1,
// a divisor of 1 and zeros are left out.
struct GraphCase {
  TExpoFunction function;
  const char* text;
};

TEST(GraphText, AxesRangeAndEveryPlottedFunction) {
  const GraphCase cases[] = {
      {{1, 2, 0, 1, 0}, "y = 2^x"},
      {{-0.5L, 3, 0, 0, 0}, "y = -0,5\u00B73^x"},
      {{-1, 0.5L, 2, 1, 0}, "y = -0,5^x + 2"},
      {{3, 1.0L / 3, 0, 4, 0}, "y = 3\u00B70,3333^(x/4)"},
      {{2, 1.5L, -1, 2, -1}, "y = 2\u00B71,5^((x + 1)/2) - 1"},
      {{1, 4, 0, 1, 2}, "y = 4^(x - 2)"},
  };
  for (const auto& c : cases) {
    // The host outlives the exercise, whose boxes it holds.
    FakeHost host;
    FakeCanvas canvas;
    TProblem problem;
    problem.setAnswerLabels({"a= "});
    problem.graph1 = std::make_unique<TExpoFunction>(c.function);
    EXPECT_EQ(graphText(problem), "") << "nothing plotted before display";
    problem.display(canvas, host, 20, 20, 293);
    EXPECT_EQ(graphText(problem),
              std::string("Koordinatensystem, x von -6 bis 6, y von -4 bis 5\n") + c.text);
  }
}

TEST(GraphText, AxesReadTheirLabelledRange) {
  FakeCanvas canvas;
  Tkoordinatensystem axes(canvas, 449, 369);
  EXPECT_EQ(axesText(axes), "Koordinatensystem, x von -6 bis 6, y von -4 bis 5");
  // Half steps: the y range the height covers ends between two labels.
  axes.setRange(-3, 3, -2, 0.5, 0.5);
  // Nine steps fit the height in both cases: -4 to 5 in whole steps, -2 to 2,5 in half steps.
  EXPECT_EQ(axesText(axes), "Koordinatensystem, x von -3 bis 3, y von -2 bis 2,5");
}

TEST(GraphText, TwoCurvesOfAnIntersectionAndNoneWithoutAGraph) {
  SeededRandom random(7);
  FakeCanvas canvas;
  // Each round has its own host, declared before the problem so that it is destroyed after it.
  for (int round = 0; round < 50; ++round) {
    FakeHost host;
    const auto problem = createProblem(14, random);
    problem->display(canvas, host, 20, 20, 293);
    const std::string text = graphText(*problem);
    const auto lines = std::count(text.begin(), text.end(), '\n') + (text.empty() ? 0 : 1);
    // One line for the axes and one for each graph. Without a graph the axes are left out too, so
    // the text is empty.
    EXPECT_EQ(lines, problem->graph1 ? (problem->graph2 ? 3 : 2) : 0) << text;
  }
  FakeHost host;
  const auto decay = createProblem(4, random);
  decay->display(canvas, host, 20, 20, 293);
  EXPECT_EQ(graphText(*decay), "");
}

}  // namespace
