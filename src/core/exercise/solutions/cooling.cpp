#include <cmath>
#include <string>

#include "exercise/solutions/family_solutions.h"
#include "exercise/solutions/solution_text.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"

// The difference to the surroundings shrinks to the share B^(t/S): B = 1/2 and S the halving
// time, or B the share left after the stated minutes.
WorkedSolution solveCooling(const CoolingFacts& f) {
  WorkedSolution solution;
  auto& steps = solution.steps;
  const std::string minutes = decimalText(f.minutes.value);
  std::string base = "\\(1~2\\)";
  // What the logarithm is taken of: its own brackets hold it, so the fraction needs none more.
  std::string logArgument = "1~2";
  Real baseValue = 0.5L;
  if (f.halvingGiven) {
    steps.push_back(sentence("Der Abstand zur Umgebungstemperatur halbiert sich alle " + minutes +
                             " Minuten:"));
  } else {
    baseValue = 1 - f.decrease.value / 100;
    base = decimalText(baseValue);
    logArgument = base;
    steps.push_back(sentence("Vom Abstand zur Umgebungstemperatur bleiben alle " + minutes +
                             " Minuten " + decimalText(100 - f.decrease.value) + " % übrig:"));
  }
  const std::string T0 = decimalText(f.start.value);
  const std::string Tu = decimalText(f.surroundings.value);
  const Real step = f.minutes.value;
  if (f.question == CoolingQuestion::TemperatureAfter) {
    steps.push_back(formula("T = T_U + \\(T_0 - T_U\\) · " + base + "^{t/" + minutes + "}"));
    const Real share = pow(baseValue, f.span.value / step);
    steps.push_back(
        formulaResult("T = " + Tu + " + \\(" + T0 + " - " + Tu + "\\) · " + base + "^{" +
                          decimalText(f.span.value) + "/" + minutes + "}",
                      f.surroundings.value + (f.start.value - f.surroundings.value) * share, 0));
    return solution;
  }
  const std::string target = decimalText(f.target);
  steps.push_back(sentence("Gesucht ist t, nach der der Abstand von " + T0 + " - " + Tu + " auf " +
                           target + " - " + Tu +
                           " geschrumpft ist; auflösen mit dem Logarithmus:"));
  steps.push_back(formula("t = " + minutes + " · " +
                          fractionMarkup("ln\\(" + fractionMarkup("T - T_U", "T_0 - T_U") + "\\)",
                                         "ln\\(" + logArgument + "\\)")));
  const Real share = (f.target - f.surroundings.value) / (f.start.value - f.surroundings.value);
  steps.push_back(formulaResult(
      "t = " + minutes + " · " +
          fractionMarkup("ln\\(" + fractionMarkup(target + " - " + Tu, T0 + " - " + Tu) + "\\)",
                         "ln\\(" + logArgument + "\\)"),
      step * log(share) / log(baseValue), 0));
  return solution;
}
