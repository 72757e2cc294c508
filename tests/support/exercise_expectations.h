#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/problem.h"

// The shape shared by the equation and logarithm exercises: a task text, one formula line,
// no question, no graph and one answer labelled "x = ".
inline void expectOneFormulaOneAnswer(const TProblem& problem, const std::string& taskText,
                                      const std::string& formula) {
  EXPECT_EQ(problem.taskText, taskText);
  EXPECT_EQ(problem.formula1, formula);
  EXPECT_EQ(problem.formula2, "");
  EXPECT_EQ(problem.questionText, "");
  EXPECT_FALSE(problem.graph1);
  EXPECT_FALSE(problem.graph2);
  ASSERT_EQ(problem.answerCount, 1);
  EXPECT_EQ(problem.answerLabels, std::vector<std::string>{"x = "});
  EXPECT_EQ(problem.answerValues.size(), 1u);
}
