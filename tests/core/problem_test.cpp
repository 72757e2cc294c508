/*
 * Tests how an exercise shows its answer boxes, judges what stands in them and fills in its
 * solution, on a fake host whose boxes the tests write to directly. The fixture displays one
 * exercise with two expected answers before each test, because the boxes exist only after display.
 * The tests that follow change host.boxes and ask the problem for its verdict. The last two build
 * their own exercise, one for an expected zero and one for the lifetime of the boxes.
 */
#include "exercise/problem.h"

#include <gtest/gtest.h>

#include "fake_host.h"

namespace {

// An exercise shown on a fake window, with two expected answers.
class ShownProblem : public testing::Test {
 protected:
  void SetUp() override {
    problem.taskText = "Aufgabe";
    problem.setAnswerLabels({"a= ", "b= "});
    problem.answerValues = {"-0,5", "1,5"};
    problem.display(canvas, host, 20, 20, 293);
    // Fatal, because type() and the tests index boxes 0 and 1 unchecked; a fatal failure in SetUp
    // also keeps the test body from running.
    ASSERT_EQ(host.boxes.size(), 2u);
  }
  void type(std::size_t box, const std::string& text) { host.boxes[box].text = text; }

  FakeCanvas canvas;
  FakeHost host;
  // Declared last, so it is destroyed first: its destructor takes the boxes off the host, which
  // must still exist then.
  TProblem problem;
};

TEST_F(ShownProblem, ChecksEveryBox) {
  using enum AnswerResult;
  type(0, "-1/2");
  type(1, "3/2");
  EXPECT_TRUE(problem.check());
  type(1, "1,4");
  EXPECT_FALSE(problem.check());  // only the second is wrong
  EXPECT_EQ(problem.checkBox(0), Accepted);
  EXPECT_EQ(problem.checkBox(1), Wrong);
  type(0, "");
  type(1, "1,5");
  EXPECT_FALSE(problem.check());  // an empty box is wrong
  EXPECT_EQ(problem.checkBox(0), Unreadable);
  EXPECT_EQ(problem.checkBox(1), Accepted);
  EXPECT_EQ(problem.checkBox(2), Unreadable);  // no such box
  // A decimal point is read like the comma: this meets the expected "-0,5".
  type(0, "-0.5");
  EXPECT_TRUE(problem.check());
}

TEST_F(ShownProblem, CheckingChangesNeitherTextNorColour) {
  type(0, "x");
  problem.check();
  EXPECT_EQ(host.boxes[0].text, "x");
  EXPECT_EQ(host.boxes[0].color, colors::white);
}

TEST_F(ShownProblem, SolutionFillsTheBoxesLimeAndThenChecksTrue) {
  type(0, "7");
  problem.showSolution();
  EXPECT_EQ(host.boxes[0].text, "-0,5");
  EXPECT_EQ(host.boxes[1].text, "1,5");
  EXPECT_EQ(host.boxes[0].color, colors::lime);
  EXPECT_EQ(host.boxes[1].color, colors::lime);
  EXPECT_TRUE(problem.check());
}

TEST(Problem, ExpectedZeroPassesOnlyAnExactZero) {
  FakeCanvas canvas;
  FakeHost host;
  TProblem problem;
  problem.setAnswerLabels({"c= "});
  problem.answerValues = {"0"};
  problem.display(canvas, host, 20, 20, 293);
  for (const char* zero : {"0", "-0", "0,0", "0/7"}) {
    host.boxes[0].text = zero;
    EXPECT_TRUE(problem.check()) << zero;
  }
  host.boxes[0].text = "0,0001";
  EXPECT_FALSE(problem.check());
}

TEST(Problem, SetAnswerLabelsSizesAllArraysAndDestroyRemovesTheBoxes) {
  FakeCanvas canvas;
  FakeHost host;
  {
    // The inner scope ends the problem while the host lives on to count the boxes left.
    TProblem problem;
    problem.setAnswerLabels({"x = ", "y = ", "z = "});
    EXPECT_EQ(problem.answerCount, 3);
    EXPECT_EQ(problem.answerLabels, (std::vector<std::string>{"x = ", "y = ", "z = "}));
    EXPECT_EQ(problem.answerValues, (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(problem.answerEdits.size(), 3u);
    problem.answerValues = {"1", "2", "3"};
    problem.display(canvas, host, 20, 20, 293);
    EXPECT_EQ(host.aliveBoxes(), 3);
  }
  EXPECT_EQ(host.aliveBoxes(), 0);
}

}  // namespace
