#include <cmath>
#include <string>

#include "exercise/solutions/family_solutions.h"
#include "exercise/solutions/solution_text.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"

namespace {

std::string powerMarkup(const TNumber& base, const std::string& exponent) {
  return wholeMarkup(base) + "^{" + exponent + "}";
}

}  // namespace

WorkedSolution solveEquationExact(const EquationExactFacts& f) {
  WorkedSolution solution;
  auto& steps = solution.steps;
  steps.push_back(
      sentence("Schreibe die linke Seite als Potenz der Basis " + numberInText(f.base) + ":"));
  steps.push_back(
      formula(numberMarkup(f.power) + " = " + powerMarkup(f.base, decimalText(f.exponent))));
  steps.push_back(sentence("Gleiche Basis, also gleiche Exponenten:"));
  steps.push_back(formulaResult("x", f.exponent, 0));
  return solution;
}

WorkedSolution solveLogarithm(const LogarithmFacts& f) {
  WorkedSolution solution;
  auto& steps = solution.steps;
  steps.push_back(sentence("Gesucht ist der Exponent, mit dem die Basis " + numberInText(f.base) +
                           " das Argument ergibt:"));
  steps.push_back(formula(powerMarkup(f.base, "x") + " = " + numberMarkup(f.argument)));
  steps.push_back(
      formula(numberMarkup(f.argument) + " = " + powerMarkup(f.base, decimalText(f.exponent))));
  steps.push_back(formulaResult("x", f.exponent, 0));
  return solution;
}

WorkedSolution solveEquationCalc(const EquationCalcFacts& f) {
  WorkedSolution solution;
  auto& steps = solution.steps;
  const Real quotient = (f.alone.value - f.constant.value) / f.factor.value;
  const Real x = log(quotient) / log(f.base.value);
  const std::string power = wholeMarkup(f.base) + "^x";

  // (C - D) / A, each part written only where it changes something.
  std::string numerator = numberMarkup(f.alone);
  if (f.constant.value > 0) numerator += " - " + numberMarkup(f.constant);
  if (f.constant.value < 0) numerator += " + " + decimalText(-f.constant.value);
  std::string quotientMarkup = numerator;
  if (f.factor.value != 1) quotientMarkup = fractionMarkup(numerator, numberMarkup(f.factor));

  if (f.factor.value != 1 || f.constant.value != 0) {
    steps.push_back(
        sentence(f.constant.value != 0 && f.factor.value != 1
                     ? "Bringe die Zahl auf die andere Seite und teile durch den "
                       "Faktor vor der Potenz:"
                     : (f.constant.value != 0 ? "Bringe die Zahl auf die andere Seite:"
                                              : "Teile durch den Faktor vor der Potenz:")));
    steps.push_back(formulaResult(power + " = " + quotientMarkup, quotient, -1));
  }
  steps.push_back(sentence("Logarithmiere und teile durch den Logarithmus der Basis:"));
  // The exact quotient under the logarithm, so that the result does not depend on rounding.
  const std::string logArgument = isShortExact(quotient) ? numberText(quotient) : quotientMarkup;
  steps.push_back(formulaResult("x = " + fractionMarkup("ln\\(" + logArgument + "\\)",
                                                        "ln\\(" + numberMarkup(f.base) + "\\)"),
                                x, 0));
  return solution;
}
