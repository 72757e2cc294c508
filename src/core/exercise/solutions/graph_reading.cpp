#include <cmath>

#include "exercise/solutions/family_solutions.h"
#include "exercise/solutions/solution_text.h"
#include "numbers/real.h"

// The graph kinds: read the value at x = 0, then one more point. Their steps are two short
// sentences, written for the little room below the answer boxes.

namespace {

// Whether a pupil can read the value exactly off the half-unit grid.
bool onHalfGrid(Real y) {
  return fabs(2 * y - nearbyint(2 * y)) < 1e-9L;
}

void readAtZero(Real a, WorkedSolution& solution) {
  solution.readOffPoints.push_back({0, static_cast<double>(a)});
  solution.steps.push_back(sentenceResult("Bei x = 0 ist y = a", a, 0));
}

}  // namespace

WorkedSolution solveGraphAB(const GraphABFacts& f) {
  WorkedSolution solution;
  readAtZero(f.a, solution);
  const Real atOne = f.a * f.b;
  if (readableOnGraph(atOne)) {
    solution.readOffPoints.push_back({1, static_cast<double>(atOne)});
    solution.steps.push_back(sentenceResult("Bei x = 1 ist y = a·b = " + numberText(atOne) +
                                                ", also b = " + numberText(atOne) + " : " +
                                                operandText(f.a),
                                            f.b, 1));
  } else {
    // The point at x = 1 lies outside the picture; the one at x = -1 does not.
    const Real atMinusOne = f.a / f.b;
    solution.readOffPoints.push_back({-1, static_cast<double>(atMinusOne)});
    solution.steps.push_back(sentenceResult(
        "Bei x = -1 ist y = a : b" + equalsRounded(atMinusOne) + ", also b = a : y", f.b, 1));
  }
  return solution;
}

WorkedSolution solveGraphBC(const GraphBCFacts& f) {
  WorkedSolution solution;
  const std::string one = f.sign > 0 ? "" : "-";
  const Real atZero = f.sign + f.c;
  solution.readOffPoints.push_back({0, static_cast<double>(atZero)});
  solution.steps.push_back(sentenceResult(
      "Bei x = 0 ist y = " + one + "1 + c = " + numberText(atZero) + ", also c", f.c, 1));
  const Real atOne = f.sign * f.b + f.c;
  if (readableOnGraph(atOne)) {
    solution.readOffPoints.push_back({1, static_cast<double>(atOne)});
    solution.steps.push_back(sentenceResult(
        "Bei x = 1 ist y = " + one + "b + c = " + numberText(atOne) + ", also b", f.b, 0));
  } else {
    const Real atMinusOne = f.sign / f.b + f.c;
    solution.readOffPoints.push_back({-1, static_cast<double>(atMinusOne)});
    solution.steps.push_back(sentenceResult(
        "Bei x = -1 ist y = " + one + "1 : b + c" + equalsRounded(atMinusOne) + ", also b", f.b,
        0));
  }
  return solution;
}

WorkedSolution solveGraphAD(const GraphADFacts& f) {
  WorkedSolution solution;
  readAtZero(f.a, solution);
  // y = a·base at x = d and y = a : base at x = -d: take one that is in the picture, on the
  // grid if possible.
  const Real up = f.a * f.base.value;
  const Real down = f.a / f.base.value;
  bool useUp = readableOnGraph(up);
  if (useUp && !onHalfGrid(up) && readableOnGraph(down) && onHalfGrid(down)) useUp = false;
  const std::string base = numberInText(f.base);
  if (useUp) {
    solution.readOffPoints.push_back({static_cast<double>(f.d), static_cast<double>(up)});
    solution.steps.push_back(sentenceResult(
        "Bei x = d ist y = a·" + base + equalsRounded(up) + ", abgelesen d", f.d, 1));
  } else {
    solution.readOffPoints.push_back({static_cast<double>(-f.d), static_cast<double>(down)});
    solution.steps.push_back(sentenceResult(
        "Bei x = -d ist y = a : " + base + equalsRounded(down) + ", abgelesen d", f.d, 1));
  }
  return solution;
}
