/*
 * Supplies the draws and formulas that word problems share. A span is drawn by rejection, after a
 * search over the possible candidates has shown that the redraw loop can end. The half-life
 * functions are rearrangements of share = 0.5^(span / halfLife), and the last function packs a
 * text and one number into a problem, leaving the facts to its caller.
 */
#include "exercise/generators/word_problem.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "numbers/decimal_text.h"
#include "numbers/real.h"

namespace {

constexpr int kSpanDigits = 2;
constexpr int kSpanLowExp = 0;
constexpr int kSpanMantissas = 98;  // 2 .. 99
constexpr int kFractionLimit = 20;

// A half-life of 8 accepts spans from 0.8 to 40.
bool spanFits(Real span, Real halfLife) {
  return !(span < halfLife / 10 || span > 5 * halfLife);
}

// Hands out one chosen mantissa and decade, so that a candidate span is computed exactly as a
// real draw would compute it.
class ChosenDraws final : public Random {
 public:
  ChosenDraws(int mantissaIndex, int decadeIndex) : draws_{mantissaIndex, decadeIndex} {}
  // Ignores the limit and answers by position: the first call gets the mantissa index, the second
  // the decade index.
  int below(int) override { return draws_[next_++ % draws_.size()]; }
  Real real() override { return 0; }

 private:
  std::array<int, 2> draws_;
  std::size_t next_ = 0;
};

bool someSpanFits(Real halfLife, int highExp) {
  for (int decade = 0; decade <= highExp - kSpanLowExp; ++decade) {
    for (int mantissa = 0; mantissa < kSpanMantissas; ++mantissa) {
      ChosenDraws draws(mantissa, decade);
      const TNumber candidate =
          TNumber::CreateSignificant(draws, kSpanDigits, kSpanLowExp, highExp);
      if (spanFits(candidate.value, halfLife)) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<TNumber> drawSpan(Random& random, Real halfLife, int firstHighExp,
                                int redrawHighExp) {
  // Tests the redraw range, not the first one, because the loop below draws only from that. It
  // runs before the random source is touched, so a refusal uses up no draws.
  if (!someSpanFits(halfLife, redrawHighExp)) return std::nullopt;
  TNumber span = TNumber::CreateSignificant(random, kSpanDigits, kSpanLowExp, firstHighExp);
  while (!spanFits(span.value, halfLife))
    span = TNumber::CreateSignificant(random, kSpanDigits, kSpanLowExp, redrawHighExp);
  return span;
}

TNumber drawProperFraction(Random& random) {
  TNumber fraction = TNumber::CreateFraction(random, kFractionLimit);
  while (fraction.denominator < fraction.numerator) fraction.redrawFraction(random, kFractionLimit);
  return fraction;
}

std::string fractionText(const TNumber& fraction) {
  return decimalText(fraction.numerator) + "/" + decimalText(fraction.denominator);
}

Real halfLifeFromDecrease(Real span, Real percent) {
  // Needs a percent strictly between 0 and 100: at 0 the divisor is ln(1) = 0. A loss of 10 % in 3
  // units gives about 19.7.
  return span * log(Real(0.5L)) / log((100 - percent) / 100);
}

Real remainingShare(Real span, Real halfLife) {
  return pow(Real(0.5L), span / halfLife);
}

Real spanUntilShare(Real halfLife, Real share) {
  // Inverse of remainingShare: half-life 8 and share 0.25 give 16.
  return halfLife * log(share) / log(Real(0.5L));
}

std::unique_ptr<TProblem> singleAnswerProblem(std::string taskText, const std::string& label,
                                              Real expected) {
  auto problem = std::make_unique<TProblem>();
  problem->taskText = std::move(taskText);
  problem->setAnswerLabels({label});
  // Slot 0 exists only because setAnswerLabels has just sized the array for one label.
  problem->answerValues[0] = decimalText(expected);
  return problem;
}
