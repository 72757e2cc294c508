#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "exercise/problem.h"
#include "word_problem_test_support.h"

namespace {

using word_problem_test::ExerciseCase;

std::string statement(const char* start, const char* surroundings) {
  return std::string("Eine Flüssigkeit mit einer Temperatur  von ") + start +
         " °C kommt in eine Umgebung mit einer Temperatur von " + surroundings + " °C. ";
}

class CoolingTest : public testing::TestWithParam<ExerciseCase> {};

TEST_P(CoolingTest, DrawsGiveTheExercise) {
  word_problem_test::expectExercise(&TProblem::CreateCooling, GetParam());
}

const auto caseName = [](const auto& info) { return std::string(info.param.name); };

// Draws: T0 (below 5), Tu (below 6, again while equal to T0), H (below 5), the statement
// (below 2) with q (below 5) for a decrease, the question (below 2), then t or a real r.
INSTANTIATE_TEST_SUITE_P(
    Questions, CoolingTest,
    testing::Values(
        ExerciseCase{"WarmingAfterTime",
                     {{2, 5}, {5, 6}, {1, 5}, {0, 2}, {0, 2}, {18, 98}, {0, 1}},
                     statement("20", "80") +
                         "Dabei halbiert sich die Temperaturdifferenz zur Umgebung in 10 "
                         "Minuten. Welche Temperatur wird nach 20 Minuten erreicht?",
                     "Temperatur in °C:",
                     65,
                     "65"},
        // 20 % less difference every 10 minutes: after 30 minutes 70 − 0,8³·55 = 41,84.
        ExerciseCase{"DecreaseStatement",
                     {{0, 5}, {4, 6}, {1, 5}, {1, 2}, {3, 5}, {0, 2}, {28, 98}, {0, 1}},
                     statement("15", "70") +
                         "Dabei verringert sich die Temperaturdifferenz zur Umgebung in 10 "
                         "Minuten um 20%. Welche Temperatur wird nach 30 Minuten erreicht?",
                     "Temperatur in °C:",
                     41.84L,
                     nullptr,
                     "41,84"},
        ExerciseCase{"TimeUntilTemperature",
                     {{3, 5}, {4, 6}, {3, 5}, {0, 2}, {1, 2}, R(0.5L)},
                     statement("30", "70") +
                         "Dabei halbiert sich die Temperaturdifferenz zur Umgebung in 20 "
                         "Minuten. Nach wie viel Minuten wird eine Temperatur von 50°C erreicht?",
                     "Zeit in Minuten:",
                     20,
                     "20"},
        // Halfway from 20 to 5 °C is 12,5, which goes to the even 12; the difference falls to
        // 40 % every 15 minutes.
        ExerciseCase{"CoolingTargetRoundsHalfToEven",
                     {{2, 5}, {1, 6}, {2, 5}, {1, 2}, {4, 5}, {1, 2}, R(0.5L)},
                     statement("20", "5") +
                         "Dabei verringert sich die Temperaturdifferenz zur Umgebung in 15 "
                         "Minuten um 60%. Nach wie viel Minuten wird eine Temperatur von 12°C "
                         "erreicht?",
                     "Zeit in Minuten:",
                     15 * std::log(7 / 15.0L) / std::log(0.4L)},
        // The target rounds to the start temperature: no time at all.
        ExerciseCase{"TargetIsTheStart",
                     {{4, 5}, {1, 6}, {0, 5}, {0, 2}, {1, 2}, R(0)},
                     statement("10", "5") +
                         "Dabei halbiert sich die Temperaturdifferenz zur Umgebung in 5 Minuten. "
                         "Nach wie viel Minuten wird eine Temperatur von 10°C erreicht?",
                     "Zeit in Minuten:",
                     0,
                     "0"}),
    caseName);

// Tu is drawn again from a list with 0 in the place of 15; t is drawn first with decade 0
// only, again with decades 0..1.
INSTANTIATE_TEST_SUITE_P(
    Redraws, CoolingTest,
    testing::Values(
        ExerciseCase{"SurroundingsEqualToStartBecomeZero",
                     {{0, 5}, {0, 6}, {0, 6}, {0, 5}, {0, 2}, {0, 2}, {3, 98}, {0, 1}},
                     statement("15", "0") +
                         "Dabei halbiert sich die Temperaturdifferenz zur Umgebung in 5 Minuten. "
                         "Welche Temperatur wird nach 5 Minuten erreicht?",
                     "Temperatur in °C:",
                     7.5L,
                     "7,5"},
        ExerciseCase{"SurroundingsDrawnTwice",
                     {{1, 5}, {1, 6}, {1, 6}, {3, 6}, {4, 5}, {0, 2}, {0, 2}, {58, 98}, {0, 1}},
                     statement("5", "36") +
                         "Dabei halbiert sich die Temperaturdifferenz zur Umgebung in 60 "
                         "Minuten. Welche Temperatur wird nach 60 Minuten erreicht?",
                     "Temperatur in °C:",
                     20.5L,
                     "20,5"},
        // H = 60·ln 0,5 / ln 0,95 ≈ 810,8: 2 minutes are drawn again, 500 are taken.
        ExerciseCase{
            "LongestHalfLifeNeedsTheWideRedraw",
            {{1, 5}, {5, 6}, {4, 5}, {1, 2}, {0, 5}, {0, 2}, {0, 98}, {0, 1}, {48, 98}, {1, 2}},
            statement("5", "80") +
                "Dabei verringert sich die Temperaturdifferenz zur Umgebung in 60 "
                "Minuten um 5%. Welche Temperatur wird nach 500 Minuten erreicht?",
            "Temperatur in °C:",
            80 - 75 * std::pow(0.95L, 500 / 60.0L)},
        // 10 °C into 5 °C with 0,9·r + 0,05 = 0,941: the target rounds to 5 °C, which is
        // reached only after endless time, so the whole exercise is drawn again.
        ExerciseCase{"TargetAtSurroundingsIsDrawnAgain",
                     {{4, 5},
                      {1, 6},
                      {0, 5},
                      {0, 2},
                      {1, 2},
                      R(0.99L),
                      {3, 5},
                      {4, 6},
                      {3, 5},
                      {0, 2},
                      {1, 2},
                      R(0.5L)},
                     statement("30", "70") +
                         "Dabei halbiert sich die Temperaturdifferenz zur Umgebung in 20 "
                         "Minuten. Nach wie viel Minuten wird eine Temperatur von 50°C erreicht?",
                     "Zeit in Minuten:",
                     20,
                     "20"}),
    caseName);

TEST(CoolingSoak, EveryAnswerReadsBackFinite) {
  word_problem_test::expectSoundExercises(&TProblem::CreateCooling, 1313, 4000);
}

}  // namespace
