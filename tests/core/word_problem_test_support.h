#pragma once

// Helpers for the tests of the word-problem generators: a script that pins both the values
// and the bounds of every draw, the checks that every generated word problem must pass, and a
// table row for "these draws give this exercise".

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "exercise/kinds.h"
#include "exercise/problem.h"
#include "numbers/decimal_text.h"
#include "numbers/random.h"
#include "numbers/real.h"
#include "scripted_random.h"

namespace word_problem_test {

// One scripted draw together with the n it must be asked below; n = 0 marks a real draw.
struct Pick {
  Pick(int value, int below) : draw(value), below(below) {}
  Pick(ScriptedRandom::Draw real) : draw(real), below(0) {}  // NOLINT: R(x) reads best
  ScriptedRandom::Draw draw;
  int below;
};

// A ScriptedRandom that also fails the test when a draw is asked with another range than the
// script expects, so that a script pins the draw order and every range.
class PinnedScript final : public Random {
 public:
  explicit PinnedScript(const std::vector<Pick>& picks) : script_(drawsOf(picks)) {
    for (const Pick& pick : picks) bounds_.push_back(pick.below);
  }
  int below(int n) override {
    expectBound(n);
    return script_.below(n);
  }
  Real real() override {
    expectBound(0);
    return script_.real();
  }

 private:
  static std::vector<ScriptedRandom::Draw> drawsOf(const std::vector<Pick>& picks) {
    std::vector<ScriptedRandom::Draw> draws;
    for (const Pick& pick : picks) draws.push_back(pick.draw);
    return draws;
  }
  void expectBound(int n) {
    if (next_ < bounds_.size()) {
      EXPECT_EQ(n, bounds_[next_]) << "range of draw " << next_ + 1 << " (0 = a real)";
    }
    ++next_;
  }

  ScriptedRandom script_;
  std::vector<int> bounds_;
  std::size_t next_ = 0;
};

// The expected text reads back, as check() reads it, to a value within a relative 1e-12 of
// the value computed another way.
inline void expectValue(const std::string& text, Real value) {
  const auto back = readDecimalText(text);
  ASSERT_TRUE(back.has_value()) << '"' << text << '"';
  EXPECT_NEAR(static_cast<double>(*back), static_cast<double>(value),
              1e-12 * fabs(static_cast<double>(value)))
      << '"' << text << '"';
}

// A word problem is all text and one answer.
inline void expectWordProblemShape(const TProblem& problem) {
  EXPECT_FALSE(problem.taskText.empty());
  EXPECT_TRUE(problem.questionText.empty());
  EXPECT_TRUE(problem.formula1.empty());
  EXPECT_TRUE(problem.formula2.empty());
  EXPECT_EQ(problem.graph1, nullptr);
  EXPECT_EQ(problem.graph2, nullptr);
  EXPECT_EQ(problem.answerCount, 1);
  EXPECT_EQ(problem.answerLabels.size(), 1u);
  EXPECT_EQ(problem.answerValues.size(), 1u);
}

// One exercise as the draws make it. value is the answer computed independently; exactText is
// the expected answer text where it is known exactly, textStart where its first digits are.
struct ExerciseCase {
  const char* name;
  std::vector<Pick> picks;
  std::string taskText;
  std::string label;
  Real value;
  const char* exactText = nullptr;
  const char* textStart = nullptr;
  friend void PrintTo(const ExerciseCase& c, std::ostream* os) { *os << c.name; }
};

inline void expectExercise(Generator create, const ExerciseCase& c) {
  std::unique_ptr<TProblem> problem;
  {
    PinnedScript random(c.picks);
    problem = create(random);
  }
  ASSERT_NE(problem, nullptr);
  expectWordProblemShape(*problem);
  if (problem->answerCount != 1) return;
  EXPECT_EQ(problem->taskText, c.taskText);
  EXPECT_EQ(problem->answerLabels[0], c.label);
  if (c.exactText) {
    EXPECT_EQ(problem->answerValues[0], c.exactText);
  }
  if (c.textStart) {
    EXPECT_EQ(problem->answerValues[0].rfind(c.textStart, 0), 0u) << problem->answerValues[0];
  }
  expectValue(problem->answerValues[0], c.value);
}

// Many exercises from a seeded source: each is complete and its answer reads back finite.
inline void expectSoundExercises(Generator create, std::uint64_t seed, int count) {
  SeededRandom random(seed);
  for (int i = 0; i < count; ++i) {
    const auto problem = create(random);
    ASSERT_NE(problem, nullptr);
    expectWordProblemShape(*problem);
    ASSERT_EQ(problem->answerValues.size(), 1u);
    const auto value = readDecimalText(problem->answerValues[0]);
    ASSERT_TRUE(value.has_value()) << problem->taskText << " -> " << problem->answerValues[0];
    ASSERT_TRUE(isfinite(*value)) << problem->taskText;
  }
}

}  // namespace word_problem_test
