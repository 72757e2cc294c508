#include <cmath>
#include <string>

#include "exercise/solutions/family_solutions.h"
#include "exercise/solutions/solution_text.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"

WorkedSolution solvePressure(const PressureFacts& f) {
  WorkedSolution solution;
  auto& steps = solution.steps;
  // The share left per km, exactly as the exercise computes with it.
  const Real factor = 1 - f.decreasePerKm.value / 100;
  const std::string q = decimalText(factor);
  switch (f.body) {
    case 0:
      steps.push_back(sentence("Je km bleiben " + decimalText(100 - f.decreasePerKm.value) +
                               " % des Drucks übrig:"));
      steps.push_back(formula("q = 1 - " + decimalText(f.decreasePerKm.value) + "~100 = " + q));
      break;
    case 1:
      steps.push_back(sentence("In 175 km sinkt der Druck auf 1/1500; je km bleibt der Anteil:"));
      steps.push_back(formula("q = \\(1~1500\\)^{1/175} ≈ " + q));
      break;
    default:
      steps.push_back(sentence("In 7,7 km halbiert sich der Druck; je km bleibt der Anteil:"));
      steps.push_back(formula("q = \\(1~2\\)^{1/7,7} ≈ " + q));
      break;
  }
  const std::string p0 = decimalText(f.surfacePressure.value);
  const std::string logQ = "ln\\(" + q + "\\)";
  switch (f.question) {
    case PressureQuestion::PressureAt:
      steps.push_back(sentence("In der Höhe h ist der Druck p = p_0 · q^h:"));
      steps.push_back(
          formulaResult("p = " + p0 + " · " + q + "^{" + decimalText(f.height.value) + "}",
                        f.surfacePressure.value * pow(factor, f.height.value), 0));
      break;
    case PressureQuestion::HeightForPressure:
      steps.push_back(sentence("Gesucht ist h mit " + p0 + " · q^h = " +
                               decimalText(f.target.value) + "; auflösen mit dem Logarithmus:"));
      steps.push_back(formula("h = " + fractionMarkup("ln\\(p~p_0\\)", "ln\\(q\\)")));
      steps.push_back(formulaResult(
          "h = " + fractionMarkup("ln\\(" + fractionMarkup(decimalText(f.target.value), p0) + "\\)",
                                  logQ),
          log(f.target.value / f.surfacePressure.value) / log(factor), 0));
      break;
    case PressureQuestion::HeightForShare: {
      const Real share = static_cast<Real>(f.share.numerator) / f.share.denominator;
      steps.push_back(sentence("Gesucht ist h mit q^h = " + numberInText(f.share) +
                               "; auflösen mit dem Logarithmus:"));
      steps.push_back(
          formulaResult("h = " + fractionMarkup("ln\\(" + numberMarkup(f.share) + "\\)", logQ),
                        log(share) / log(factor), 0));
      break;
    }
  }
  return solution;
}
