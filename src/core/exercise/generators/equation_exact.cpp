/*
 * Builds an exercise that asks for x in power = base^x without a calculator. makeEquation supplies
 * power, base and exponent together, so the answer is the drawn exponent itself and no logarithm
 * is computed or rounded here.
 */
#include "exercise/generators/make_equation.h"
#include "exercise/problem.h"
#include "numbers/decimal_text.h"

std::unique_ptr<TProblem> TProblem::CreateEquationExact(Random& random) {
  auto problem = std::make_unique<TProblem>();
  const ExactEquation eq = makeEquation(random);
  std::string base = eq.base.toText();
  // A fraction base needs brackets under the exponent.
  if (eq.base.denominator != 0) base = "\\(" + base + "\\)";
  problem->formula1 = eq.power.toText() + " = " + base + "^x";
  problem->taskText = "Löse folgende Exponentialgleichung ohne Taschenrechner:";
  problem->setAnswerLabels({"x = "});
  problem->answerValues[0] = decimalText(eq.exponent);
  problem->facts = {6, EquationExactFacts{eq.power, eq.base, eq.exponent}};
  return problem;
}
