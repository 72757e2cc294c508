/*
 * Builds three exercises in which a pupil reads two parameters of an exponential function off its
 * drawn graph. Each draws values from short lists, hands them to the graph and uses the same
 * values as answers, so the curve and the solution cannot drift apart. The formula shows the asked
 * parameters as letters.
 */
#include <memory>
#include <string>

#include "exercise/problem.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"
#include "numbers/tnumber.h"

namespace {

const char* const kGraphTask = "Gegeben ist eine Funktion mit der Funktionsgleichung:";

std::string graphQuestion(const std::string& parameters) {
  return "Wie groß müssen " + parameters +
         " sein, damit sich der gezeichnete Funktionsgraph ergibt?";
}

}  // namespace

std::unique_ptr<TProblem> TProblem::CreateGraphAB(Random& random) {
  auto problem = std::make_unique<TProblem>();
  const Real a = pickValue(random, {1, -1, 0.5L, 2, -2, -0.5L});
  const Real b = pickValue(random, {2, 0.5L, 1.5L, 3});
  // The arguments are factor, base, offset, divisor of x and shift; 0, 1, 0 switch off the last
  // three. With a = -2 and b = 1.5 the curve passes through -2 at x = 0 and -3 at x = 1, which is
  // enough to read both.
  problem->graph1 = std::make_unique<TExpoFunction>(a, b, 0, 1, 0);
  problem->formula1 = "y = a·b^x";
  problem->taskText = kGraphTask;
  problem->questionText = graphQuestion("a und b");
  problem->setAnswerLabels({"a= ", "b= "});
  problem->answerValues = {decimalText(a), decimalText(b)};
  problem->facts = {1, GraphABFacts{a, b}};
  return problem;
}

std::unique_ptr<TProblem> TProblem::CreateGraphBC(Random& random) {
  auto problem = std::make_unique<TProblem>();
  // The sign is shown in the formula and not asked.
  const Real sign = pickValue(random, {1, -1});
  const Real b = pickValue(random, {2, 0.5L, 1.5L, 3});
  // An offset of 0 can come up; the formula still shows "+ c", and the expected answer is then 0.
  const Real c = pickValue(random, {1, -1, 0, 2, 3, -2, -3});
  problem->graph1 = std::make_unique<TExpoFunction>(sign, b, c, 1, 0);
  problem->formula1 = sign > 0 ? "y = b^x + c" : "y = - b^x + c";
  problem->taskText = kGraphTask;
  problem->questionText = graphQuestion("b und c");
  problem->setAnswerLabels({"b= ", "c= "});
  problem->answerValues = {decimalText(b), decimalText(c)};
  problem->facts = {2, GraphBCFacts{sign, b, c}};
  return problem;
}

std::unique_ptr<TProblem> TProblem::CreateGraphAD(Random& random) {
  auto problem = std::make_unique<TProblem>();
  // 0.5 is listed twice on purpose: once as a stacked fraction, once as a decimal.
  const TNumber base = TNumber::CreateChoice(random, {"2", "1~2", "1~3", "3", "0,5"});
  std::string baseMarkup = base.toText();
  if (base.isFraction()) baseMarkup = "\\(" + baseMarkup + "\\)";
  const Real a = pickValue(random, {1, -1, 2, 3, 4, -2, -3});
  const Real d = pickValue(random, {0.5L, 2, 3, 4, 5});
  // The base is given in the formula, so d is read from the stretch: with base 2 and d = 3 the
  // curve doubles every 3 units.
  problem->graph1 = std::make_unique<TExpoFunction>(a, base.value, 0, d, 0);
  problem->formula1 = "y = a·" + baseMarkup + "^{x/d}";
  problem->taskText = kGraphTask;
  problem->questionText = graphQuestion("a und d");
  problem->setAnswerLabels({"a= ", "d= "});
  problem->answerValues = {decimalText(a), decimalText(d)};
  problem->facts = {3, GraphADFacts{a, base, d}};
  return problem;
}
