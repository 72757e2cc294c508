/*
 * Tests two word problems built on halving: the swing of a pendulum over time and the light power
 * in a glass fibre over distance. Both draw a half-life T, the way it is stated, a span t and one
 * of six questions, so the cases run in parallel and differ in wording and units. Shared opening
 * draws are joined with each case's own by picks and handed to the word problem support. Further
 * cases cover spans and half-lives that must be drawn again, and soak tests run both generators
 * over many exercises.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "exercise/problem.h"
#include "word_problem_test_support.h"

namespace {

using word_problem_test::ExerciseCase;
using word_problem_test::Pick;

// Joins groups of draws into one script, in the order given, because the generator takes them
// strictly one after the other. The draws are copied into the vector, since the braced lists at
// the call do not outlive it. Groups may differ in length, as each question needs its own number
// of draws.
std::vector<Pick> picks(std::initializer_list<std::initializer_list<Pick>> parts) {
  std::vector<Pick> all;
  for (const auto& part : parts) all.insert(all.end(), part);
  return all;
}

// Half-life 20 minutes stated directly, then t = 40 minutes (decades 0..1).
const std::initializer_list<Pick> kPendulum20 = {{18, 98}, {0, 1}, {0, 3}, {38, 98}, {0, 2}};
// Goes with kPendulum20: mantissa draw 18 + 2 = 20 gives the 20 minutes, and {0, 3} picks the
// statement that names the half-life directly. Change one and the other has to follow. The blank
// at the end separates the statement from the question.
const std::string kPendulumHalfLife20 =
    "Ein langes Pendel hat nach 20 Minuten nur noch die halbe maximale Auslenkung. ";

// Half-life 2,5 km stated directly (decade -1 only), then t = 5 km.
const std::initializer_list<Pick> kFibre25 = {{23, 98}, {0, 1}, {0, 3}, {3, 98}, {0, 2}};
// Goes with kFibre25: 23 + 2 = 25 with decade -1 gives 2,5 km, and 3 + 2 = 5 with decade 0 gives
// the span. The span is again two half-lives, so a quarter is left, just as for the pendulum.
const std::string kFibreHalfLife25 =
    "Bei einem Glasfaserkabel ist die Lichtleistung des Signals nach 2,5 km nur noch halb so "
    "groß. ";

// Two fixtures, so that both problems can have cases of the same name without a clash.
class PendulumTest : public testing::TestWithParam<ExerciseCase> {};
class FibreTest : public testing::TestWithParam<ExerciseCase> {};

// For PercentLost the span of 40 minutes is two half-lives of 20, so 1/4 is left and 75% are lost.
// The span is drawn before the question, and so stands in the script even where the question goes
// on to ask for a time and never mentions it.
TEST_P(PendulumTest, DrawsGiveTheExercise) {
  word_problem_test::expectExercise(&TProblem::CreatePendulum, GetParam());
}

// The fibre follows the same order of draws as the pendulum: half-life, kind of statement, span,
// question, and then the question's own numbers.
TEST_P(FibreTest, DrawsGiveTheExercise) {
  word_problem_test::expectExercise(&TProblem::CreateFibre, GetParam());
}

// Turns the case name into the test name. GoogleTest accepts letters, digits and underscores there
// and needs each name to be unique within its suite, so a new case must keep to that.
const auto caseName = [](const auto& info) { return std::string(info.param.name); };

// The first draw after the shared part picks the question. SpanBetweenValues draws 10 before 40,
// yet the text falls from 40 to 10: the larger value becomes the start, and 20·log2(40/10) gives
// 40 minutes. FractionLeft with 1/8 needs three half-lives, so 60 minutes. PercentLostInTenths
// keeps 99,5%, hence -20·log2(0,995). Where a decrease is stated, the new half-life follows from
// it: in DecreaseWithTenths 92,5% are left after 15 minutes, so 0,925² after 30.
INSTANTIATE_TEST_SUITE_P(
    Questions, PendulumTest,
    testing::Values(
        ExerciseCase{
            "PercentLost", picks({kPendulum20, {{0, 6}}}),
            kPendulumHalfLife20 + "Um wie viel Prozent nimmt die Auslenkung in 40 Minuten ab?",
            "p in % ", 75, "75"},
        // Two blanks between statement and question; it ends with a full stop and a blank.
        ExerciseCase{"ValueAfterSpan", picks({kPendulum20, {{1, 6}, {78, 98}, {0, 1}}}),
                     kPendulumHalfLife20 +
                         " Wie groß ist die Auslenkung nach 40 Minuten, wenn sie zu Beginn 80 cm "
                         "betrug. ",
                     "Auslenkung in cm:", 20, "20"},
        ExerciseCase{"SpanBetweenValues",
                     picks({kPendulum20, {{2, 6}, {8, 98}, {0, 1}, {38, 98}, {0, 1}}}),
                     kPendulumHalfLife20 +
                         "Wie lange dauert es, bis die anfangs vorhandenen Auslenkung von 40 cm "
                         "auf 10 cm zurückgegangen ist?",
                     "Zeit in Minuten:", 40, "40"},
        ExerciseCase{"PercentLeft", picks({kPendulum20, {{3, 6}, {23, 98}, {1, 2}}}),
                     kPendulumHalfLife20 +
                         "Nach welcher Zeit ist die Auslenkung auf 25% der ursprüglichen Größe "
                         "zurückgegangen?",
                     "Zeit in Minuten:", 40, "40"},
        ExerciseCase{"FractionLeft", picks({kPendulum20, {{4, 6}, {0, 20}, {6, 19}}}),
                     kPendulumHalfLife20 +
                         "Nach welcher Zeit beträgt die Auslenkung nur noch 1/8 des ursprünglichen "
                         "Werts?",
                     "Zeit in Minuten:", 60, "60"},
        ExerciseCase{"PercentLostInTenths", picks({kPendulum20, {{5, 6}, {3, 98}, {0, 2}}}),
                     kPendulumHalfLife20 + "In welcher Zeit geht die Auslenkung um 0,5% zurück?",
                     "Zeit in Minuten:", -20 * std::log2(0.995L)},
        // 10 % less in 12 minutes: losing 10 % takes 12 minutes. The half-life is still drawn
        // first, then replaced.
        ExerciseCase{
            "DecreaseStatement",
            {{0, 98}, {0, 1}, {1, 3}, {0, 5}, {0, 5}, {18, 98}, {0, 2}, {5, 6}, {8, 98}, {1, 2}},
            "Bei einem langen Pendel ist die maximale Auslenkung nach 12 Minuten 10% "
            "kleiner. In welcher Zeit geht die Auslenkung um 10% zurück?",
            "Zeit in Minuten:",
            12,
            "12"},
        ExerciseCase{"DecreaseStatementLastCandidates",
                     {{0, 98}, {0, 1}, {2, 3}, {4, 5}, {4, 5}, {18, 98}, {0, 2}, {0, 6}},
                     "Bei einem langen Pendel ist die maximale Auslenkung nach 20 Minuten 20% "
                     "kleiner. Um wie viel Prozent nimmt die Auslenkung in 20 Minuten ab?",
                     "p in % ",
                     20,
                     "20"},
        ExerciseCase{"DecreaseWithTenths",
                     {{0, 98}, {0, 1}, {1, 3}, {3, 5}, {1, 5}, {28, 98}, {0, 2}, {0, 6}},
                     "Bei einem langen Pendel ist die maximale Auslenkung nach 15 Minuten 7,5% "
                     "kleiner. Um wie viel Prozent nimmt die Auslenkung in 30 Minuten ab?",
                     "p in % ",
                     100 * (1 - 0.925L * 0.925L)},
        // For T = 20 minutes, 990 lies beyond 5·T and is drawn again; 2 = T/10 is taken.
        ExerciseCase{
            "SpanRedraw",
            {{18, 98}, {0, 1}, {0, 3}, {97, 98}, {1, 2}, {0, 98}, {0, 2}, {0, 6}},
            kPendulumHalfLife20 + "Um wie viel Prozent nimmt die Auslenkung in 2 Minuten ab?",
            "p in % ",
            100 * (1 - std::pow(0.5L, 0.1L))}),
    caseName);

// SpanBetweenValues draws the larger value first here, 80 and then 20, and reads the same way
// round as for the pendulum. In ShortestComputedHalfLife a quarter is left after 1,5 km, which is
// two half-lives of 0,75 km. Five of them reach 3,75 km, so 4 and 20 are refused and 3 km is
// taken: four half-lives, 1/16 left, 93,75% lost. FiveHalfLivesAreTaken shows that the upper limit
// itself is allowed: 1/32 is left, so 96,875% are lost.
INSTANTIATE_TEST_SUITE_P(
    Questions, FibreTest,
    testing::Values(
        ExerciseCase{"PercentLost", picks({kFibre25, {{0, 6}}}),
                     kFibreHalfLife25 + "Um wie viel Prozent hat die Lichtleistung nach 5 km "
                                        "abgenommen?",
                     "p in % ", 75, "75"},
        ExerciseCase{"ValueAfterSpan", picks({kFibre25, {{1, 6}, {78, 98}, {0, 1}}}),
                     kFibreHalfLife25 +
                         " Wie groß ist die Lichtleistung nach 5 km, wenn sie zu Beginn 80 Watt "
                         "betrug. ",
                     "Leistung in Watt:", 20, "20"},
        ExerciseCase{"SpanBetweenValues",
                     picks({kFibre25, {{2, 6}, {78, 98}, {0, 1}, {18, 98}, {0, 1}}}),
                     kFibreHalfLife25 +
                         "Wie lang ist das Kabel, wenn die eingehende Leistung von 80 Watt auf 20 "
                         "Watt zurückgegangen ist?",
                     "Länge in km:", 5, "5"},
        ExerciseCase{"PercentLeft", picks({kFibre25, {{3, 6}, {23, 98}, {1, 2}}}),
                     kFibreHalfLife25 +
                         "Nach welcher Strecke ist die Leistung auf 25% der ursprüglichen "
                         "Leistung zurückgegangen?",
                     "Strecke in km:", 5, "5"},
        ExerciseCase{"FractionLeft", picks({kFibre25, {{4, 6}, {0, 20}, {0, 19}}}),
                     kFibreHalfLife25 +
                         "Nach welcher Strecke beträgt die Leistung nur noch 1/2 des "
                         "ursprünglichen Werts?",
                     "Strecke in km:", 2.5L, "2,5"},
        ExerciseCase{"PercentLost75", picks({kFibre25, {{5, 6}, {73, 98}, {1, 2}}}),
                     kFibreHalfLife25 + "Nach welcher Strecke geht die Leistung um 75% zurück?",
                     "Strecke in km:", 5, "5"},
        // 75 % less in 1,5 km: T = 0,75 km, so t must be 2 or 3 km; 4 and 20 are drawn again.
        ExerciseCase{"ShortestComputedHalfLife",
                     {{0, 98},
                      {0, 1},
                      {2, 3},
                      {3, 5},
                      {4, 5},
                      {2, 98},
                      {0, 2},
                      {0, 98},
                      {1, 2},
                      {1, 98},
                      {0, 2},
                      {0, 6}},
                     "Bei einem Glasfaserkabel ist die Lichtleistung des Signals nach 1,5 km 75% "
                     "kleiner. Um wie viel Prozent hat die Lichtleistung nach 3 km abgenommen?",
                     "p in % ",
                     93.75L,
                     "93,75"},
        // 0,4 km is the shortest drawn half-life that leaves a span: 2 km = 5·T, taken.
        ExerciseCase{"FiveHalfLivesAreTaken",
                     {{2, 98}, {0, 1}, {0, 3}, {0, 98}, {0, 2}, {0, 6}},
                     "Bei einem Glasfaserkabel ist die Lichtleistung des Signals nach 0,4 km nur "
                     "noch halb so groß. Um wie viel Prozent hat die Lichtleistung nach 2 km "
                     "abgenommen?",
                     "p in % ",
                     96.875L,
                     "96,875"}),
    caseName);

// A drawn half-life of 0,2 or 0,3 km leaves no span of 2 to 990 km within [T/10, 5T]: the
// whole exercise is drawn again, from the half-life on, without drawing a span first.
INSTANTIATE_TEST_SUITE_P(
    HalfLifeTooShort, FibreTest,
    testing::Values(ExerciseCase{"PointTwo", picks({{{0, 98}, {0, 1}, {0, 3}}, kFibre25, {{0, 6}}}),
                                 kFibreHalfLife25 + "Um wie viel Prozent hat die Lichtleistung "
                                                    "nach 5 km abgenommen?",
                                 "p in % ", 75, "75"},
                    ExerciseCase{"PointThreeTwice",
                                 picks({{{1, 98}, {0, 1}, {0, 3}, {1, 98}, {0, 1}, {0, 3}},
                                        kFibre25,
                                        {{2, 6}, {78, 98}, {0, 1}, {18, 98}, {0, 1}}}),
                                 kFibreHalfLife25 +
                                     "Wie lang ist das Kabel, wenn die eingehende Leistung von 80 "
                                     "Watt auf 20 Watt zurückgegangen ist?",
                                 "Länge in km:", 5, "5"}),
    caseName);

// The rejection rules depend on how half-life and span combine, so many random combinations are
// run as well as the scripted ones.
TEST(PendulumSoak, EveryAnswerReadsBackFinite) {
  word_problem_test::expectSoundExercises(&TProblem::CreatePendulum, 912, 4000);
}

// For the fibre this also reaches half-lives too short for a span, where the generator has to
// start the exercise over and still come to an end.
TEST(FibreSoak, EveryAnswerReadsBackFinite) {
  word_problem_test::expectSoundExercises(&TProblem::CreateFibre, 1212, 4000);
}

}  // namespace
