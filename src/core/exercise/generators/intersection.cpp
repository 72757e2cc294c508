/*
 * Builds exercises on where an exponential curve meets the y-axis, the x-axis or a second curve.
 * The entry point draws factor, base and shift of the first curve, and one of three helpers adds
 * what its question needs, writes the formulas and solves for the point. The draws are restricted
 * so that the logarithms exist and the point is unique.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "exercise/generators/expo_term_text.h"
#include "exercise/problem.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"
#include "numbers/same_number.h"
#include "numbers/tnumber.h"

namespace {

const std::vector<std::string> kFactors = {"1", "-1", "2", "-2", "-1~2", "1~2", "3", "-3"};
const std::vector<std::string> kBases = {"2", "1~2", "3", "1~3", "1,2", "1,5", "1,1"};
// "0" three times: no shift (or no offset) comes up with chance 3/8.
const std::vector<std::string> kShifts = {"0", "0", "0", "1", "2", "-2", "3", "-3"};

// The label order fixes the meaning of the answers: the helpers put x into answerValues[0] and y
// into answerValues[1] after calling this.
void askForPoint(TProblem& problem, const char* question) {
  problem.questionText = question;
  problem.setAnswerLabels({"x = ", "y = "});
}

void withYAxis(TProblem& problem, Random& random, const TNumber& a, const TNumber& b,
               const TNumber& s) {
  const TNumber c = TNumber::CreateChoice(random, kShifts);
  problem.formula1 = "y = " + expoTermText(a, b, c, s);
  problem.taskText = "Gegeben ist die Funktion mit ";
  askForPoint(problem, "Welche Koordinaten besitzt der Schnittpunkt mit der y-Achse?");
  problem.answerValues[0] = "0";
  // At x = 0 the power is b^s: a = 2, b = 3, s = 1, c = -2 gives y = 4.
  problem.answerValues[1] = decimalText(a.value * pow(b.value, s.value) + c.value);
  // Here s comes before c, while expoTermText takes c before s. Both are TNumber, so a mix-up
  // would compile without complaint. The empty entries belong to the second curve, which this
  // question lacks.
  IntersectionFacts facts{IntersectionQuestion::YAxis, a, b, s, c, {}, {}, {}};
  problem.facts = {14, facts};
}

void withXAxis(TProblem& problem, Random& random, const TNumber& a, const TNumber& b,
               const TNumber& s) {
  // An offset of the opposite sign: the curve then meets the x-axis exactly once.
  TNumber c;
  do {
    c = TNumber::CreateChoice(random, kFactors);
  } while (!(c.value * a.value < 0));
  problem.formula1 = "y = " + expoTermText(a, b, c, s);
  problem.taskText = "Gegeben ist die Funktion mit ";
  askForPoint(problem, "Welche Koordinaten besitzt der Schnittpunkt mit der x-Achse?");
  // Solves a · b^(x + s) = -c. With a = 1/2, b = 2, s = 1, c = -2 the ratio is 4, its logarithm to
  // base 2 is 2, and x = 1. No listed base is 1, so the divisor is not zero.
  problem.answerValues[0] = decimalText(log(-c.value / a.value) / log(b.value) - s.value);
  problem.answerValues[1] = "0";
  IntersectionFacts facts{IntersectionQuestion::XAxis, a, b, s, c, {}, {}, {}};
  problem.facts = {14, facts};
}

void ofTwoGraphs(TProblem& problem, Random& random, const TNumber& a, const TNumber& b,
                 const TNumber& s) {
  const TNumber c = TNumber::CreateValue(0);
  // Different bases and factors of the same sign: the curves then meet exactly once.
  TNumber a2, b2, s2;
  do {
    a2 = TNumber::CreateChoice(random, kFactors);
    b2 = TNumber::CreateChoice(random, kBases);
    s2 = TNumber::CreateChoice(random, kShifts);
  } while (!(b2.value != b.value && a.value * a2.value > 0));
  // The graph subtracts its shift from x while the formula adds s, hence the minus sign.
  problem.graph1 = std::make_unique<TExpoFunction>(a.value, b.value, 0, 1, -s.value);
  problem.graph2 = std::make_unique<TExpoFunction>(a2.value, b2.value, 0, 1, -s2.value);
  problem.formula1 = "y = " + expoTermText(a, b, c, s);
  problem.formula2 = "y = " + expoTermText(a2, b2, c, s2);
  problem.taskText = "Gegeben sind die Funktionen mit ";
  // Curves that meet on the y-axis meet at x = 0 exactly, not at a binary leftover.
  const Real ratio = (a.value * pow(b.value, s.value)) / (a2.value * pow(b2.value, s2.value));
  // Setting the curves equal gives ratio = (b2 / b)^x. For 3^x and 2 · 1,5^x the ratio is 0.5 and
  // b2 / b is 0.5, so x = 1 and y = 3. The loop above keeps the ratio positive and b2 / b away
  // from 1.
  const double x =
      sameNumber(ratio, 1) ? 0 : static_cast<double>(log(ratio) / log(b2.value / b.value));
  askForPoint(problem,
              "Welche Koordinaten besitzt der Schnittpunkt ihrer Graphen? Bitte vier "
              "signifikante Ziffern angeben! ");
  problem.answerValues[0] = decimalText(static_cast<Real>(x));
  problem.answerValues[1] = decimalText(a.value * pow(b.value, s.value + x));
  IntersectionFacts facts{IntersectionQuestion::TwoGraphs, a, b, s, c, a2, b2, s2};
  problem.facts = {14, facts};
}

}  // namespace

std::unique_ptr<TProblem> TProblem::CreateIntersection(Random& random) {
  auto problem = std::make_unique<TProblem>();
  const TNumber a = TNumber::CreateChoice(random, kFactors);
  const TNumber b = TNumber::CreateChoice(random, kBases);
  const TNumber s = TNumber::CreateChoice(random, kShifts);
  switch (random.below(3)) {
    case 0:
      withYAxis(*problem, random, a, b, s);
      break;
    case 1:
      withXAxis(*problem, random, a, b, s);
      break;
    default:
      ofTwoGraphs(*problem, random, a, b, s);
      break;
  }
  return problem;
}
