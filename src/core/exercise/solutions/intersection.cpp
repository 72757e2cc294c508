#include <algorithm>
#include <cmath>
#include <string>

#include "exercise/generators/expo_term_text.h"
#include "exercise/solutions/family_solutions.h"
#include "exercise/solutions/solution_text.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"
#include "numbers/rounded_text.h"

namespace {

// b^(x + s) as markup, with the shift written as the exercise writes it.
std::string powerMarkup(const TNumber& b, const TNumber& s) {
  const std::string base = wholeMarkup(b);
  if (s.value > 0) return base + "^{x + " + decimalText(s.value) + "}";
  if (s.value < 0) return base + "^{x - " + decimalText(-s.value) + "}";
  return base + "^x";
}

WorkedSolution atYAxis(const IntersectionFacts& f) {
  WorkedSolution solution;
  std::string term = expoTermText(f.a, f.b, f.c, f.s);
  std::replace(term.begin(), term.end(), 'x', '0');
  solution.steps.push_back(sentence("Auf der y-Achse ist x = 0; eingesetzt:"));
  solution.steps.push_back(formulaResult("x", 0, 0));
  solution.steps.push_back(
      formulaResult("y = " + term, f.a.value * pow(f.b.value, f.s.value) + f.c.value, 1));
  return solution;
}

WorkedSolution atXAxis(const IntersectionFacts& f) {
  WorkedSolution solution;
  auto& steps = solution.steps;
  const Real r = -f.c.value / f.a.value;
  steps.push_back(
      sentence("Auf der x-Achse ist y = 0; bringe die Zahl auf die andere Seite und "
               "teile durch den Faktor:"));
  steps.push_back(formula(powerMarkup(f.b, f.s) + " = " + rationalMarkup(r)));
  steps.push_back(sentence("Logarithmiere und teile durch den Logarithmus der Basis:"));
  std::string shift;
  if (f.s.value > 0) shift = " - " + decimalText(f.s.value);
  if (f.s.value < 0) shift = " + " + decimalText(-f.s.value);
  steps.push_back(formulaResult(
      "x = " +
          fractionMarkup("ln\\(" + rationalMarkup(r) + "\\)", "ln\\(" + numberMarkup(f.b) + "\\)") +
          shift,
      log(r) / log(f.b.value) - f.s.value, 0));
  steps.push_back(formulaResult("y", 0, 1));
  return solution;
}

// Drawn below the answer boxes, beside the graph: short sentences only.
WorkedSolution ofTwoGraphs(const IntersectionFacts& f) {
  WorkedSolution solution;
  auto& steps = solution.steps;
  const Real k = f.a.value * pow(f.b.value, f.s.value) / (f.a2.value * pow(f.b2.value, f.s2.value));
  const Real x = log(k) / log(f.b2.value / f.b.value);
  const Real y = f.a.value * pow(f.b.value, f.s.value + x);
  const std::string ratio = numberInText(f.b2) + " : " + numberInText(f.b);
  steps.push_back(sentence("Gleichsetzen und umformen: (" + ratio + ")^x" + equalsRounded(k)));
  steps.push_back(sentenceResult("x = ln(" + roundedText(k) + ") : ln(" + ratio + ")", x, 0));
  steps.push_back(sentenceResult("x in die erste Gleichung eingesetzt: y", y, 1));
  if (x >= -6 && x <= 6 && readableOnGraph(y))
    solution.readOffPoints.push_back({static_cast<double>(x), static_cast<double>(y)});
  return solution;
}

}  // namespace

WorkedSolution solveIntersection(const IntersectionFacts& f) {
  switch (f.question) {
    case IntersectionQuestion::YAxis:
      return atYAxis(f);
    case IntersectionQuestion::XAxis:
      return atXAxis(f);
    case IntersectionQuestion::TwoGraphs:
      return ofTwoGraphs(f);
  }
  return {};
}
