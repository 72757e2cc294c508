/*
 * Draws a function y = a·b^x and two points on it, then asks for a and b. Since the points are
 * computed from the drawn curve, a solution exists.
 */
#include <cmath>
#include <memory>

#include "exercise/problem.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"
#include "numbers/tnumber.h"

std::unique_ptr<TProblem> TProblem::CreatePoints(Random& random) {
  auto problem = std::make_unique<TProblem>();
  const Real a = pickValue(random, {1, -1, 0.5L, 2, -2, -0.5L});
  // The value 1 is left out: the curve would be flat.
  const Real b = pickValue(random, {2, 0.5L, 1.5L, 3});
  const Real x1 = pickValue(random, {0, 1, 2, 3});
  Real x2 = 0;
  // Equal x values would give the same point twice, one equation for two unknowns.
  do {
    x2 = pickValue(random, {0, 1, 2, 3});
  } while (x2 == x1);
  // Binary fractions to small whole powers: the coordinates are exact and short.
  const Real y1 = a * pow(b, x1);
  // For a = -0.5, b = 1.5 and x = 3 this is -0.5 · 3.375 = -1.6875.
  const Real y2 = a * pow(b, x2);
  problem->taskText = "Gegeben ist eine Funktion mit der Funktionsgleichung:";
  problem->questionText = "Wie groß müssen a und b sein, damit die Punkte P(" + decimalText(x1) +
                          "|" + decimalText(y1) + ")" + " und " + "Q(" + decimalText(x2) + "|" +
                          decimalText(y2) + ") " + "auf dem Graph der Funktion liegen?";
  problem->formula1 = "y = a·b^x";
  // Must come before the values are assigned, since it resets them to empty strings.
  problem->setAnswerLabels({"a= ", "b= "});
  problem->answerValues = {decimalText(a), decimalText(b)};
  problem->facts = {5, TwoPointsFacts{a, b, x1, y1, x2, y2}};
  return problem;
}
