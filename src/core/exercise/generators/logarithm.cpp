/*
 * Builds an exercise that asks for a logarithm without a calculator. It takes the same kind of
 * triple from makeEquation as the exact equations, but shows the power as argument and the base as
 * subscript; the drawn exponent is the answer, since base^exponent = power.
 */
#include <algorithm>

#include "exercise/generators/make_equation.h"
#include "exercise/problem.h"
#include "numbers/decimal_text.h"

std::unique_ptr<TProblem> TProblem::CreateLogarithm(Random& random) {
  auto problem = std::make_unique<TProblem>();
  const ExactEquation eq = makeEquation(random);
  const std::string argument =
      eq.power.denominator != 0 ? "\\(" + eq.power.toText() + "\\)" : "(" + eq.power.toText() + ")";
  std::string base = eq.base.toText();
  // A stacked fraction does not fit into the subscript: write it on one line.
  if (eq.base.denominator != 0) std::replace(base.begin(), base.end(), '~', '/');
  problem->formula1 = "x = log_{" + base + "}" + argument;
  problem->taskText = "Bestimme den folgenden Logarithmus ohne Taschenrechner:";
  problem->setAnswerLabels({"x = "});
  problem->answerValues[0] = decimalText(eq.exponent);
  problem->facts = {8, LogarithmFacts{eq.power, eq.base, eq.exponent}};
  return problem;
}
