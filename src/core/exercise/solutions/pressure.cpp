/*
 * Solves p = p_0 · q^h for the pressure, or for the height at which a given pressure or share is
 * left. The share per km, q, is held as B^(1 : S), so results are computed from the exact B and S
 * and not from the rounded q that the first steps may show. That first group of steps depends on
 * the body, the second on the question; both take their numbers and markup from the same Share.
 */
#include <cmath>
#include <string>

#include "exercise/solutions/family_solutions.h"
#include "exercise/solutions/solution_text.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"

namespace {

// The share left per km as the story states it: B^(1 : S), B left after S km. On Earth the
// share per km itself (S = 1).
struct Share {
  std::string base;   // markup of B as a power's base
  std::string plain;  // markup of B inside a logarithm's brackets
  // Must be the same number as the two texts above, because the formulas print those and compute
  // with this.
  Real baseValue;
  Real km;  // S
};

// On Earth a decrease of 12 % per km gives B = 0.88 and S = 1. Any body other than 0 and 1 gets
// the halving every 7.7 km.
Share shareOf(const PressureFacts& f) {
  switch (f.body) {
    case 0: {
      const std::string q = decimalText(1 - f.decreasePerKm.value / 100);
      return {q, q, 1 - f.decreasePerKm.value / 100, 1};
    }
    case 1:
      // The long double literal matters: 1 / 1500 in integers would be 0.
      return {"\\(1~1500\\)", "1~1500", 1.0L / 1500, 175};
    default:
      return {"\\(1~2\\)", "1~2", 0.5L, 7.7L};
  }
}

}  // namespace

WorkedSolution solvePressure(const PressureFacts& f) {
  WorkedSolution solution;
  auto& steps = solution.steps;
  const Share s = shareOf(f);
  const std::string km = decimalText(s.km);
  // q^h written as B^(h : S): exact, not through a rounded q.
  auto power = [&](const std::string& h) {
    // With S = 1 the division in the exponent is left out, as it would only print ": 1".
    return s.km == 1 ? s.base + "^{" + h + "}" : s.base + "^{" + h + " : " + km + "}";
  };
  switch (f.body) {
    case 0:
      steps.push_back(sentence("Je km bleiben " +
                               inl(decimalText(100 - f.decreasePerKm.value) + " %") +
                               " des Drucks übrig:"));
      steps.push_back(
          formula("q = 1 - " + decimalText(f.decreasePerKm.value) + " : 100 = " + s.base));
      break;
    case 1:
      steps.push_back(sentence("In 175 km sinkt der Druck auf " + inl("1~1500") +
                               "; je km bleibt der Anteil:"));
      steps.push_back(
          formula("q = " + s.base + "^{1 : 175}" + equalsRounded(pow(s.baseValue, 1 / s.km))));
      break;
    default:
      steps.push_back(sentence("In 7,7 km halbiert sich der Druck; je km bleibt der Anteil:"));
      // The rounded q, about 0.9139, is only for reading; no later step computes with it.
      steps.push_back(
          formula("q = " + s.base + "^{1 : 7,7}" + equalsRounded(pow(s.baseValue, 1 / s.km))));
      break;
  }
  const std::string p0 = decimalText(f.surfacePressure.value);
  // ln(r) : ln(q) = S · ln(r) : ln(B)
  auto height = [&](const std::string& r) {
    return "h = " + (s.km == 1 ? "" : km + " · ") + lnMarkup(r) + " : " + lnMarkup(s.plain);
  };
  // Explains how ln(q) turns into ln(B) : S. It is added only where S is not 1, since otherwise B
  // is q itself.
  const SolutionStep logOfQ = formula(lnMarkup("q") + " = " + lnMarkup(s.plain) + " : " + km);
  switch (f.question) {
    case PressureQuestion::PressureAt: {
      const std::string h = decimalText(f.height.value);
      steps.push_back(
          sentence("In der Höhe " + inl("h") + " ist der Druck " + inl("p = p_0 · q^h") + ":"));
      // With B = 1/2 and S = 7.7, a height of 15.4 km gives the exponent 2 and so a quarter of
      // p_0.
      steps.push_back(
          formulaResult("p = " + p0 + " · " + power(h),
                        f.surfacePressure.value * pow(s.baseValue, f.height.value / s.km), 0));
      break;
    }
    case PressureQuestion::HeightForPressure: {
      const std::string target = decimalText(f.target.value);
      steps.push_back(sentence("Gesucht ist " + inl("h") + " mit " +
                               inl(p0 + " · q^h = " + target) + "; auflösen mit dem Logarithmus:"));
      steps.push_back(formula("h = " + lnMarkup("p : p_0") + " : " + lnMarkup("q")));
      if (s.km != 1) steps.push_back(logOfQ);
      // Both logarithms are negative when the target is below p_0, so the height comes out
      // positive: a quarter of p_0 gives 7.7 · 2 = 15.4.
      steps.push_back(formulaResult(
          height(target + " : " + p0),
          s.km * log(f.target.value / f.surfacePressure.value) / log(s.baseValue), 0));
      break;
    }
    case PressureQuestion::HeightForShare: {
      // The cast keeps 1/8 from becoming 0 in integer division. The share must be given as a
      // fraction, with a denominator other than 0.
      const Real share = static_cast<Real>(f.share.numerator) / f.share.denominator;
      steps.push_back(sentence("Gesucht ist " + inl("h") + " mit " +
                               inl("q^h = " + numberMarkup(f.share)) +
                               "; auflösen mit dem Logarithmus:"));
      steps.push_back(formula("h = " + lnMarkup(numberMarkup(f.share)) + " : " + lnMarkup("q")));
      if (s.km != 1) steps.push_back(logOfQ);
      // The surface pressure cancels out, so only the share counts: 1/8 with B = 1/2 gives 7.7 · 3
      // = 23.1 km.
      steps.push_back(
          formulaResult(height(numberMarkup(f.share)), s.km * log(share) / log(s.baseValue), 0));
      break;
    }
  }
  return solution;
}
