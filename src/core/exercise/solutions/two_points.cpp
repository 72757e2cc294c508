/*
 * Writes the steps that find a and b of y = a · b^x from two points. The quotient of the y values
 * gives a power of b, a root gives b itself, and inserting P gives a. For P(1|6) and the second
 * point (3|24) that is b^2 = 24 : 6 = 4, b = 2 and a = 6 : 2 = 3.
 */
#include <cmath>
#include <string>

#include "exercise/solutions/family_solutions.h"
#include "exercise/solutions/solution_text.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"

WorkedSolution solveTwoPoints(const TwoPointsFacts& f) {
  WorkedSolution solution;
  auto& steps = solution.steps;
  // Divide the equation of the point further right by that of the other: a drops out and the
  // exponent of b is positive.
  const bool pFirst = f.x1 < f.x2;
  const Real xl = pFirst ? f.x1 : f.x2;
  const Real yl = pFirst ? f.y1 : f.y2;
  const Real xr = pFirst ? f.x2 : f.x1;
  const Real yr = pFirst ? f.y2 : f.y1;
  // The root below needs n other than 0 and a positive ratio: the x values must differ and the y
  // values share a sign.
  const Real n = xr - xl;
  const Real ratio = yr / yl;
  const Real b = pow(ratio, 1 / n);
  const std::string power = n == 1 ? "b" : "b^{" + decimalText(n) + "}";
  steps.push_back(sentence("Setze beide Punkte in " + inl("y = a · b^x") +
                           " ein und teile die Gleichung des rechten Punkts durch die des "
                           "linken; dabei fällt " +
                           inl("a") + " weg:"));
  const std::string quotient = decimalText(yr) + " : " + operandText(yl);
  if (n == 1) {
    steps.push_back(formulaResult("b = " + quotient, b, 1));
  } else {
    steps.push_back(formulaResult(power + " = " + quotient, ratio, -1));
    const std::string root = n == 2 ? "b = \\sqrt{" + numberText(ratio) + "}"
                                    : "b = " + numberText(ratio) + "^{1~" + decimalText(n) + "}";
    steps.push_back(sentence("Die Basis ist positiv:"));
    steps.push_back(formulaResult(root, b, 1));
  }
  // Uses b as shown, so that the printed calculation holds: with b ≈ 1,414 and P(2|10), a becomes
  // 10 : 1,414^2 ≈ 5,002 rather than 5.
  const Real a = f.y1 / pow(shownValue(b), f.x1);
  steps.push_back(sentence("Aus " + inl("P") + " folgt " + inl("a") + ":"));
  steps.push_back(formulaResult(
      "a = " + decimalText(f.y1) + " : " + numberText(b) + "^{" + decimalText(f.x1) + "}", a, 0));
  return solution;
}
