/*
 * Builds a word problem about a liquid whose temperature difference to its surroundings shrinks
 * exponentially. Two different temperatures are drawn, then the pace is stated as a halving time
 * or a percentage loss; both become one half-life, from which the answer is computed. A draw that
 * yields no usable question restarts the loop with fresh numbers.
 */
#include <cmath>
#include <string>
#include <vector>

#include "exercise/generators/word_problem.h"
#include "exercise/problem.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"
#include "numbers/tnumber.h"

namespace {

const std::vector<std::string> kStartTemperatures = {"15", "5", "20", "30", "10"};
const std::vector<std::string> kSurroundings = {"15", "5", "10", "36", "70", "80"};
// A redraw never gives 15 °C but may give 0 °C.
const std::vector<std::string> kOtherSurroundings = {"0", "5", "10", "36", "70", "80"};
const std::vector<std::string> kMinutes = {"5", "10", "15", "20", "60"};
const std::vector<std::string> kDecreases = {"5", "10", "15", "20", "60"};

constexpr int kSpanFirstHighExp = 0;
constexpr int kSpanRedrawHighExp = 1;

}  // namespace

std::unique_ptr<TProblem> TProblem::CreateCooling(Random& random) {
  for (;;) {
    const TNumber start = TNumber::CreateChoice(random, kStartTemperatures);
    TNumber surroundings = TNumber::CreateChoice(random, kSurroundings);
    // Equal temperatures would leave no difference to shrink and make T0 - Tu a zero divisor
    // below.
    while (surroundings.value == start.value)
      surroundings = TNumber::CreateChoice(random, kOtherSurroundings);
    const TNumber minutes = TNumber::CreateChoice(random, kMinutes);
    const Real T0 = start.value;
    const Real Tu = surroundings.value;
    CoolingFacts facts;
    facts.start = start;
    facts.surroundings = surroundings;
    facts.minutes = minutes;
    // Captures facts by reference, so fields set further down still reach the problem: the copy is
    // made only when a return calls this.
    auto withFacts = [&facts](std::unique_ptr<TProblem> problem) {
      problem->facts = {13, facts};
      return problem;
    };

    std::string text = "Eine Flüssigkeit mit einer Temperatur  von " + start.toText() +
                       " °C kommt in eine Umgebung mit einer Temperatur von " +
                       surroundings.toText() + " °C. ";
    Real halfLife = minutes.value;
    if (random.below(2) == 0) {
      text += "Dabei halbiert sich die Temperaturdifferenz zur Umgebung in " + minutes.toText() +
              " Minuten. ";
    } else {
      const TNumber decrease = TNumber::CreateChoice(random, kDecreases);
      text += "Dabei verringert sich die Temperaturdifferenz zur Umgebung in " + minutes.toText() +
              " Minuten um " + decrease.toText() + "%. ";
      // The formulas below need a half-life, so the stated loss is converted: 20% in 10 minutes
      // gives about 31 minutes.
      halfLife = halfLifeFromDecrease(minutes.value, decrease.value);
      facts.halvingGiven = false;
      facts.decrease = decrease;
    }
    facts.halfLife = halfLife;

    // The difference decays, not the temperature itself: from 20 °C in 80 °C, two half-lives leave
    // a quarter of 60, so the answer is 80 - 15 = 65 °C.
    if (random.below(2) == 0) {
      const auto span = drawSpan(random, halfLife, kSpanFirstHighExp, kSpanRedrawHighExp);
      if (!span) continue;  // cannot happen for these half-lives; kept so the loop cannot hang
      text += "Welche Temperatur wird nach " + span->toText() + " Minuten erreicht?";
      facts.question = CoolingQuestion::TemperatureAfter;
      facts.span = *span;
      return withFacts(singleAnswerProblem(
          text, "Temperatur in °C:", Tu - remainingShare(span->value, halfLife) * (Tu - T0)));
    }
    const Real r = random.real();
    // For r from 0 to 1 this lies 5% to 95% of the way to Tu, rounded to whole degrees. Rounding
    // can still land on Tu: 95% of the way from 10 to 5 is 5.25, which becomes 5.
    const Real target = nearbyint((0.9L * r + 0.05L) * (Tu - T0) + T0);
    // The surroundings' own temperature is reached only after endless time: draw again.
    if (target == Tu) continue;
    text += "Nach wie viel Minuten wird eine Temperatur von " +
            decimalText(static_cast<long long>(target)) + "°C erreicht?";
    facts.question = CoolingQuestion::TimeUntil;
    facts.target = target;
    return withFacts(singleAnswerProblem(
        text, "Zeit in Minuten:", spanUntilShare(halfLife, (target - Tu) / (T0 - Tu))));
  }
}
