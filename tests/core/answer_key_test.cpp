/*
 * Checks that answerKeyLines pairs each label with its stored answer text and shortens the value
 * for reading: 1,4142135623731 becomes 1,414, the whole digits of 36603 all stay, and 8E-6 is
 * written out without an exponent.
 */
#include "worksheet/answer_key.h"

#include <gtest/gtest.h>

namespace {

TEST(AnswerKey, EachLabelWithItsValueRoundedForPeople) {
  struct Case {
    std::vector<std::string> labels;
    std::vector<std::string> values;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{"x = ", "y = "}, {"-0,684535123214271", "1,4142135623731"}, {"x = -0,6845", "y = 1,414"}},
      {{"a= "}, {"934,376123"}, {"a= 934,4"}},
      {{"t = "}, {"36603"}, {"t = 36603"}},
      {{"b = "}, {"0,5"}, {"b = 0,5"}},
      {{"k = "}, {"8E-6"}, {"k = 0,000008"}},
      {{"Jahre:"}, {"12,000001"}, {"Jahre: 12"}},  // a label without its blank gets one
      {{"x = "}, {"0"}, {"x = 0"}},
  };
  for (const Case& c : cases) {
    TProblem problem;
    problem.setAnswerLabels(c.labels);
    problem.answerValues = c.values;
    // On a failure front() names the case, so each case needs at least one value.
    EXPECT_EQ(answerKeyLines(problem), c.lines) << c.values.front();
  }
}

}  // namespace
