/*
 * Builds a compound-interest problem that asks for the final amount, the starting amount, the rate
 * or the number of years. One amount, a duration and a rate are drawn, and the growth factor
 * derived from them links the start to the end in all four variants. The facts record the full set
 * of numbers, including the one asked for.
 */
#include <cmath>
#include <string>
#include <vector>

#include "exercise/generators/word_problem.h"
#include "exercise/problem.h"
#include "numbers/real.h"
#include "numbers/tnumber.h"

namespace {

const std::vector<std::string> kRates = {"2", "2,5", "3", "3,5", "4", "5", "7", "10", "12"};
const std::string kAmountLabel = "Betrag in € ";

}  // namespace

std::unique_ptr<TProblem> TProblem::CreateInterest(Random& random) {
  // Drawn first because the size of the amount depends on it: one significant digit from 1000 up
  // when the final amount is given, two digits from 100 to 9900 otherwise.
  const int variant = random.below(4);
  // The amount comes first: the final amount when the start is asked for, else the start.
  const TNumber drawnAmount = variant == 1 ? TNumber::CreateSignificant(random, 1, 3, 5)
                                           : TNumber::CreateSignificant(random, 2, 2, 3);
  const TNumber years = TNumber::CreateRange(random, 4, 30);
  const TNumber rate = TNumber::CreateChoice(random, kRates);
  // For 5% over 10 years this is 1.05^10, about 1.629. Every listed rate is positive, so the
  // factor is above 1.
  const Real growth = pow(1 + rate.value / 100, years.value);
  InterestFacts facts;
  // The variant number is cast straight to the enum, so the order of InterestQuestion has to match
  // the cases below.
  facts.question = static_cast<InterestQuestion>(variant);
  facts.years = years;
  facts.rate = rate;
  facts.growth = growth;
  auto withFacts = [&facts](std::unique_ptr<TProblem> problem) {
    problem->facts = {10, facts};
    return problem;
  };

  switch (variant) {
    case 0: {
      const TNumber& start = drawnAmount;
      facts.start = start;
      facts.end = TNumber::CreateValue(start.value * growth);
      return withFacts(singleAnswerProblem("Ein Geldbetrag von " + start.toText() +
                                               "€ wurde  mit " + rate.toText() + "% für " +
                                               years.toText() +
                                               " Jahre angelegt? Welcher Betrag ergibt sich mit "
                                               "Zinseszinsen am Ende der Laufzeit?",
                                           kAmountLabel, start.value * growth));
    }
    case 1: {
      const TNumber& end = drawnAmount;
      // Working backwards, 10000 € at a growth of 1.629 needs about 6139 € at the start.
      const TNumber start = TNumber::CreateValue(end.value / growth);
      facts.start = start;
      facts.end = end;
      return withFacts(singleAnswerProblem(
          "Ein Geldbetrag soll mit " + rate.toText() + "% für " + years.toText() +
              " Jahre angelegt werden, so dass mit Zinseszinsen am Ende "
              "der Laufzeit " +
              end.toText() + "€ erreicht werden. Wie viel muss man anlegen?",
          kAmountLabel, start.value));
    }
    default: {
      const TNumber& start = drawnAmount;
      // Variants 2 and 3 both show the final amount, so it is rounded to whole euros and the text
      // says "rund": 1000 € at 5% over 10 years reads 1629 €.
      const TNumber end = TNumber::CreateValue(nearbyint(start.value * growth));
      facts.start = start;
      facts.end = end;
      // The answer is the drawn rate or duration, not one recomputed from the rounded amount.
      if (variant == 2)
        return withFacts(singleAnswerProblem(
            "Ein Geldbetrag von " + start.toText() + "€ wurde für " + years.toText() +
                " Jahre angelegt, so dass mit Zinseszinsen am Ende der "
                "Laufzeit rund " +
                end.toText() + "€ erreicht werden? Welcher Zinssatz wurde gezahlt?",
            "p in %", rate.value));
      return withFacts(singleAnswerProblem("Wie viele Jahre dauert es, bis ein Geldbetrag von " +
                                               start.toText() + "€ bei einem Zinssatz von " +
                                               rate.toText() + "% auf rund " + end.toText() +
                                               "€ mit Zinseszinsen anwächst?",
                                           "Anzahl der Jahre", years.value));
    }
  }
}
