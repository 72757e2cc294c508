#include "exercise/solutions/worked_solution.h"

#include "exercise/solutions/family_solutions.h"
#include "numbers/real.h"

namespace {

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

WorkedSolution workedSolution(const TProblem& problem) {
  const int kind = problem.facts.kind;
  return std::visit(Overloaded{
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
}
