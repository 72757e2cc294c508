/*
 * Checks the air pressure exercises of TProblem::CreatePressure in two ways. Scripted draws pick a
 * planet statement, a question and its numbers, and the resulting text and answer are compared
 * with values worked out here from the rate of fall per km. The rates of Titan and Venus are then
 * checked against the figures in their own statements, and a last test runs the generator through
 * a shared helper without fixed expectations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "exercise/problem.h"
#include "word_problem_test_support.h"

namespace {

using word_problem_test::ExerciseCase;

// A fall of 12% per km leaves the factor 0,88 for each km, hence the powers of 0.88L in the cases.
// The statements end in a space because the question is appended to them directly.
const std::string kEarth =
    "Auf der Erde beträgt der Luftdruck in Meereshöhe ca 1013 hPa und fällt je höher man kommt "
    "um 12% je km. ";
// The rate per km follows from the two pressures: 1 - (1/1500)^(1/175), about 0,0409. The cases
// use it as 0.040928673L.
const std::string kTitan =
    "Auf dem Saturnmond Titan beträgt der Luftdruck an der Oberfläche ca 1500 hPa und sinkt "
    "exponentiell bis auf 1 hPa in 175 km Höhe. ";
// Halving in 7,7 km means a rate of 1 - 0,5^(1/7,7), about 0,0861 per km.
const std::string kVenus =
    "Auf der Venus beträgt der Luftdruck an der Oberfläche ca 90000 hPa und ist in 7,7 km Höhe "
    "nur noch halb so groß. ";

class PressureTest : public testing::TestWithParam<ExerciseCase> {};

// In the cases a height draw counts from 2, so 3 means 5 km, and a following 0 turns it into
// tenths: 0 gives 0,2 km. A percentage draw counts from 10, so 79 asks for 89% of 90000 hPa, which
// is 80100 hPa.
TEST_P(PressureTest, DrawsGiveTheExercise) {
  word_problem_test::expectExercise(&TProblem::CreatePressure, GetParam());
}

// Draws: the body, the question, then the question's numbers.
INSTANTIATE_TEST_SUITE_P(
    Questions, PressureTest,
    testing::Values(
        ExerciseCase{"PressureAtHeight",
                     {{0, 3}, {0, 3}, {3, 98}, {1, 2}},
                     kEarth + "Wie groß ist der Druck in 5 km Höhe? ",
                     "Druck in hPa:",
                     1013 * std::pow(0.88L, 5)},
        ExerciseCase{"HeightInTenths",
                     {{0, 3}, {0, 3}, {0, 98}, {0, 2}},
                     kEarth + "Wie groß ist der Druck in 0,2 km Höhe? ",
                     "Druck in hPa:",
                     1013 * std::pow(0.88L, 0.2L)},
        // About 0,00323: still written in fixed form.
        ExerciseCase{"SmallPressureAtGreatHeight",
                     {{0, 3}, {0, 3}, {97, 98}, {1, 2}},
                     kEarth + "Wie groß ist der Druck in 99 km Höhe? ",
                     "Druck in hPa:",
                     1013 * std::pow(0.88L, 99),
                     nullptr,
                     "0,00323"},
        // 50 % of 1013 is 506,5, which goes to the even 506.
        ExerciseCase{"HeightOfRoundedPressure",
                     {{0, 3}, {1, 3}, {40, 80}},
                     kEarth + "In welcher Höhe beträgt der Druck nur noch 506 hPa?",
                     "Höhe in km:",
                     std::log(506 / 1013.0L) / std::log(0.88L)},
        // 1500 hPa fall to 1 hPa in 175 km, so 150 hPa are reached at 175·ln 0,1 / ln(1/1500).
        ExerciseCase{"TitanHeight",
                     {{1, 3}, {1, 3}, {0, 80}},
                     kTitan + "In welcher Höhe beträgt der Druck nur noch 150 hPa?",
                     "Höhe in km:",
                     std::log(0.1L) / std::log(1 - 0.040928673L)},
        ExerciseCase{"VenusHighestShare",
                     {{2, 3}, {1, 3}, {79, 80}},
                     kVenus + "In welcher Höhe beträgt der Druck nur noch 80100 hPa?",
                     "Höhe in km:",
                     std::log(0.89L) / std::log(1 - 0.08608628377L)},
        ExerciseCase{"VenusFraction",
                     {{2, 3}, {2, 3}, {3, 6}},
                     kVenus + "In welcher Höhe beträgt der Druck nur 1/10 des Drucks an der "
                              "Oberfläche?",
                     "Höhe in km:",
                     std::log(0.1L) / std::log(1 - 0.08608628377L)},
        ExerciseCase{"EarthHundredth",
                     {{0, 3}, {2, 3}, {5, 6}},
                     kEarth + "In welcher Höhe beträgt der Druck nur 1/100 des Drucks an der "
                              "Oberfläche?",
                     "Höhe in km:",
                     std::log(0.01L) / std::log(0.88L)},
        ExerciseCase{"TitanFraction",
                     {{1, 3}, {2, 3}, {1, 6}},
                     kTitan + "In welcher Höhe beträgt der Druck nur 3/4 des Drucks an der "
                              "Oberfläche?",
                     "Höhe in km:",
                     std::log(0.75L) / std::log(1 - 0.040928673L)}),
    [](const auto& info) { return std::string(info.param.name); });

// The fixed rates of Titan and Venus tell the stories of their statements.
TEST(Pressure, RatesMatchTheirStatements) {
  // The fixed 2 picks the question about a fraction of the surface pressure, whose answer is a
  // height; share index 3 is 1/10 and 5 is 1/100. A rate rounded to nine decimals, as in the Titan
  // cases, can move that planet's height by about 1,4e-6 km, so its tolerance is wider than the
  // one for Venus.
  const auto heightAt = [](int body, int shareIndex) {
    ScriptedRandom random{body, 2, shareIndex};
    const auto problem = TProblem::CreatePressure(random);
    // An answer that cannot be read becomes 0 km, far from both expected heights, so the
    // comparison fails.
    return static_cast<double>(readDecimalText(problem->answerValues[0]).value_or(0));
  };
  // Venus halves in 7,7 km: a tenth is reached after 7,7·log2(10) km, about 25,58 km.
  EXPECT_NEAR(heightAt(2, 3), 7.7 * std::log2(10.0), 1e-6);
  // Titan falls to 1/1500 in 175 km: one hundredth after 175·ln 100 / ln 1500 km.
  EXPECT_NEAR(heightAt(1, 5), 175 * std::log(100.0) / std::log(1500.0), 1e-5);
}

TEST(PressureSoak, EveryAnswerReadsBackFinite) {
  word_problem_test::expectSoundExercises(&TProblem::CreatePressure, 1013, 4000);
}

}  // namespace
