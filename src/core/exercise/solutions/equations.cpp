#include <cmath>
#include <cstdlib>
#include <string>

#include "exercise/solutions/family_solutions.h"
#include "exercise/solutions/solution_text.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"

namespace {

std::string powerMarkup(const std::string& base, const std::string& exponent) {
  return base + "^{" + exponent + "}";
}

// A number as a power's base: bracketed when it is a fraction or negative.
std::string asBase(const std::string& markup) {
  return markup.find('~') != std::string::npos || markup.front() == '-' ? "\\(" + markup + "\\)"
                                                                        : markup;
}

// The key step without a calculator: the power written as a product of equal factors, so that
// power = base^exponent can be seen. A negative exponent goes through the reciprocal of the
// base, whose power the number is. Ends in "x = exponent".
void powerSteps(const TNumber& power, const TNumber& base, int exponent, const std::string& lhs,
                std::vector<SolutionStep>& steps) {
  const std::string powerText = numberMarkup(power);
  const std::string baseText = asBase(numberMarkup(base));
  if (exponent == 0) {
    steps.push_back(sentence("Jede Zahl außer 0 hoch 0 ergibt 1:"));
    steps.push_back(formula(powerText + " = " + powerMarkup(baseText, "0")));
  } else if (exponent == 1) {
    steps.push_back(sentence("Die Zahl ist die Basis selbst:"));
    steps.push_back(formula(powerText + " = " + powerMarkup(baseText, "1")));
  } else if (exponent == -1) {
    steps.push_back(sentence("Die Zahl ist der Kehrwert der Basis, also die Basis hoch -1:"));
    steps.push_back(formula(powerText + " = " + powerMarkup(baseText, "-1")));
  } else {
    const bool negative = exponent < 0;
    // Stacked fractions need no brackets side by side; as a power's base they do.
    const std::string factor = negative ? reciprocalMarkup(base) : numberMarkup(base);
    const int n = std::abs(exponent);
    std::string product;
    for (int i = 0; i < n; ++i) product += (i > 0 ? " · " : "") + factor;
    steps.push_back(sentence(negative ? "Schreibe die Zahl als Potenz des Kehrwerts der Basis:"
                                      : "Schreibe die Zahl als Potenz der Basis:"));
    steps.push_back(formula(powerText + " = " + product + " = " +
                            powerMarkup(asBase(factor), decimalText(static_cast<long long>(n)))));
    if (negative) {
      steps.push_back(sentence("Der Kehrwert ist die Basis hoch -1:"));
      steps.push_back(formula(factor + " = " + powerMarkup(baseText, "-1")));
      steps.push_back(formula(powerText + " = " +
                              powerMarkup("\\(" + powerMarkup(baseText, "-1") + "\\)",
                                          decimalText(static_cast<long long>(n))) +
                              " = " + powerMarkup(baseText, decimalText(exponent))));
    }
  }
  steps.push_back(sentence("Gleiche Basis, also gleiche Exponenten:"));
  steps.push_back(formulaResult(lhs, exponent, 0));
}

}  // namespace

WorkedSolution solveEquationExact(const EquationExactFacts& f) {
  WorkedSolution solution;
  powerSteps(f.power, f.base, f.exponent, "x", solution.steps);
  return solution;
}

WorkedSolution solveLogarithm(const LogarithmFacts& f) {
  WorkedSolution solution;
  auto& steps = solution.steps;
  const std::string base = asBase(numberMarkup(f.base));
  steps.push_back(sentence("Gesucht ist der Exponent " + inl("x") + " mit " +
                           inl(powerMarkup(base, "x") + " = " + numberMarkup(f.argument)) + "."));
  powerSteps(f.argument, f.base, f.exponent, "x", steps);
  return solution;
}

WorkedSolution solveEquationCalc(const EquationCalcFacts& f) {
  WorkedSolution solution;
  auto& steps = solution.steps;
  const Real quotient = (f.alone.value - f.constant.value) / f.factor.value;
  const Real x = log(quotient) / log(f.base.value);
  const std::string power = wholeMarkup(f.base) + "^x";

  // (C - D) : A, each part written only where it changes something.
  std::string numerator = numberMarkup(f.alone);
  if (f.constant.value > 0) numerator += " - " + numberMarkup(f.constant);
  if (f.constant.value < 0)
    numerator += " + " + numberMarkup(TNumber::CreateValue(-f.constant.value));
  std::string quotientMarkup = numerator;
  if (f.factor.value != 1) {
    if (f.constant.value != 0) quotientMarkup = "\\(" + numerator + "\\)";
    quotientMarkup += " : " + wholeMarkup(f.factor);
  }

  if (f.factor.value != 1 || f.constant.value != 0) {
    const std::string divide = "teile durch " + inl(numberMarkup(f.factor));
    std::string why;
    if (f.constant.value != 0 && f.factor.value != 1)
      why = "Bringe die Zahl auf die andere Seite und " + divide + ":";
    else if (f.constant.value != 0)
      why = "Bringe die Zahl auf die andere Seite:";
    else
      why = "Teile durch " + inl(numberMarkup(f.factor)) + ":";
    steps.push_back(sentence(why));
    steps.push_back(formulaResult(power + " = " + quotientMarkup, quotient, -1));
  }
  steps.push_back(sentence("Logarithmiere und teile durch den Logarithmus der Basis:"));
  // The exact quotient under the logarithm, so that the result does not depend on rounding.
  const std::string logArgument = isShortExact(quotient) ? numberText(quotient) : quotientMarkup;
  steps.push_back(
      formulaResult("x = " + lnMarkup(logArgument) + " : " + lnMarkup(numberMarkup(f.base)), x, 0));
  return solution;
}
