/*
 * Works out where the curve y = a·b^(x + s) + c meets an axis, or where two such curves without c
 * meet. Factors and bases are turned into exact fractions, so the formulas can show 1~16 where a
 * decimal would be rounded; floating point comes in only for the logarithms and the final
 * coordinates. For both axes and for two graphs the x result is step value 0 and the y result is
 * 1. Two graphs also yield a point to mark, if it lies in the picture.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>

#include "exercise/generators/expo_term_text.h"
#include "exercise/solutions/family_solutions.h"
#include "exercise/solutions/solution_text.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"

namespace {

// An exact fraction, for the factors and bases the exercises draw (halves, thirds, tenths,
// small whole shifts): their products stay far inside 64 bits.
struct Ratio {
  // Carries the sign, while d stays positive and the pair stays in lowest terms. The markup
  // functions rely on this when they take d == 1 for a whole number and n == d for the factor 1.
  long long n = 0;
  long long d = 1;
};

// Moves a minus sign up and cancels: 6 and -4 become -3/2, and 0 over anything becomes 0/1. d must
// not be 0.
Ratio reduced(long long n, long long d) {
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const long long g = std::gcd(std::llabs(n), d);
  return g > 1 ? Ratio{n / g, d / g} : Ratio{n, d};
}

Ratio times(Ratio a, Ratio b) {
  return reduced(a.n * b.n, a.d * b.d);
}

// Multiplies by the reciprocal, so b must not be 0; a negative b is put right by reduced.
Ratio over(Ratio a, Ratio b) {
  return reduced(a.n * b.d, a.d * b.n);
}

// A fraction keeps its own numerator and denominator, with the sign taken from the value.
Ratio ratioOf(const TNumber& t) {
  if (t.isFraction())
    return reduced(t.value < 0 ? -std::llabs(t.numerator) : std::llabs(t.numerator), t.denominator);
  // A decimal is scaled by tens until it is whole: 0.05 stops at 100 and gives 5/100, reduced to
  // 1/20. After six decimals the rest is rounded away.
  long long scale = 1;
  while (scale < 1000000 && fabs(t.value * scale - nearbyint(t.value * scale)) > 1e-9L) scale *= 10;
  return reduced(static_cast<long long>(nearbyint(t.value * scale)), scale);
}

// A negative exponent inverts the base first, so 1/2 to the power -2 is 2 · 2 = 4. Exponent 0
// gives 1.
Ratio power(Ratio base, int exponent) {
  Ratio r{1, 1};
  const Ratio f = exponent < 0 ? over({1, 1}, base) : base;
  for (int i = 0; i < abs(exponent); ++i) r = times(r, f);
  return r;
}

Real valueOf(Ratio r) {
  return static_cast<Real>(r.n) / r.d;
}

// "3", "- 1~16", "0,5" stays a fraction here: it stands beside fractions of its kind.
std::string ratioMarkup(Ratio r) {
  const std::string sign = r.n < 0 ? "- " : "";
  if (r.d == 1) return (r.n < 0 ? "-" : "") + decimalText(std::llabs(r.n));
  return sign + decimalText(std::llabs(r.n)) + "~" + decimalText(r.d);
}

// The same bracketed where it follows an operator or carries an exponent.
std::string ratioOperand(Ratio r) {
  return r.d == 1 && r.n >= 0 ? ratioMarkup(r) : "\\(" + ratioMarkup(r) + "\\)";
}

std::string baseMarkup(const TNumber& b) {
  return b.denominator != 0 ? "\\(" + b.toText() + "\\)" : b.toText();
}

// The term a·b^(x + s) with x replaced by a value's text.
std::string termAt(const TNumber& a, const TNumber& b, const TNumber& s, const std::string& x) {
  // The constant is passed as 0 because the two-graph exercises have none. The last x is the one
  // in the exponent; the term must contain one, since replace throws when given npos.
  std::string term = expoTermText(a, b, TNumber::CreateValue(0), s);
  const std::size_t at = term.rfind('x');
  // Without a shift the exponent is a bare x, and a value of several characters needs braces to
  // stay in the exponent as a whole.
  if (s.value == 0)
    term.replace(at, 1, "{" + x + "}");
  else
    term.replace(at, 1, x);
  return term;
}

// A value with as many significant digits (four at least) as it takes for a quantity computed
// from the shown text to round to the same four digits as from the value itself.
std::string textEnoughFor(Real value, Real (*follow)(Real, const void*), const void* context) {
  // If follow is 10^x and the value 2.34567, the target is 221.7. The text 2.346 leads to 221.8
  // and is refused; 2.3457 leads back to 221.7 and is taken.
  const std::string target = shownText(follow(value, context));
  for (int digits = 4; digits <= 12; ++digits) {
    const std::string text = isShortExact(value) ? shownText(value) : approxText(value, digits);
    const auto back = readDecimalText(text);
    if (back && shownText(follow(*back, context)) == target) return text;
  }
  return approxText(value, 12);
}

// k·b^x, with a factor 1 left out.
std::string timesPower(Ratio k, const std::string& base) {
  if (k.n == k.d) return base + "^x";
  return ratioMarkup(k) + " · " + base + "^x";
}

WorkedSolution atYAxis(const IntersectionFacts& f) {
  WorkedSolution solution;
  // Every x in the term becomes 0, so a shift stays visible as 0 + s. With a = 2, b = 3, s = 2 and
  // c = -1 the value is 2 · 9 - 1 = 17.
  std::string term = expoTermText(f.a, f.b, f.c, f.s);
  std::replace(term.begin(), term.end(), 'x', '0');
  solution.steps.push_back(sentence("Auf der y-Achse ist " + inl("x = 0") + "; eingesetzt:"));
  solution.steps.push_back(formulaResult("x", 0, 0));
  solution.steps.push_back(
      formulaResult("y = " + term, f.a.value * pow(f.b.value, f.s.value) + f.c.value, 1));
  return solution;
}

WorkedSolution atXAxis(const IntersectionFacts& f) {
  WorkedSolution solution;
  auto& steps = solution.steps;
  // The equation becomes b^(x + s) = -c : a. Its logarithm exists only if that is positive, so a
  // and c must have opposite signs.
  const Ratio r = over(ratioOf(f.c), ratioOf(f.a));
  const Ratio right{-r.n, r.d};
  std::string exponent = "x";
  if (f.s.value > 0) exponent = "x + " + decimalText(f.s.value);
  if (f.s.value < 0) exponent = "x - " + decimalText(-f.s.value);
  steps.push_back(sentence("Auf der x-Achse ist " + inl("y = 0") + ":"));
  steps.push_back(formula("0 = " + expoTermText(f.a, f.b, f.c, f.s)));
  std::string why = "Bringe " + inl(numberMarkup(f.c)) + " auf die andere Seite";
  if (f.a.value != 1) why += " und teile durch " + inl(numberMarkup(f.a));
  steps.push_back(sentence(why + ":"));
  steps.push_back(formula(baseMarkup(f.b) + "^{" + exponent + "} = " + ratioMarkup(right)));
  steps.push_back(sentence(f.s.value == 0
                               ? "Logarithmiere und teile durch den Logarithmus der Basis:"
                               : "Logarithmiere, teile durch den Logarithmus der Basis und "
                                 "bringe die Verschiebung auf die andere Seite:"));
  // The shift changes sign on its way to the other side. For a = 2, b = 1/2, s = 1 and c = -1/8
  // the power equals 1/16, so x = 4 - 1 = 3.
  std::string shift;
  if (f.s.value > 0) shift = " - " + decimalText(f.s.value);
  if (f.s.value < 0) shift = " + " + decimalText(-f.s.value);
  steps.push_back(formulaResult(
      "x = " + lnMarkup(ratioMarkup(right)) + " : " + lnMarkup(numberMarkup(f.b)) + shift,
      log(valueOf(right)) / log(f.b.value) - f.s.value, 0));
  steps.push_back(formulaResult("y", 0, 1));
  return solution;
}

// Takes the facts as an untyped pointer to fit the follow parameter of textEnoughFor; the pointer
// must refer to IntersectionFacts.
Real firstCurveAt(Real x, const void* facts) {
  const auto& f = *static_cast<const IntersectionFacts*>(facts);
  return f.a.value * pow(f.b.value, x + f.s.value);
}

WorkedSolution ofTwoGraphs(const IntersectionFacts& f) {
  WorkedSolution solution;
  auto& steps = solution.steps;
  // The shifts must be whole numbers, since power multiplies exact fractions and takes an int.
  const int s1 = static_cast<int>(rint(f.s.value));
  const int s2 = static_cast<int>(rint(f.s2.value));
  // a·b^(x + s) = a2·b2^(x + s2)  <=>  k1·b^x = k2·b2^x  <=>  (b2 : b)^x = k1 : k2
  const Ratio k1 = times(ratioOf(f.a), power(ratioOf(f.b), s1));
  // For 8·(1/2)^x and 1/4·2^(x + 1), k1 is 8 and k2 is 1/2, so q = 4, k = 16 and x = ln 16 : ln 4
  // = 2. The bases must differ, or ln q is 0, and k must be positive.
  const Ratio k2 = times(ratioOf(f.a2), power(ratioOf(f.b2), s2));
  const Ratio q = over(ratioOf(f.b2), ratioOf(f.b));
  const Ratio k = over(k1, k2);
  const Real x = log(valueOf(k)) / log(valueOf(q));
  const std::string b1 = baseMarkup(f.b);
  const std::string b2 = baseMarkup(f.b2);
  // Sentences with their formulas inline: the steps share the graph image with the graph.
  steps.push_back(
      sentence("Gleichsetzen: " + inl(expoTermText(f.a, f.b, TNumber::CreateValue(0), f.s) + " = " +
                                      expoTermText(f.a2, f.b2, TNumber::CreateValue(0), f.s2))));
  if (s1 != 0 || s2 != 0)
    steps.push_back(sentence("Mit " + inl("b^{x + s} = b^s · b^x") + " zusammengefasst: " +
                             inl(timesPower(k1, b1) + " = " + timesPower(k2, b2))));
  // Dividing by k2 together with the first base leaves only the quotient of the bases on one side
  // and k1 : k2 on the other.
  steps.push_back(sentence("Geteilt durch " + inl(timesPower(k2, b1)) + ": " +
                           inl("\\(" + numberMarkup(f.b2) + " : " + numberMarkup(f.b) +
                               "\\)^x = " + ratioMarkup(k1) + " : " + ratioOperand(k2)) +
                           ", also " + inl(ratioOperand(q) + "^x = " + ratioMarkup(k))));
  // x gets enough digits that y, worked out from the printed x, rounds to the same text as y from
  // the unrounded x.
  const std::string xText = textEnoughFor(x, firstCurveAt, &f);
  const Real shownX = readDecimalText(xText).value_or(x);
  const bool exactX = isShortExact(x);
  steps.push_back(
      {SolutionStep::Type::Sentence,
       "Logarithmiert: " + inl("x = " + lnMarkup(ratioMarkup(k)) + " : " +
                               lnMarkup(ratioMarkup(q)) + (exactX ? " = " : " ≈ ") + xText),
       0, x});
  const Real y = firstCurveAt(shownX, &f);
  steps.push_back(sentenceResult(
      "In die erste Gleichung eingesetzt: $y = " + termAt(f.a, f.b, f.s, xText), y, 1));
  steps.back().text += "$";
  // The mark uses the unrounded x. A point outside the picture gets no mark, but its steps are
  // still returned.
  if (x >= -6 && x <= 6 && readableOnGraph(y))
    solution.readOffPoints.push_back(
        {static_cast<double>(x), static_cast<double>(firstCurveAt(x, &f))});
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
