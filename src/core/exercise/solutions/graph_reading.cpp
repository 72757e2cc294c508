#include <cmath>

#include "exercise/solutions/family_solutions.h"
#include "exercise/solutions/solution_text.h"
#include "numbers/real.h"

// The graph kinds: read the value at x = 0, then one more point, where the graph passes a
// grid point if it does. Their steps are short sentences for the little room below the answer
// boxes; the division of numbers is written with ":".

namespace {

// Whether a pupil can read the value exactly off the half-unit grid.
bool onHalfGrid(Real y) {
  return fabs(2 * y - nearbyint(2 * y)) < 1e-9L;
}

// Of the points at x = 1 and x = -1: the one at x = 1 if it lies on the grid inside the
// picture, else the one at x = -1 if that does, else one inside the picture.
bool readAtPlusOne(Real atOne, Real atMinusOne) {
  const bool oneReadable = readableOnGraph(atOne);
  const bool minusReadable = readableOnGraph(atMinusOne);
  if (oneReadable && onHalfGrid(atOne)) return true;
  if (minusReadable && onHalfGrid(atMinusOne)) return false;
  return oneReadable;
}

}  // namespace

WorkedSolution solveGraphAB(const GraphABFacts& f) {
  WorkedSolution solution;
  solution.readOffPoints.push_back({0, static_cast<double>(f.a)});
  solution.steps.push_back(sentenceResult("Bei " + inl("x = 0") + " ist $y = a", f.a, 0));
  solution.steps.back().text += "$";
  const Real atOne = f.a * f.b;
  const Real atMinusOne = f.a / f.b;
  const std::string a = operandText(f.a);
  if (readAtPlusOne(atOne, atMinusOne)) {
    solution.readOffPoints.push_back({1, static_cast<double>(atOne)});
    solution.steps.push_back(sentenceResult("Bei " + inl("x = 1") + " ist " +
                                                inl("y = a · b" + equalsRounded(atOne)) +
                                                ", also $b = " + numberText(atOne) + " : " + a,
                                            shownValue(atOne) / f.a, 1));
  } else {
    solution.readOffPoints.push_back({-1, static_cast<double>(atMinusOne)});
    solution.steps.push_back(sentenceResult(
        "Bei " + inl("x = -1") + " ist " + inl("y = a : b" + equalsRounded(atMinusOne)) +
            ", also $b = " + numberText(f.a) + " : " + operandText(shownValue(atMinusOne)),
        f.a / shownValue(atMinusOne), 1));
  }
  solution.steps.back().text += "$";
  return solution;
}

WorkedSolution solveGraphBC(const GraphBCFacts& f) {
  WorkedSolution solution;
  const bool plus = f.sign > 0;
  const Real atZero = f.sign + f.c;
  solution.readOffPoints.push_back({0, static_cast<double>(atZero)});
  solution.steps.push_back(sentenceResult(
      "Bei " + inl("x = 0") + " ist " +
          inl(std::string(plus ? "y = 1 + c" : "y = -1 + c") + equalsRounded(atZero)) +
          ", also $c = " + numberText(atZero) + (plus ? " - 1" : " + 1"),
      f.c, 1));
  solution.steps.back().text += "$";
  const Real atOne = f.sign * f.b + f.c;
  const Real atMinusOne = f.sign / f.b + f.c;
  const std::string c = operandText(f.c);
  if (readAtPlusOne(atOne, atMinusOne)) {
    solution.readOffPoints.push_back({1, static_cast<double>(atOne)});
    const Real y = shownValue(atOne);
    solution.steps.push_back(sentenceResult(
        "Bei " + inl("x = 1") + " ist " +
            inl(std::string(plus ? "y = b + c" : "y = -b + c") + equalsRounded(atOne)) +
            ", also $" +
            (plus ? "b = " + numberText(atOne) + " - " + c
                  : "b = " + numberText(f.c) + " - " + operandText(y)),
        plus ? y - f.c : f.c - y, 0));
  } else {
    solution.readOffPoints.push_back({-1, static_cast<double>(atMinusOne)});
    const Real y = shownValue(atMinusOne);
    solution.steps.push_back(sentenceResult(
        "Bei " + inl("x = -1") + " ist " +
            inl(std::string(plus ? "y = 1 : b + c" : "y = -1 : b + c") +
                equalsRounded(atMinusOne)) +
            ", also $" +
            (plus ? "b = 1 : \\(" + numberText(atMinusOne) + " - " + c + "\\)"
                  : "b = 1 : \\(" + numberText(f.c) + " - " + operandText(y) + "\\)"),
        plus ? 1 / (y - f.c) : 1 / (f.c - y), 0));
  }
  solution.steps.back().text += "$";
  return solution;
}

WorkedSolution solveGraphAD(const GraphADFacts& f) {
  WorkedSolution solution;
  solution.readOffPoints.push_back({0, static_cast<double>(f.a)});
  solution.steps.push_back(sentenceResult("Bei " + inl("x = 0") + " ist $y = a", f.a, 0));
  solution.steps.back().text += "$";
  // y = a·base at x = d and y = a : base at x = -d: take one that is in the picture, on the
  // grid if possible.
  const Real up = f.a * f.base.value;
  const Real down = f.a / f.base.value;
  bool useUp = readableOnGraph(up);
  if (useUp && !onHalfGrid(up) && readableOnGraph(down) && onHalfGrid(down)) useUp = false;
  const std::string d = numberText(f.d);
  if (useUp) {
    solution.readOffPoints.push_back({static_cast<double>(f.d), static_cast<double>(up)});
    solution.steps.push_back(
        sentenceResult("Bei " + inl("x = d") + " ist " +
                           inl("y = a · " + numberMarkup(f.base) + " = " + numberText(f.a) + " · " +
                               numberMarkup(f.base) + equalsRounded(up)) +
                           "; das ist bei " + inl("x = " + d) + ", also $d",
                       f.d, 1));
  } else {
    solution.readOffPoints.push_back({static_cast<double>(-f.d), static_cast<double>(down)});
    solution.steps.push_back(
        sentenceResult("Bei " + inl("x = -d") + " ist " +
                           inl("y = a · " + reciprocalMarkup(f.base) + " = " + numberText(f.a) +
                               " · " + reciprocalMarkup(f.base) + equalsRounded(down)) +
                           "; das ist bei " + inl("x = -" + d) + ", also $d",
                       f.d, 1));
  }
  solution.steps.back().text += "$";
  return solution;
}
