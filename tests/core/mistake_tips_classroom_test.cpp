// The typical mistakes pupils make, worked out here from the exercise's numbers as a pupil
// would calculate them (not with the catalogue's own formulas): each gets the tip that names it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "exercise/kinds.h"
#include "helps/mistake_tips.h"
#include "numbers/decimal_text.h"
#include "numbers/random.h"
#include "numbers/real.h"
#include "numbers/rounded_text.h"

namespace {

using Typed = std::vector<std::string>;
// What the pupil types for this exercise, or none when the mistake does not fit it.
using Mistake = std::function<std::optional<Typed>(const TProblem&)>;

// The variant must hold F, or std::get throws std::bad_variant_access and ends the test. So the
// kind of a row in kCases and the facts type its lambda asks for have to fit together. The result
// is a reference into p and lives no longer than p.
template <class F>
const F& facts(const TProblem& p) {
  return std::get<F>(p.facts.numbers);
}
// Reads the right answer back from its stored text, so it is as exact as that text. Nothing is
// checked here: box must be an index into answerValues and the text must be readable.
Real expected(const TProblem& p, std::size_t box) {
  return *readDecimalText(p.answerValues[box]);
}
// The cast comes before the division, so 3/8 gives 0.375 even from whole-number fields.
Real fraction(const TNumber& n) {
  return static_cast<Real>(n.numerator) / n.denominator;
}
// For exercises with a single box. A mistaken formula can divide by zero or take the logarithm of
// 0; such a result is infinite or NaN, which nobody can type, so the exercise counts as one the
// mistake does not fit. Rows that build Typed themselves skip this check.
std::optional<Typed> one(Real x) {
  if (!isfinite(x)) return std::nullopt;
  return Typed{roundedText(x)};
}
// True when the first answer is itself a span, so that dividing it by decreaseSpan gives the
// number of periods.
bool asksSpan(const DecayFacts& d) {
  return d.question != DecayQuestion::PercentLost && d.question != DecayQuestion::AmountAfter;
}

// One row of the table: seeds is the last seed tried, counting from 1, and tipStart needs to match
// only the beginning of the tip.
struct Case {
  const char* name;
  int kind;
  std::uint64_t seeds;
  Mistake typed;
  const char* tipStart;
};

// Each row is counted on its own, so the order of the rows does not matter. A lambda first returns
// nullopt for variants where the mistake makes no sense, then works out the pupil's result.
const Case kCases[] = {
    {"b and c swapped, c not positive", 2, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       // With c = -2 and b = 0,5 the pupil types -2 as the base, which no exponential function can
       // have.
       if (expected(p, 1) > 0) return std::nullopt;
       return Typed{p.answerValues[1], p.answerValues[0]};
     },
     "Hast du b und c vertauscht?"},
    {"1/100 = 0,1^x with x = -2", 6, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& f = facts<EquationExactFacts>(p);
       if (!(f.power.value < 1 && f.base.value < 1)) return std::nullopt;
       // 0,25 = 0,5^x has x = 2; the pupil types -2.
       return one(-f.exponent);
     },
     "Prüfe das Vorzeichen von x: Sind Potenz und Basis kleiner als 1, ist der Exponent "
     "positiv."},
    {"log of a number below 1 to a base above 1, sign lost", 8, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& f = facts<LogarithmFacts>(p);
       if (!(f.argument.value < 1 && f.base.value > 1)) return std::nullopt;
       // 1/8 as a power of 2 has x = -3; the pupil types 3.
       return one(-f.exponent);
     },
     "Prüfe das Vorzeichen von x: Ist die Potenz kleiner als 1 und die Basis größer als 1"},
    {"pendulum: number of periods typed", 9, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& d = facts<DecayFacts>(p);
       if (d.halfLifeGiven || !asksSpan(d)) return std::nullopt;
       // With a decrease stated per 4 units and a right answer of 12, the pupil stops at 12 / 4 =
       // 3.
       return one(expected(p, 0) / d.decreaseSpan.value);
     },
     "Das ist die Anzahl der Zeitabschnitte"},
    {"fibre: number of periods typed", 12, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& d = facts<DecayFacts>(p);
       if (d.halfLifeGiven || !asksSpan(d)) return std::nullopt;
       return one(expected(p, 0) / d.decreaseSpan.value);
     },
     "Das ist die Anzahl der Teilstrecken"},
    {"pendulum: period divided by the number of periods", 9, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& d = facts<DecayFacts>(p);
       if (d.halfLifeGiven || !asksSpan(d)) return std::nullopt;
       const Real periods = expected(p, 0) / d.decreaseSpan.value;
       // Same numbers: 4 / 3 instead of 4 · 3 = 12. One period exactly gives the right answer and
       // is dropped by the test loop.
       return one(d.decreaseSpan.value / periods);
     },
     "Geteilt statt multipliziert?"},
    {"fibre: span and period swapped in the exponent", 12, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& d = facts<DecayFacts>(p);
       if (d.halfLifeGiven || d.question != DecayQuestion::PercentLost) return std::nullopt;
       const Real left = 1 - d.decrease.value / 100;
       // The right exponent is span / decreaseSpan. With 20 % lost per 1 and a span of 2, the
       // right loss is 100 · (1 - 0,8^2) = 36; swapped, 100 · (1 - 0,8^0,5) gives about 10,6.
       return one(100 * (1 - pow(left, d.decreaseSpan.value / d.span.value)));
     },
     "Strecke und Teilstrecke vertauscht?"},
    {"warming: the difference typed with its minus sign", 13, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& c = facts<CoolingFacts>(p);
       if (c.question != CoolingQuestion::TemperatureAfter ||
           !(c.surroundings.value > c.start.value))
         return std::nullopt;
       // The surroundings are warmer, so the difference is negative: 15 in surroundings of 20
       // gives -5.
       return one(expected(p, 0) - c.surroundings.value);
     },
     "Das ist die Temperaturdifferenz zur Umgebung"},
    {"cooling: 0,6 for a decrease by 60 %", 13, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& c = facts<CoolingFacts>(p);
       if (c.halvingGiven || c.decrease.value != 60 ||
           c.question != CoolingQuestion::TemperatureAfter)
         return std::nullopt;
       const Real T0 = c.start.value;
       const Real Tu = c.surroundings.value;
       // A decrease by 60 % leaves 0,4. From 80 in surroundings of 20, after one stated interval,
       // the pupil gets 20 + 60 · 0,6 = 56 instead of 44.
       return one(Tu + (T0 - Tu) * pow(Real(0.6L), c.span.value / c.minutes.value));
     },
     "Der Faktor ist der Anteil, der bleibt"},
    {"decay: 5/8 left computed with 3/8", 4, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& d = facts<DecayFacts>(p);
       if (d.question != DecayQuestion::SpanUntilFraction) return std::nullopt;
       // The share is what remains. For 5/8 the right span is about 0,68 half-lives, with 3/8 it
       // becomes about 1,42. A share of 1/2 gives the same result both ways and is not counted.
       return one(d.halfLife * log(1 - fraction(d.share)) / log(Real(0.5L)));
     },
     "Abnahme und verbleibenden Anteil verwechselt?"},
    {"air pressure with 1,12 instead of 0,88", 11, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& f = facts<PressureFacts>(p);
       if (f.body != 0 || f.question != PressureQuestion::PressureAt) return std::nullopt;
       // At 1 km this gives 1134,56 instead of 1013 · 0,88 = 891,44.
       return one(1013 * pow(Real(1.12L), f.height.value));
     },
     "Der Druck fällt: Bei 12 % Abnahme je km ist der Faktor 0,88"},
    {"air pressure: lg of the share over ln 0,88", 11, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& f = facts<PressureFacts>(p);
       if (f.body != 0 || f.question != PressureQuestion::HeightForShare) return std::nullopt;
       // Mixing the logarithms makes the height too small by the factor ln 10, about 2,3: for a
       // share of 1/2 about 2,4 instead of 5,4.
       return one(log10(fraction(f.share)) / log(Real(0.88L)));
     },
     "lg und ln gemischt?"},
    {"Titan: the same drop in hPa every km", 11, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& f = facts<PressureFacts>(p);
       if (f.body != 1 || f.question != PressureQuestion::PressureAt) return std::nullopt;
       // A straight line from 1500 at height 0 to 1 at height 175, about 8,57 hPa less per km.
       return one(1500 - (1500 - 1) / 175.0L * f.height.value);
     },
     "Der Druck fällt nicht je km um gleich viele hPa"},
    {"Venus: the height of the share with the same drop every km", 11, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& f = facts<PressureFacts>(p);
       if (f.body != 2 || f.question != PressureQuestion::HeightForShare) return std::nullopt;
       // The pressure lost, divided by a constant drop of 45000 / 7,7 per km. A share of 1/4 gives
       // 67500 / 5844, about 11,55 km.
       return one((1 - fraction(f.share)) * 90000 / (45000 / 7.7L));
     },
     "Der Druck fällt nicht je km um gleich viele hPa"},
    {"y-axis: the shift left out", 14, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& f = facts<IntersectionFacts>(p);
       if (f.question != IntersectionQuestion::YAxis) return std::nullopt;
       // At x = 0 the shift still leaves the factor b^s. With a = 2, b = 3, s = 1, c = -4 the
       // right y is 2, but a + c gives -2.
       return Typed{"0", roundedText(f.a.value + f.c.value)};
     },
     "Verschiebung vergessen?"},
    {"x-axis: the sign of the shift", 14, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& f = facts<IntersectionFacts>(p);
       if (f.question != IntersectionQuestion::XAxis) return std::nullopt;
       // The shift has to be subtracted. With a = 2, b = 2, c = -8, s = 1 the logarithms give 2,
       // so x = 1 is right and 3 is typed.
       const Real x = log(-f.c.value / f.a.value) / log(f.b.value) + f.s.value;
       return Typed{roundedText(x), "0"};
     },
     "Vorzeichen der Verschiebung?"},
    {"y-axis: c left out", 14, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& f = facts<IntersectionFacts>(p);
       if (f.question != IntersectionQuestion::YAxis) return std::nullopt;
       return Typed{"0", roundedText(f.a.value * pow(f.b.value, f.s.value))};
     },
     "Die Zahl am Ende vergessen?"},
    {"two graphs: the base ratio upside down", 14, 4000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& f = facts<IntersectionFacts>(p);
       if (f.question != IntersectionQuestion::TwoGraphs) return std::nullopt;
       // a·b^(x+s) = a2·b2^(x+s2)  ->  (b2/b)^x = a·b^s / (a2·b2^s2), with b/b2 taken instead.
       const Real right =
           f.a.value * pow(f.b.value, f.s.value) / (f.a2.value * pow(f.b2.value, f.s2.value));
       // Inverting the ratio only flips the sign of its logarithm, so the typed x is the right one
       // negated. The second box keeps the right answer, so the tip has to come from x alone.
       const Real x = log(right) / log(f.b.value / f.b2.value);
       return Typed{roundedText(x), p.answerValues[1]};
     },
     "Quotient umgedreht?"},
    {"interest: the rate from the rounded amount", 10, 40000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& i = facts<InterestFacts>(p);
       if (i.question != InterestQuestion::Rate) return std::nullopt;
       // The method is right and only the input is rounded: 1000 growing to 1102,5 in 2 years is 5
       // %, but from 1103 it comes out as about 5,02 %. Only seeds where the result is no longer
       // accepted count, and this row tries ten times as many as the rows above.
       const Real rate = 100 * (pow(i.end.value / i.start.value, 1 / i.years.value) - 1);
       return one(rate);
     },
     "Richtig gerechnet, aber der Endbetrag im Text ist gerundet: Der Zinssatz"},
    {"interest: the years from the rounded amount", 10, 40000,
     [](const TProblem& p) -> std::optional<Typed> {
       const auto& i = facts<InterestFacts>(p);
       if (i.question != InterestQuestion::Years) return std::nullopt;
       // With the same amounts at 5 %, 1103 gives about 2,01 years instead of 2.
       return one(log(i.end.value / i.start.value) / log(1 + i.rate.value / 100));
     },
     "Richtig gerechnet, aber der Endbetrag im Text ist gerundet: Die Anzahl der Jahre"},
};

// For each row, exercises are built from consecutive seeds and filtered down to those with a real
// mistake; the share of these whose tip begins with tipStart decides.
TEST(MistakeTipsInClass, EachTypicalMistakeGetsTheTipThatNamesIt) {
  for (const Case& c : kCases) {
    int applied = 0;
    int named = 0;
    for (std::uint64_t seed = 1; seed <= c.seeds; ++seed) {
      SeededRandom random(seed);
      const auto problem = createProblem(c.kind, random);
      const auto typed = c.typed(*problem);
      if (!typed) continue;
      // A mistake that happens to give the right answer is no mistake here.
      bool wrong = false;
      // One box that is not accepted is enough, since a mistake may leave the other box right.
      for (std::size_t box = 0; box < typed->size(); ++box)
        wrong = wrong ||
                judgeAnswer((*typed)[box], problem->answerValues[box]) != AnswerResult::Accepted;
      if (!wrong) continue;
      // A mistake that happens to give a rounding of the right answer gets the rounding tip.
      bool rounding = false;
      for (std::size_t box = 0; box < typed->size(); ++box)
        rounding = rounding || roundedTooCoarsely((*typed)[box], expected(*problem, box));
      if (rounding) continue;
      // Counted only after all the filters, so that exercises where another result is due do not
      // lower the share.
      ++applied;
      const auto tip = mistakeTip(*problem, *typed);
      // No tip at all counts against the row just like a different tip.
      if (tip && tip->starts_with(c.tipStart)) ++named;
    }
    // Without this minimum, a row whose mistake never fits would pass the next check with 0 of 0.
    EXPECT_GE(applied, 10) << c.name;
    // Integer division rounds the bound down: 10 exercises need 9 named, 39 need 37.
    EXPECT_GE(named, applied * 95 / 100) << c.name << ": " << named << " of " << applied;
  }
}

}  // namespace
