#include <cmath>

#include "exercise/problem.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"
#include "numbers/same_number.h"
#include "numbers/tnumber.h"

namespace {

struct CalcEquation {
  std::string formula;
  Real factor;    // A
  Real base;      // B
  Real alone;     // C
  Real constant;  // D
  EquationCalcFacts facts;
};

// C = A · B^x + D in one of its written forms, with its numbers.
CalcEquation drawEquation(Random& random) {
  TNumber a = TNumber::CreateSignificant(random, 2, -2, 2);
  TNumber b = TNumber::CreateSignificant(random, 2, -2, 0);
  TNumber c = TNumber::CreateSignificant(random, 2, -2, 2);
  TNumber d = TNumber::CreateSignificant(random, 2, -2, 2);
  if (random.chance(30)) a.value = 1;
  if (random.chance(30)) d.value = 0;
  if (random.chance(30)) c.value = -c.value;
  // Keeps (C - D) / A positive, so that its logarithm exists.
  if (c.value < d.value) a.value = -a.value;

  std::string side = c.toText();
  std::string term = b.toText() + "^x";
  if (random.below(2) == 0) {
    b.redrawFraction(random, 9);
    term = "\\(" + b.toText() + "\\)^x";
  }
  if (a.value == -1) {
    term = "-" + term;
  } else if (a.value != 1) {
    term = a.toText() + " · " + term;
  }
  bool constantFirst = false;
  if (d.value != 0) {
    std::string constant = d.toText();
    const std::string powerTerm = term;
    swapMaybe(random, 50, term, constant);
    constantFirst = constant == powerTerm;
    if (!constant.empty() && constant[0] == '-') {
      // A negative power term after the constant: one minus between them, none of its own.
      constant.erase(0, constant.size() > 1 && constant[1] == ' ' ? 2 : 1);
      term += " - " + constant;
    } else {
      term += " + " + constant;
    }
  }
  const std::string aloneText = side;
  swapMaybe(random, 33, side, term);
  const bool termLeft = side != aloneText;
  return {side + " = " + term,
          a.value,
          b.value,
          c.value,
          d.value,
          EquationCalcFacts{a, b, c, d, termLeft, constantFirst}};
}

}  // namespace

std::unique_ptr<TProblem> TProblem::CreateEquationCalc(Random& random) {
  auto problem = std::make_unique<TProblem>();
  problem->taskText = "Löse folgende Exponentialgleichung mit dem Taschenrechner:";
  // C = D leaves no solution and B = 1 leaves no power to solve for: such a draw is
  // discarded and the whole exercise drawn again.
  CalcEquation eq = drawEquation(random);
  while (sameNumber(eq.alone, eq.constant) || sameNumber(eq.base, 1)) eq = drawEquation(random);
  problem->formula1 = eq.formula;
  // A ratio of 1 on paper means x = 0 exactly; its binary leftover would be no answer a
  // pupil can type.
  const Real ratio = (eq.alone - eq.constant) / eq.factor;
  const Real x = sameNumber(ratio, 1) ? 0 : log(ratio) / log(eq.base);
  problem->setAnswerLabels({"x = "});
  problem->answerValues[0] = decimalText(x);
  problem->facts = {7, eq.facts};
  return problem;
}
