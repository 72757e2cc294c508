#include <cmath>
#include <string>

#include "exercise/solutions/family_solutions.h"
#include "exercise/solutions/solution_text.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"

// The difference to the surroundings shrinks to the share B^(t : S): B = 1/2 and S the halving
// time, or B the share left after the stated minutes.
WorkedSolution solveCooling(const CoolingFacts& f) {
  WorkedSolution solution;
  auto& steps = solution.steps;
  const std::string minutes = decimalText(f.minutes.value);
  std::string base = "\\(1~2\\)";
  // What the logarithm is taken of: its own brackets hold it, so the fraction needs none more.
  std::string logArgument = "1~2";
  Real baseValue = 0.5L;
  // The formula follows the opening sentence only for the temperature asked.
  const std::string end = f.question == CoolingQuestion::TemperatureAfter ? ":" : ".";
  if (f.halvingGiven) {
    steps.push_back(sentence("Der Abstand zur Umgebungstemperatur halbiert sich alle " + minutes +
                             " Minuten" + end));
  } else {
    baseValue = 1 - f.decrease.value / 100;
    base = decimalText(baseValue);
    logArgument = base;
    steps.push_back(sentence("Vom Abstand zur Umgebungstemperatur bleiben alle " + minutes +
                             " Minuten " + inl(decimalText(100 - f.decrease.value) + " %") +
                             " übrig" + end));
  }
  const std::string T0 = decimalText(f.start.value);
  const std::string Tu = decimalText(f.surroundings.value);
  const Real step = f.minutes.value;
  if (f.question == CoolingQuestion::TemperatureAfter) {
    steps.push_back(formula("T = T_U + \\(T_0 - T_U\\) · " + base + "^{t : " + minutes + "}"));
    const Real share = pow(baseValue, f.span.value / step);
    steps.push_back(formulaResult(
        "T = " + Tu + " + \\(" + T0 + " - " + operandText(f.surroundings.value) + "\\) · " + base +
            "^{" + decimalText(f.span.value) + " : " + minutes + "}",
        f.surroundings.value + (f.start.value - f.surroundings.value) * share, 0));
    return solution;
  }
  // The distances as positive numbers, whether it cools or warms.
  const Real from = fabs(f.start.value - f.surroundings.value);
  const Real to = fabs(f.target - f.surroundings.value);
  const std::string fromText = decimalText(from);
  const std::string toText = decimalText(to);
  steps.push_back(sentence("Der Abstand zur Umgebung ist am Anfang " +
                           inl("A_0 = " + fromText + " °C") + ", am Ende " +
                           inl("A = " + toText + " °C") + ". Gesucht ist die Zeit " + inl("t") +
                           ", nach der er so weit geschrumpft ist; auflösen mit dem Logarithmus:"));
  steps.push_back(
      formula("t = " + minutes + " · " + lnMarkup("A : A_0") + " : " + lnMarkup(logArgument)));
  steps.push_back(formulaResult("t = " + minutes + " · " + lnMarkup(toText + " : " + fromText) +
                                    " : " + lnMarkup(logArgument),
                                step * log(to / from) / log(baseValue), 0));
  return solution;
}
