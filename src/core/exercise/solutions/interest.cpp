/*
 * Solves compound interest, K = K_0 · (1 + p : 100)^n, for whichever of the four quantities is
 * asked. Each case gives a sentence, the general formula and then the formula with the exercise's
 * numbers. Working back from a rounded end amount slightly misses the stored rate or years, so
 * those two cases then show the computed value first and give the stored one as the result.
 */
#include <cmath>
#include <string>

#include "exercise/solutions/family_solutions.h"
#include "exercise/solutions/solution_text.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"

WorkedSolution solveInterest(const InterestFacts& f) {
  WorkedSolution solution;
  auto& steps = solution.steps;
  // A rate of 5 gives 1.05. A rate of 0 gives 1, whose logarithm 0 cannot serve as the divisor in
  // the Years case.
  const Real factor = 1 + f.rate.value / 100;
  const std::string n = decimalText(f.years.value);
  const std::string q = decimalText(factor);
  const std::string start = decimalText(f.start.value);
  const std::string end = decimalText(f.end.value);
  switch (f.question) {
    case InterestQuestion::FinalAmount:
      steps.push_back(sentence("Jedes Jahr wächst der Betrag um den Faktor " +
                               inl("1 + p : 100 = " + q) + ":"));
      steps.push_back(formula("K = K_0 · \\(1 + p : 100\\)^n"));
      steps.push_back(formulaCents("K = " + start + " · " + q + "^{" + n + "}",
                                   f.start.value * pow(factor, f.years.value), 0));
      break;
    case InterestQuestion::StartAmount:
      steps.push_back(sentence("Der Endbetrag geteilt durch den Faktor der " + n + " Jahre:"));
      steps.push_back(formula("K_0 = K : \\(1 + p : 100\\)^n"));
      steps.push_back(formulaCents("K_0 = " + end + " : " + q + "^{" + n + "}",
                                   f.end.value / pow(factor, f.years.value), 0));
      break;
    case InterestQuestion::Rate: {
      steps.push_back(sentence("Der Faktor eines Jahres ist die " + n + ". Wurzel aus " +
                               inl("K : K_0") + ":"));
      steps.push_back(formula("p = 100 · \\(\\(K : K_0\\)^{1 : n} - 1\\)"));
      // The n-th root is a power with 1 : n, so the years must not be 0. From 1000 to 1102.50 in 2
      // years this is 100 · (1.05 - 1) = 5.
      const Real p = 100 * (pow(f.end.value / f.start.value, 1 / f.years.value) - 1);
      const std::string work =
          "p = 100 · \\(\\(" + end + " : " + start + "\\)^{1 : " + n + "} - 1\\)";
      // An end amount rounded to 1157.63, from 1000 over 3 years, gives about 5.00015; that fails
      // the 1e-12 test and takes the longer way.
      if (isShortExact(p) && fabs(p - f.rate.value) < 1e-12L) {
        steps.push_back(formulaResult(work, f.rate.value, 0));
      } else {
        // The end amount was rounded to the cent or the euro; the rate asked for is the round
        // one near it.
        steps.push_back(formula(work + equalsRounded(p)));
        steps.push_back(sentence("Der Endbetrag war gerundet, der Zinssatz ist also:"));
        steps.push_back(formulaResult("p", f.rate.value, 0));
      }
      break;
    }
    case InterestQuestion::Years: {
      steps.push_back(sentence("Gesucht ist " + inl("n") + " mit " +
                               inl(start + " · " + q + "^n = " + end) +
                               "; auflösen mit dem Logarithmus:"));
      steps.push_back(formula("n = " + lnMarkup("K : K_0") + " : " + lnMarkup("1 + p : 100")));
      // The quotient is the same for every base of logarithm. 1157.63 from 1000 at 5 % gives about
      // 3.00009, so the result is then taken from the stored 3 years.
      const Real years = log(f.end.value / f.start.value) / log(factor);
      const std::string work = "n = " + lnMarkup(end + " : " + start) + " : " + lnMarkup(q);
      if (isShortExact(years) && fabs(years - f.years.value) < 1e-12L) {
        steps.push_back(formulaResult(work, f.years.value, 0));
      } else {
        steps.push_back(formula(work + equalsRounded(years)));
        steps.push_back(sentence("Der Endbetrag war gerundet, es sind also ganze Jahre:"));
        steps.push_back(formulaResult("n", f.years.value, 0));
      }
      break;
    }
  }
  return solution;
}
