#include <gtest/gtest.h>

#include <vector>

#include "exercise/problem.h"
#include "fake_host.h"

namespace {

// On the fake canvas a text line steps 22 pixels, a one-atom formula line is 20 high and
// "a= " is 24 pixels wide.
struct Drawn {
  std::vector<FakeCanvas::Record> texts;
  Point pen;
};

class DisplayTest : public testing::Test {
 protected:
  // The host outlives the exercise, whose boxes it holds.
  FakeCanvas canvas;
  FakeHost host;
  TProblem problem;

  Drawn show() {
    problem.display(canvas, host, 20, 20, 293);
    return {canvas.texts(), canvas.penPos()};
  }
  static int yOf(const std::vector<FakeCanvas::Record>& texts, const std::string& text) {
    for (const auto& t : texts)
      if (t.text == text) return t.args[1];
    ADD_FAILURE() << "no text " << text;
    return -1;
  }
};

TEST_F(DisplayTest, TextFormulasQuestionAndBoxesKeepTheirGaps) {
  problem.taskText = "Aufgabe";
  problem.formula1 = "x";
  problem.formula2 = "y";
  problem.questionText = "Frage?";
  problem.setAnswerLabels({"a= ", "b= "});
  const auto drawn = show();

  EXPECT_EQ(yOf(drawn.texts, "Aufgabe"), 20);  // ends at 42
  EXPECT_EQ(yOf(drawn.texts, "x"), 52);        // 10 below, indented by 20
  EXPECT_EQ(yOf(drawn.texts, "y"), 82);        // 10 below the first formula's bottom (72)
  EXPECT_EQ(yOf(drawn.texts, "Frage?"), 122);  // 20 below the last formula
  EXPECT_EQ(yOf(drawn.texts, "a= "), 164);     // 20 below the question
  EXPECT_EQ(yOf(drawn.texts, "b= "), 204);     // 40 further
  for (const auto& t : drawn.texts) {
    const bool formula = t.text == "x" || t.text == "y";
    EXPECT_EQ(t.args[0], formula ? 40 : 20) << t.text;
  }
  ASSERT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(host.boxes[0].x, 20 + 24 + 10);
  EXPECT_EQ(host.boxes[0].y, 164);
  EXPECT_EQ(host.boxes[1].y, 204);
  EXPECT_EQ(problem.answerBoxes, (std::vector<Point>{{54, 164}, {54, 204}}));
  EXPECT_EQ(host.focused, 0);  // the pupil starts in the first box
}

TEST_F(DisplayTest, WithoutFormulasTheQuestionIsThirtyBelowTheText) {
  problem.taskText = "Aufgabe";
  problem.questionText = "Frage?";
  problem.setAnswerLabels({"x = "});
  const auto drawn = show();
  EXPECT_EQ(yOf(drawn.texts, "Frage?"), 42 + 30);
  EXPECT_EQ(yOf(drawn.texts, "x = "), 72 + 22 + 20);
}

TEST_F(DisplayTest, EmptyTaskTextStillTakesALineAndNoQuestionLeavesItsGap) {
  problem.setAnswerLabels({"x = "});
  const auto drawn = show();
  // One empty line (22), the 10 + 20 gaps, then 20 more where the question would start.
  EXPECT_EQ(yOf(drawn.texts, "x = "), 20 + 22 + 30 + 20);
  EXPECT_EQ(drawn.texts.front().fontName, "Arial");
}

TEST_F(DisplayTest, GraphsArePlottedOnlyWithTheFirstFunction) {
  problem.setAnswerLabels({"a= "});
  problem.graph2 = std::make_unique<TExpoFunction>(1, 2, 0, 1, 0);
  show();
  EXPECT_EQ(problem.axes, nullptr);
  EXPECT_TRUE(host.graph.records.empty());

  FakeHost otherHost;
  TProblem withGraph;
  withGraph.setAnswerLabels({"a= "});
  withGraph.graph1 = std::make_unique<TExpoFunction>(1, 2, 0, 1, 0);
  withGraph.display(canvas, otherHost, 20, 20, 293);
  ASSERT_NE(withGraph.axes, nullptr);
  EXPECT_FALSE(otherHost.graph.records.empty());
}

}  // namespace
