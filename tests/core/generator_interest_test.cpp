/*
 * Tests the compound interest exercises: final amount, amount to invest, rate and number of years.
 * Each case scripts the draws and states the full text, the answer label and the expected number,
 * and the comparison is left to the shared word problem support. The numbers follow K·(1 +
 * p/100)^n, solved for the quantity asked. A soak test then runs the same generator over many
 * exercises.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "exercise/problem.h"
#include "word_problem_test_support.h"

namespace {

using word_problem_test::ExerciseCase;

// Gives each ExerciseCase a test of its own, named after the case.
class InterestTest : public testing::TestWithParam<ExerciseCase> {};

// Traced for FinalAmountIsNotRoundedToCents: question 0, mantissa 3 + 2 = 5 with decade 0 for
// 500€, years 6 + 4 = 10, and rate position 2 for 3%. The result 500·1,03^10 = 671,958... keeps
// its further digits. Asked for the rate instead, the same amount, years and rate show 672€ in the
// text, yet the answer is the drawn 3 and not a rate worked back from the rounded amount.
TEST_P(InterestTest, DrawsGiveTheExercise) {
  // The generator is passed as a function pointer, so the support code can serve other word
  // problems in the same way.
  word_problem_test::expectExercise(&TProblem::CreateInterest, GetParam());
}

// Draws: the question, the amount (mantissa, decade), the years (below 27), the rate (below 9).
INSTANTIATE_TEST_SUITE_P(
    Questions, InterestTest,
    testing::Values(
        ExerciseCase{"FinalAmountIsNotRoundedToCents",
                     {{0, 4}, {3, 98}, {0, 2}, {6, 27}, {2, 9}},
                     "Ein Geldbetrag von 500€ wurde  mit 3% für 10 Jahre angelegt? Welcher Betrag "
                     "ergibt sich mit Zinseszinsen am Ende der Laufzeit?",
                     "Betrag in € ",
                     500 * std::pow(1.03L, 10),
                     nullptr,
                     "671,958189"},
        // The final amount is a one-digit draw with decades 3..5.
        ExerciseCase{"AmountToInvest",
                     {{1, 4}, {7, 8}, {0, 3}, {16, 27}, {5, 9}},
                     "Ein Geldbetrag soll mit 5% für 20 Jahre angelegt werden, so dass mit "
                     "Zinseszinsen am Ende der Laufzeit 9000€ erreicht werden. Wie viel muss man "
                     "anlegen?",
                     "Betrag in € ",
                     9000 / std::pow(1.05L, 20)},
        ExerciseCase{"AmountToInvestLargest",
                     {{1, 4}, {7, 8}, {2, 3}, {26, 27}, {8, 9}},
                     "Ein Geldbetrag soll mit 12% für 30 Jahre angelegt werden, so dass mit "
                     "Zinseszinsen am Ende der Laufzeit 900000€ erreicht werden. Wie viel muss "
                     "man anlegen?",
                     "Betrag in € ",
                     900000 / std::pow(1.12L, 30)},
        ExerciseCase{"RateIsTheDrawnRate",
                     {{2, 4}, {3, 98}, {0, 2}, {6, 27}, {2, 9}},
                     "Ein Geldbetrag von 500€ wurde für 10 Jahre angelegt, so dass mit "
                     "Zinseszinsen am Ende der Laufzeit rund 672€ erreicht werden? Welcher "
                     "Zinssatz wurde gezahlt?",
                     "p in %",
                     3,
                     "3"},
        ExerciseCase{"RateWithComma",
                     {{2, 4}, {97, 98}, {1, 2}, {26, 27}, {1, 9}},
                     "Ein Geldbetrag von 99000€ wurde für 30 Jahre angelegt, so dass mit "
                     "Zinseszinsen am Ende der Laufzeit rund 207659€ erreicht werden? Welcher "
                     "Zinssatz wurde gezahlt?",
                     "p in %",
                     2.5L,
                     "2,5"},
        // 200·1,02^4 = 216,49 shows as 216; the answer stays the drawn 4 years.
        ExerciseCase{"YearsAreTheDrawnYears",
                     {{3, 4}, {0, 98}, {0, 2}, {0, 27}, {0, 9}},
                     "Wie viele Jahre dauert es, bis ein Geldbetrag von 200€ bei einem Zinssatz "
                     "von 2% auf rund 216€ mit Zinseszinsen anwächst?",
                     "Anzahl der Jahre",
                     4,
                     "4"}),
    [](const auto& info) { return std::string(info.param.name); });

// Complements the table: the cases above pin single texts and numbers, this one covers
// combinations of draws that nobody wrote down.
TEST(InterestSoak, EveryAnswerReadsBackFinite) {
  word_problem_test::expectSoundExercises(&TProblem::CreateInterest, 1010, 4000);
}

}  // namespace
