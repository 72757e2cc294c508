/*
 * Checks radioactive decay exercises against scripted random draws: each case lists the draws in
 * the order the generator asks for them, with the question, label and answer they must lead to.
 * The half-life comes first, then the time, repeated until it is in range, then the kind of
 * question and that question's own numbers. A draw added, dropped or moved in the generator shifts
 * the meaning of those after it, so the scripts have to change along with it. A final test runs
 * without a script.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "exercise/problem.h"
#include "word_problem_test_support.h"

namespace {

using word_problem_test::ExerciseCase;
using word_problem_test::Pick;

// Must name the same half-life that halfLife30 scripts. The trailing blank separates it from the
// question, and the cases wrap it in std::string because two character pointers cannot be added.
const char* const kHalfLife30 = "Ein radioaktiver Stoff hat eine Halbwertszeit von 30 Tagen. ";

// T = 30 days, then t = 60 days, which lies within [3, 150] at the first draw.
std::vector<Pick> halfLife30(std::initializer_list<Pick> rest) {
  // Each pair is the number drawn and the bound it stays below. A quantity takes two pairs,
  // mantissa less 2 and then decade: 28 + 2 = 30 and 58 + 2 = 60, both times 10^0. The time is
  // drawn before the kind of question, so it is scripted even where the text never mentions it.
  std::vector<Pick> picks = {{28, 98}, {0, 3}, {58, 98}, {0, 3}};
  // The caller's picks start with the kind of question, so they have to follow the four above.
  picks.insert(picks.end(), rest);
  return picks;
}

class DecayTest : public testing::TestWithParam<ExerciseCase> {};

TEST_P(DecayTest, DrawsGiveTheExercise) {
  word_problem_test::expectExercise(&TProblem::CreateDecay, GetParam());
}

// The first pair after the time selects the question: 0 percentage lost, 1 atoms left, 2 time
// between two amounts, 3 time to a percentage, 4 time to a fraction. Percentages start one decade
// lower than amounts, so {5, 98}, {0, 2} means 7 · 10^-1 = 0,7. Fractions add 1 to the numerator
// draw and 2 to the denominator draw: {5, 20}, {6, 19} is 6/8, shown as 3/4. Cases with an endless
// decimal as answer give only the number, no closing text.
INSTANTIATE_TEST_SUITE_P(
    Questions, DecayTest,
    testing::Values(
        ExerciseCase{"PercentLost",
                     {{45, 98}, {0, 3}, {92, 98}, {0, 3}, {0, 5}},
                     "Ein radioaktiver Stoff hat eine Halbwertszeit von 47 Tagen. Um wie viel "
                     "Prozent nimmt die Menge in 94 Tagen ab?",
                     "p in % ",
                     75,
                     "75"},
        ExerciseCase{"AtomsLeft", halfLife30({{1, 5}, {78, 98}, {0, 3}}),
                     std::string(kHalfLife30) +
                         "Wie viel ist von 80 Millionen Atomen dieses Stoffes in 60 Tagen noch "
                         "übrig?",
                     "Anzahl in Millionen:", 20, "20"},
        // The smaller amount drawn first is swapped behind the larger one.
        ExerciseCase{"TimeBetweenAmounts", halfLife30({{2, 5}, {18, 98}, {0, 3}, {78, 98}, {0, 3}}),
                     std::string(kHalfLife30) +
                         "Nach welcher Zeit bleiben von den anfangs vorhandenen 80 Millionen "
                         "Atomen dieses Stoffes noch 20 Millionen übrig?",
                     "Zeit in Tagen:", 60, "60"},
        ExerciseCase{"EqualAmountsTakeNoTime",
                     halfLife30({{2, 5}, {48, 98}, {0, 3}, {48, 98}, {0, 3}}),
                     std::string(kHalfLife30) +
                         "Nach welcher Zeit bleiben von den anfangs vorhandenen 50 Millionen "
                         "Atomen dieses Stoffes noch 50 Millionen übrig?",
                     "Zeit in Tagen:", 0, "0"},
        ExerciseCase{"PercentLeftInTenths", halfLife30({{3, 5}, {5, 98}, {0, 2}}),
                     std::string(kHalfLife30) +
                         "Nach welcher Zeit sind nur noch 0,7% der ursprüglichen Menge "
                         "vorhanden?",
                     "Zeit in Tagen:", 30 * std::log2(1 / 0.007L)},
        ExerciseCase{"PercentLeft", halfLife30({{3, 5}, {23, 98}, {1, 2}}),
                     std::string(kHalfLife30) +
                         "Nach welcher Zeit sind nur noch 25% der ursprüglichen Menge vorhanden?",
                     "Zeit in Tagen:", 60, "60"},
        ExerciseCase{"FractionLeft", halfLife30({{4, 5}, {0, 20}, {1, 19}}),
                     std::string(kHalfLife30) +
                         "Nach welcher Zeit sind nur noch 1/3 der ursprüglichen Menge "
                         "vorhanden?",
                     "Zeit in Tagen:", 30 * std::log(3.0L) / std::log(2.0L)},
        ExerciseCase{"FractionIsReduced", halfLife30({{4, 5}, {5, 20}, {6, 19}}),
                     std::string(kHalfLife30) +
                         "Nach welcher Zeit sind nur noch 3/4 der ursprüglichen Menge "
                         "vorhanden?",
                     "Zeit in Tagen:", 30 * std::log2(4 / 3.0L)},
        // 4/2 is whole and drawn again at once; 3/2 is improper and drawn again by the
        // exercise; 1/4 stays.
        ExerciseCase{"ImproperFractionIsDrawnAgain",
                     halfLife30({{4, 5}, {3, 20}, {0, 19}, {2, 20}, {0, 19}, {0, 20}, {2, 19}}),
                     std::string(kHalfLife30) +
                         "Nach welcher Zeit sind nur noch 1/4 der ursprüglichen Menge "
                         "vorhanden?",
                     "Zeit in Tagen:", 60, "60"}),
    [](const auto& info) { return std::string(info.param.name); });

// The time is drawn with decades 0..2 first and with 0..3 at every redraw, and only a time
// within [T/10, 5T], bounds included, is taken.
INSTANTIATE_TEST_SUITE_P(
    TimeRedraw, DecayTest,
    testing::Values(
        // 2 < 4,7 and 2000 > 235 are drawn again; 94 is taken.
        ExerciseCase{"TooShortAndTooLong",
                     {{45, 98}, {0, 3}, {0, 98}, {0, 3}, {0, 98}, {3, 4}, {92, 98}, {0, 4}, {0, 5}},
                     "Ein radioaktiver Stoff hat eine Halbwertszeit von 47 Tagen. Um wie viel "
                     "Prozent nimmt die Menge in 94 Tagen ab?",
                     "p in % ",
                     75,
                     "75"},
        ExerciseCase{"RedrawReachesThousands",
                     {{97, 98}, {2, 3}, {0, 98}, {0, 3}, {0, 98}, {3, 4}, {0, 5}},
                     "Ein radioaktiver Stoff hat eine Halbwertszeit von 9900 Tagen. Um wie viel "
                     "Prozent nimmt die Menge in 2000 Tagen ab?",
                     "p in % ",
                     100 * (1 - std::pow(0.5L, 2000 / 9900.0L))},
        ExerciseCase{"TenthOfHalfLifeIsTaken",
                     {{18, 98}, {0, 3}, {0, 98}, {0, 3}, {0, 5}},
                     "Ein radioaktiver Stoff hat eine Halbwertszeit von 20 Tagen. Um wie viel "
                     "Prozent nimmt die Menge in 2 Tagen ab?",
                     "p in % ",
                     100 * (1 - std::pow(2.0L, -0.1L))},
        ExerciseCase{"FiveHalfLivesAreTaken",
                     {{18, 98}, {0, 3}, {8, 98}, {1, 3}, {0, 5}},
                     "Ein radioaktiver Stoff hat eine Halbwertszeit von 20 Tagen. Um wie viel "
                     "Prozent nimmt die Menge in 100 Tagen ab?",
                     "p in % ",
                     96.875L,
                     "96,875"}),
    [](const auto& info) { return std::string(info.param.name); });

// The tables pin exact wording for chosen draws; this test passes no picks and no expected text,
// so it covers general soundness only.
TEST(DecaySoak, EveryAnswerReadsBackFinite) {
  word_problem_test::expectSoundExercises(&TProblem::CreateDecay, 9001, 4000);
}

}  // namespace
