/*
 * Writes the worked solution for three exercise kinds that differ only in unit and variable
 * letter. The given data are first reduced to a base and a step, so the later steps need not know
 * whether a half-life or a percentage was stated. Then comes the general formula for the share q,
 * followed by the question's own steps, which either evaluate q at the given span or solve for the
 * span through spanUntil. Markup and numbers are carried side by side, and the result is computed
 * from the numbers.
 */
#include <cmath>
#include <string>

#include "exercise/solutions/family_solutions.h"
#include "exercise/solutions/solution_text.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"

// Decay, pendulum and fibre: a share B^(t/S) is left after t, with B = 1/2 and S the half-life,
// or B the share left after the stated span S.

namespace {

// Text and number of the same quantity must be set together, or the printed calculation and its
// result would disagree.
struct Decline {
  std::string base;    // markup of B as a power's base
  std::string plain;   // markup of B inside a logarithm's brackets
  std::string step;    // markup of S
  std::string letter;  // "T" or "s"
  Real baseValue;
  Real stepValue;
};

// Kind 9 counts in minutes and kind 12 in kilometres; other kinds fall back to days.
const char* unitOf(int kind) {
  switch (kind) {
    case 9:
      return "Minuten";
    case 12:
      return "km";
    default:
      return "Tage";
  }
}

std::string spanLetter(int kind) {
  return kind == 12 ? "x" : "t";
}

}  // namespace

WorkedSolution solveDecay(const DecayFacts& f, int kind) {
  WorkedSolution solution;
  auto& steps = solution.steps;
  const std::string unit = unitOf(kind);
  const std::string t = spanLetter(kind);
  Decline d;
  if (f.halfLifeGiven) {
    // The fraction needs brackets as the base of a power but not inside a logarithm, hence the two
    // forms.
    d = {"\\(1~2\\)", "1~2", decimalText(f.drawnHalfLife.value), "T", 0.5L, f.drawnHalfLife.value};
    steps.push_back(sentence("Alle " + inl("T = " + d.step) + " " + unit +
                             " halbiert sich der Wert; nach " + inl(t) +
                             " ist noch dieser Anteil da:"));
  } else {
    // A decrease of 12 % leaves the base 0.88, a plain decimal that needs no brackets in either
    // place.
    const Real left = 1 - f.decrease.value / 100;
    d = {decimalText(left),   decimalText(left), decimalText(f.decreaseSpan.value), "s", left,
         f.decreaseSpan.value};
    steps.push_back(sentence("Alle " + inl("s = " + d.step) + " " + unit + " bleiben " +
                             inl(decimalText(100 - f.decrease.value) + " %") + " übrig; nach " +
                             inl(t) + " ist noch dieser Anteil da:"));
  }
  // Shown with letters first; the share lambda below writes the same power with the numbers put
  // in.
  steps.push_back(formula("q = " + d.base + "^{" + t + " : " + d.letter + "}"));
  auto share = [&](const std::string& span) { return d.base + "^{" + span + " : " + d.step + "}"; };
  // Used by PercentLost and AmountAfter only; the other questions look for the span and take their
  // share from other facts.
  const Real q = pow(d.baseValue, f.span.value / d.stepValue);
  const std::string span = decimalText(f.span.value);
  // t = S · ln(r) : ln(B) for a share r to be left.
  auto spanUntil = [&](const std::string& why, const std::string& rMarkup, Real r) {
    steps.push_back(sentence(why + " Auflösen mit dem Logarithmus:"));
    steps.push_back(
        formula(t + " = " + d.letter + " · " + lnMarkup("q") + " : " + lnMarkup(d.plain)));
    // With r and B both below 1 the two logarithms are negative and the span comes out positive.
    // Half-life 5 and r = 1/8 give 5 · 3 = 15.
    steps.push_back(
        formulaResult(t + " = " + d.step + " · " + lnMarkup(rMarkup) + " : " + lnMarkup(d.plain),
                      d.stepValue * log(r) / log(d.baseValue), 0));
  };

  switch (f.question) {
    case DecayQuestion::PercentLost:
      steps.push_back(sentence("Abgenommen hat der Anteil, der zu 100 % fehlt:"));
      steps.push_back(formula("p = 100 · \\(1 - q\\)"));
      // If q is 0.25, the loss is 100 · 0.75 = 75 %.
      steps.push_back(formulaResult("p = 100 · \\(1 - " + share(span) + "\\)", 100 * (1 - q), 0));
      break;
    case DecayQuestion::AmountAfter:
      steps.push_back(sentence("Der Anfangswert mal den Anteil:"));
      steps.push_back(formula("A = A_0 · q"));
      // Multiplies by the unrounded q, so no rounding of the share enters the amount.
      steps.push_back(formulaResult("A = " + decimalText(f.amount.value) + " · " + share(span),
                                    f.amount.value * q, 0));
      break;
    // Only the ratio of the two values counts: from 80 down to 20 is q = 1/4, two half-lives.
    case DecayQuestion::SpanBetween:
      spanUntil("Gesucht ist " + inl(t) + " mit " +
                    inl("q = " + decimalText(f.after.value) + " : " + decimalText(f.before.value)) +
                    ".",
                decimalText(f.after.value) + " : " + decimalText(f.before.value),
                f.after.value / f.before.value);
      break;
    // Here the percentage is what is left, so it serves as the share directly.
    case DecayQuestion::SpanUntilPercent:
      spanUntil("Gesucht ist " + inl(t) + " mit " +
                    inl("q = " + decimalText(f.percent.value) + " %") + ".",
                decimalText(f.percent.value) + " : 100", f.percent.value / 100);
      break;
    case DecayQuestion::SpanUntilFraction:
      // Divides as Real, because whole-number division would turn a proper fraction into 0.
      spanUntil("Gesucht ist " + inl(t) + " mit " + inl("q = " + numberMarkup(f.share)) + ".",
                numberMarkup(f.share), static_cast<Real>(f.share.numerator) / f.share.denominator);
      break;
    // Here the percentage is what is gone, so it is turned into the remainder first: 30 % lost
    // means ln(70 : 100).
    case DecayQuestion::SpanUntilLost:
      spanUntil("Übrig bleiben " +
                    inl("100 % - " + decimalText(f.percent.value) +
                        " % = " + decimalText(100 - f.percent.value) + " %") +
                    "; gesucht ist " + inl(t) + " mit " +
                    inl("q = " + decimalText(100 - f.percent.value) + " %") + ".",
                decimalText(100 - f.percent.value) + " : 100", (100 - f.percent.value) / 100);
      break;
  }
  return solution;
}
