/*
 * Turns the facts of an exercise into its worked solution. std::visit picks the solver that
 * matches the type of the stored facts; afterwards the unit named by the answer's label is added
 * to the steps that end in an answer. The solvers therefore have to end such a step's text in the
 * bare value.
 */
#include "exercise/solutions/worked_solution.h"

#include "exercise/solutions/family_solutions.h"
#include "numbers/real.h"

namespace {

// Joins the lambdas' call operators into one overload set, from which the type of the facts
// selects; an alternative that no lambda accepts does not compile.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Clang 14 does not deduce an aggregate's template arguments by itself.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

bool readableOnGraph(Real y) {
  // The coordinate system shows y from -4 to a little below 6 on the 449 × 369 image.
  return y >= -3.5L && y <= 5.5L;
}

// The last " in " counts: "Zeit in Tagen:" leaves "Tagen:", then "Tagen", and finally "Tage". The
// trimming must come before the comparison, which would miss the word with its colon.
std::string unitOfLabel(const std::string& label) {
  const std::size_t in = label.rfind(" in ");
  if (in == std::string::npos) return {};
  std::string unit = label.substr(in + 4);
  while (!unit.empty() && (unit.back() == ':' || unit.back() == ' ')) unit.pop_back();
  // "Zeit in Tagen:" names the unit in the dative.
  if (unit == "Tagen") unit = "Tage";
  return unit;
}

WorkedSolution workedSolution(const TProblem& problem) {
  const int kind = problem.facts.kind;
  WorkedSolution solution =
      std::visit(Overloaded{
                     [](std::monostate) { return WorkedSolution{}; },
                     [](const GraphABFacts& f) { return solveGraphAB(f); },
                     [](const GraphBCFacts& f) { return solveGraphBC(f); },
                     [](const GraphADFacts& f) { return solveGraphAD(f); },
                     [](const TwoPointsFacts& f) { return solveTwoPoints(f); },
                     [](const EquationExactFacts& f) { return solveEquationExact(f); },
                     [](const EquationCalcFacts& f) { return solveEquationCalc(f); },
                     [](const LogarithmFacts& f) { return solveLogarithm(f); },
                     [kind](const DecayFacts& f) { return solveDecay(f, kind); },
                     [](const InterestFacts& f) { return solveInterest(f); },
                     [](const PressureFacts& f) { return solvePressure(f); },
                     [](const CoolingFacts& f) { return solveCooling(f); },
                     [](const IntersectionFacts& f) { return solveIntersection(f); },
                 },
                 problem.facts.numbers);
  // Steps with answer -1 or an index beyond the labels stay as they are. With the unit "Tage", a
  // sentence ending in "$t = 5$" ends in "$t = 5 Tage$" afterwards, so the unit is typeset with
  // the formula.
  for (SolutionStep& step : solution.steps) {
    if (step.answer < 0 || static_cast<std::size_t>(step.answer) >= problem.answerLabels.size())
      continue;
    const std::string unit =
        unitOfLabel(problem.answerLabels[static_cast<std::size_t>(step.answer)]);
    if (unit.empty()) continue;
    // The value ends the formula a sentence ends in.
    if (step.type == SolutionStep::Type::Sentence && !step.text.empty() && step.text.back() == '$')
      step.text.insert(step.text.size() - 1, " " + unit);
    else
      step.text += " " + unit;
  }
  return solution;
}
