#include "helps/mistake_catalogue.h"
#include "numbers/real.h"

#include <cmath>
#include <variant>

namespace {

using Expected = std::vector<Real>;
using Mistake = MistakenAnswers;
using Match = MistakeEntry::Match;

constexpr KindSet kinds(std::initializer_list<int> list) {
  KindSet set = 0;
  for (int k : list) set = static_cast<KindSet>(set | kindBit(k));
  return set;
}

const Real kLn10 = log(Real(10.0L));
const Real kLnHalf = log(Real(0.5L));

// A mistaken value only where it exists: no logarithm of 0 or less, no division by 0.
std::optional<Real> finite(Real x) {
  if (!isfinite(x)) return std::nullopt;
  return x;
}
std::optional<Real> inverse(Real x) {
  if (x == 0) return std::nullopt;
  return 1 / x;
}
std::optional<Real> spanUntil(Real halfLife, Real share) {
  if (!(share > 0) || share == 1) return std::nullopt;
  return finite(halfLife * log(share) / kLnHalf);
}
Real fractionValue(const TNumber& n) {
  return static_cast<Real>(n.numerator) / n.denominator;
}

template <class F>
const F* get(const ExerciseFacts& facts) {
  return std::get_if<F>(&facts.numbers);
}

// --- graph reading and two points -----------------------------------------------------------

// The base is the second answer of kinds 1 and 5 and the first of kind 2.
std::size_t baseBox(const ExerciseFacts& f) {
  return f.kind == 2 ? 0 : 1;
}

Mistake anyBase(const ExerciseFacts& f, const Expected&) {
  Mistake m;
  m[baseBox(f)] = 0;
  return m;
}
Mistake baseInverted(const ExerciseFacts& f, const Expected& e) {
  Mistake m;
  m[baseBox(f)] = inverse(e[baseBox(f)]);
  return m;
}
Mistake signOfFirst(const ExerciseFacts&, const Expected& e) {
  return {-e[0], std::nullopt};
}
Mistake signOfSecond(const ExerciseFacts&, const Expected& e) {
  return {std::nullopt, -e[1]};
}
Mistake bothSwapped(const ExerciseFacts&, const Expected& e) {
  return {e[1], e[0]};
}
Mistake secondInverted(const ExerciseFacts&, const Expected& e) {
  return {std::nullopt, inverse(e[1])};
}

// --- equations and logarithms ---------------------------------------------------------------

Mistake xInverted(const ExerciseFacts&, const Expected& e) {
  return {inverse(e[0]), std::nullopt};
}
// The value of the power b^x = p and its base, as the exercise gives them; none for kind 7
// when the power's value is not positive.
struct PowerAndBase {
  Real power;
  Real base;
};
std::optional<PowerAndBase> powerAndBase(const ExerciseFacts& f) {
  if (const auto* q = get<EquationExactFacts>(f))
    return PowerAndBase{q->power.value, q->base.value};
  if (const auto* q = get<LogarithmFacts>(f)) return PowerAndBase{q->argument.value, q->base.value};
  if (const auto* q = get<EquationCalcFacts>(f)) {
    const Real power = (q->alone.value - q->constant.value) / q->factor.value;
    if (power > 0) return PowerAndBase{power, q->base.value};
  }
  return std::nullopt;
}
// x with its sign flipped, where power and base lie on the given sides of 1.
template <bool powerBelowOne, bool baseBelowOne>
Mistake xNegated(const ExerciseFacts& f, const Expected& e) {
  const auto pb = powerAndBase(f);
  if (!pb || (pb->power < 1) != powerBelowOne || (pb->base < 1) != baseBelowOne) return {};
  return {-e[0], std::nullopt};
}
// lg of the number over ln of the base, or the other way round.
Mistake lgOverLn(const ExerciseFacts&, const Expected& e) {
  return {e[0] / kLn10, std::nullopt};
}
Mistake lnOverLg(const ExerciseFacts&, const Expected& e) {
  return {e[0] * kLn10, std::nullopt};
}
// The constant brought to the other side without changing its sign.
Mistake constantKeptSign(const ExerciseFacts& f, const Expected&) {
  const auto* q = get<EquationCalcFacts>(f);
  if (!q || q->constant.value == 0) return {};
  const Real ratio = (q->alone.value + q->constant.value) / q->factor.value;
  if (!(ratio > 0)) return {};
  return {finite(log(ratio) / log(q->base.value)), std::nullopt};
}
// The logarithm taken before dividing by the factor.
Mistake factorLeftIn(const ExerciseFacts& f, const Expected&) {
  const auto* q = get<EquationCalcFacts>(f);
  if (!q || q->factor.value == 1) return {};
  const Real rest = q->alone.value - q->constant.value;
  if (!(rest > 0)) return {};
  return {finite(log(rest) / log(q->base.value)), std::nullopt};
}

// --- half-life stories (decay, pendulum, fibre) ---------------------------------------------

// The answer recomputed with another half-life, and the span and half-life swapped in the
// exponent; both from the same formulas the exercise uses.
std::optional<Real> decayAnswer(const DecayFacts& d, Real halfLife, bool swapped) {
  const Real t = d.span.value;
  const Real exponent = swapped ? halfLife / t : t / halfLife;
  switch (d.question) {
    case DecayQuestion::PercentLost:
      return 100 * (1 - pow(Real(0.5L), exponent));
    case DecayQuestion::AmountAfter:
      return d.amount.value * pow(Real(0.5L), exponent);
    case DecayQuestion::SpanBetween:
      return spanUntil(halfLife, d.after.value / d.before.value);
    case DecayQuestion::SpanUntilPercent:
      return spanUntil(halfLife, d.percent.value / 100);
    case DecayQuestion::SpanUntilFraction:
      return spanUntil(halfLife, fractionValue(d.share));
    case DecayQuestion::SpanUntilLost:
      return spanUntil(halfLife, (100 - d.percent.value) / 100);
  }
  return std::nullopt;
}

bool asksSpan(const DecayFacts& d) {
  return d.question != DecayQuestion::PercentLost && d.question != DecayQuestion::AmountAfter;
}

// The remaining share for the decrease or the other way round.
Mistake decayOtherShare(const ExerciseFacts& f, const Expected& e) {
  const auto* d = get<DecayFacts>(f);
  if (!d) return {};
  switch (d->question) {
    case DecayQuestion::PercentLost:
      return {100 - e[0], std::nullopt};
    case DecayQuestion::AmountAfter:
      return {d->amount.value - e[0], std::nullopt};
    case DecayQuestion::SpanUntilPercent:
      return {spanUntil(d->halfLife, (100 - d->percent.value) / 100), std::nullopt};
    case DecayQuestion::SpanUntilLost:
      return {spanUntil(d->halfLife, d->percent.value / 100), std::nullopt};
    case DecayQuestion::SpanUntilFraction:
      return {spanUntil(d->halfLife, 1 - fractionValue(d->share)), std::nullopt};
    default:
      return {};
  }
}
// Span over half-life turned upside down in the exponent; for a span asked, the half-life
// divided by the number of half-lives instead of multiplied.
Mistake decaySwapped(const ExerciseFacts& f, const Expected& e) {
  const auto* d = get<DecayFacts>(f);
  if (!d) return {};
  if (asksSpan(*d)) {
    if (e[0] == 0) return {};
    return {finite(d->halfLife * d->halfLife / e[0]), std::nullopt};
  }
  return {decayAnswer(*d, d->halfLife, true), std::nullopt};
}
// The number of half-lives given where the span was asked.
Mistake decayHalfLivesCounted(const ExerciseFacts& f, const Expected& e) {
  const auto* d = get<DecayFacts>(f);
  if (!d || !asksSpan(*d)) return {};
  return {e[0] / d->halfLife, std::nullopt};
}
// The span of the stated decrease taken for the half-life.
Mistake decaySpanAsHalfLife(const ExerciseFacts& f, const Expected&) {
  const auto* d = get<DecayFacts>(f);
  if (!d || d->halfLifeGiven) return {};
  return {decayAnswer(*d, d->decreaseSpan.value, false), std::nullopt};
}

// The stories that state a decrease over a period instead of a half-life: the answer with
// the remaining share per period q = 1 - decrease/100, from the same formulas.
std::optional<Real> periodAnswer(const DecayFacts& d, Real q, bool swapped) {
  if (!(q > 0) || q == 1) return std::nullopt;
  const Real halfLife = finite(d.decreaseSpan.value * kLnHalf / log(q)).value_or(0);
  if (!(halfLife > 0)) return std::nullopt;
  if (!swapped) return decayAnswer(d, halfLife, false);
  const Real exponent = d.decreaseSpan.value / d.span.value;
  if (d.question == DecayQuestion::PercentLost) return 100 * (1 - pow(q, exponent));
  if (d.question == DecayQuestion::AmountAfter) return d.amount.value * pow(q, exponent);
  return std::nullopt;
}
const DecayFacts* periodStory(const ExerciseFacts& f) {
  const auto* d = get<DecayFacts>(f);
  return d && !d->halfLifeGiven ? d : nullptr;
}
// The number of periods given where the span was asked.
Mistake periodsCounted(const ExerciseFacts& f, const Expected& e) {
  const auto* d = periodStory(f);
  if (!d || !asksSpan(*d)) return {};
  return {e[0] / d->decreaseSpan.value, std::nullopt};
}
// The period divided by the number of periods instead of multiplied.
Mistake periodDivided(const ExerciseFacts& f, const Expected& e) {
  const auto* d = periodStory(f);
  if (!d || !asksSpan(*d) || e[0] == 0) return {};
  return {finite(d->decreaseSpan.value * d->decreaseSpan.value / e[0]), std::nullopt};
}
// Span and period swapped in the exponent.
Mistake periodSwapped(const ExerciseFacts& f, const Expected&) {
  const auto* d = periodStory(f);
  if (!d) return {};
  return {periodAnswer(*d, 1 - d->decrease.value / 100, true), std::nullopt};
}
// The decrease taken for the share that is left (0,6 for a decrease of 60 %). Only for a
// decrease above half: a small one taken for the factor leaves next to nothing after a few
// periods, a value that other mistakes give as well.
Mistake periodDecreaseAsFactor(const ExerciseFacts& f, const Expected&) {
  const auto* d = periodStory(f);
  if (!d || !(d->decrease.value > 50)) return {};
  return {periodAnswer(*d, d->decrease.value / 100, false), std::nullopt};
}

// --- air pressure ---------------------------------------------------------------------------

// The answer with another factor per km.
std::optional<Real> pressureWithFactor(const PressureFacts& p, Real factor) {
  switch (p.question) {
    case PressureQuestion::PressureAt:
      return p.surfacePressure.value * pow(factor, p.height.value);
    case PressureQuestion::HeightForPressure:
      return finite(log(p.target.value / p.surfacePressure.value) / log(factor));
    case PressureQuestion::HeightForShare:
      return finite(log(fractionValue(p.share)) / log(factor));
  }
  return std::nullopt;
}
// The share of the surface pressure the question names; none when it asks the pressure.
std::optional<Real> pressureShare(const PressureFacts& p) {
  if (p.question == PressureQuestion::HeightForPressure)
    return p.target.value / p.surfacePressure.value;
  if (p.question == PressureQuestion::HeightForShare) return fractionValue(p.share);
  return std::nullopt;
}
// The earth's text states the decrease per km; Titan and Venus state a pressure at a height.
const PressureFacts* earth(const ExerciseFacts& f) {
  const auto* p = get<PressureFacts>(f);
  return p && p->body == 0 ? p : nullptr;
}
// The decrease per km used as the factor per km instead of what is left (0,12 for 12 %).
Mistake pressureDecreaseAsFactor(const ExerciseFacts& f, const Expected&) {
  const auto* p = earth(f);
  if (!p) return {};
  return {pressureWithFactor(*p, p->decreasePerKm.value / 100), std::nullopt};
}
// A growth by the percentage instead of a decrease (1,12 for 12 %).
Mistake pressureGrowthFactor(const ExerciseFacts& f, const Expected&) {
  const auto* p = earth(f);
  if (!p) return {};
  return {pressureWithFactor(*p, 1 + p->decreasePerKm.value / 100), std::nullopt};
}
// lg on one side and ln on the other of the equation for the height.
Mistake pressureLgOverLn(const ExerciseFacts& f, const Expected& e) {
  const auto* p = get<PressureFacts>(f);
  if (!p || !pressureShare(*p)) return {};
  return {e[0] / kLn10, std::nullopt};
}
Mistake pressureLnOverLg(const ExerciseFacts& f, const Expected& e) {
  const auto* p = get<PressureFacts>(f);
  if (!p || !pressureShare(*p)) return {};
  return {e[0] * kLn10, std::nullopt};
}
// The drop the text states, spread evenly over the kilometres: the same number of hPa per km.
Mistake pressureLinear(const ExerciseFacts& f, const Expected&) {
  const auto* p = get<PressureFacts>(f);
  if (!p) return {};
  // The stated point (height, share left): 12 % less after 1 km, 1 of 1500 hPa at 175 km,
  // half at 7,7 km.
  const Real height = p->body == 1 ? 175 : p->body == 2 ? 7.7L : 1;
  const Real left = p->body == 1   ? 1 / p->surfacePressure.value
                    : p->body == 2 ? 0.5L
                                   : 1 - p->decreasePerKm.value / 100;
  const Real dropPerKm = (1 - left) / height;  // as a share of the surface pressure
  if (p->question == PressureQuestion::PressureAt)
    return {p->surfacePressure.value * (1 - dropPerKm * p->height.value), std::nullopt};
  return {(1 - *pressureShare(*p)) / dropPerKm, std::nullopt};
}

// --- compound interest ----------------------------------------------------------------------

Mistake interestGrowthFactor(const ExerciseFacts& f, const Expected& e) {
  const auto* i = get<InterestFacts>(f);
  if (!i || i->question != InterestQuestion::Rate) return {};
  return {1 + e[0] / 100, std::nullopt};
}
Mistake interestRateAsFraction(const ExerciseFacts& f, const Expected& e) {
  const auto* i = get<InterestFacts>(f);
  if (!i || i->question != InterestQuestion::Rate) return {};
  return {e[0] / 100, std::nullopt};
}
Mistake interestMultipliedBack(const ExerciseFacts& f, const Expected&) {
  const auto* i = get<InterestFacts>(f);
  if (!i || i->question != InterestQuestion::StartAmount) return {};
  return {i->end.value * i->growth, std::nullopt};
}
Mistake interestSimple(const ExerciseFacts& f, const Expected&) {
  const auto* i = get<InterestFacts>(f);
  if (!i || i->question != InterestQuestion::FinalAmount) return {};
  return {i->start.value * (1 + i->years.value * i->rate.value / 100), std::nullopt};
}

// The rate or the years recomputed from the rounded final amount the text states.
std::optional<Real> fromRoundedAmount(const ExerciseFacts& f, InterestQuestion asked) {
  const auto* i = get<InterestFacts>(f);
  if (!i || i->question != asked || !(i->start.value > 0) || !(i->end.value > 0))
    return std::nullopt;
  const Real growth = i->end.value / i->start.value;
  if (asked == InterestQuestion::Rate) return 100 * (pow(growth, 1 / i->years.value) - 1);
  return finite(log(growth) / log(1 + i->rate.value / 100));
}
Mistake interestRateFromRoundedAmount(const ExerciseFacts& f, const Expected&) {
  return {fromRoundedAmount(f, InterestQuestion::Rate), std::nullopt};
}
Mistake interestYearsFromRoundedAmount(const ExerciseFacts& f, const Expected&) {
  return {fromRoundedAmount(f, InterestQuestion::Years), std::nullopt};
}

// --- cooling --------------------------------------------------------------------------------

Mistake coolingDifference(const ExerciseFacts& f, const Expected& e) {
  const auto* c = get<CoolingFacts>(f);
  if (!c || c->question != CoolingQuestion::TemperatureAfter) return {};
  return {fabs(e[0] - c->surroundings.value), std::nullopt};
}
// The temperature itself decaying, as if the surroundings were at 0 °C.
Mistake coolingWithoutSurroundings(const ExerciseFacts& f, const Expected&) {
  const auto* c = get<CoolingFacts>(f);
  if (!c) return {};
  if (c->question == CoolingQuestion::TemperatureAfter)
    return {c->start.value * pow(Real(0.5L), c->span.value / c->halfLife), std::nullopt};
  if (c->start.value == 0) return {};
  return {spanUntil(c->halfLife, c->target / c->start.value), std::nullopt};
}
Mistake coolingSignedDifference(const ExerciseFacts& f, const Expected& e) {
  const auto* c = get<CoolingFacts>(f);
  if (!c || c->question != CoolingQuestion::TemperatureAfter) return {};
  return {e[0] - c->surroundings.value, std::nullopt};
}
// The decrease taken for the share of the difference that is left (0,6 for 60 %).
Mistake coolingDecreaseAsFactor(const ExerciseFacts& f, const Expected&) {
  const auto* c = get<CoolingFacts>(f);
  if (!c || c->halvingGiven || !(c->decrease.value > 50)) return {};
  const Real q = c->decrease.value / 100;
  const Real T0 = c->start.value;
  const Real Tu = c->surroundings.value;
  const Real exponent = 1 / c->minutes.value;
  if (c->question == CoolingQuestion::TemperatureAfter)
    return {Tu - pow(q, c->span.value * exponent) * (Tu - T0), std::nullopt};
  const Real share = (c->target - Tu) / (T0 - Tu);
  if (!(share > 0)) return {};
  return {finite(c->minutes.value * log(share) / log(q)), std::nullopt};
}
Mistake coolingSpanAsHalfLife(const ExerciseFacts& f, const Expected&) {
  const auto* c = get<CoolingFacts>(f);
  if (!c || c->halvingGiven) return {};
  const Real h = c->minutes.value;
  const Real T0 = c->start.value;
  const Real Tu = c->surroundings.value;
  if (c->question == CoolingQuestion::TemperatureAfter)
    return {Tu - pow(Real(0.5L), c->span.value / h) * (Tu - T0), std::nullopt};
  return {spanUntil(h, (c->target - Tu) / (T0 - Tu)), std::nullopt};
}

// --- intersections -------------------------------------------------------------------------

// y = a·b^(x + s) + c, with the shift taken as s·sign (0: left out, -1: sign flipped).
Real yOnAxis(const IntersectionFacts& i, Real shiftSign) {
  return i.a.value * pow(i.b.value, shiftSign * i.s.value) + i.c.value;
}
// Where y = a·b^(x + s) + c meets y = 0, or the second graph, with the shifts taken as
// s·sign; and the base ratio turned upside down.
std::optional<Real> xOfIntersection(const IntersectionFacts& i, Real shiftSign,
                                    bool ratioInverted) {
  if (i.question == IntersectionQuestion::XAxis)
    return finite(log(-i.c.value / i.a.value) / log(i.b.value) - shiftSign * i.s.value);
  const Real ratio = (i.a.value * pow(i.b.value, shiftSign * i.s.value)) /
                     (i.a2.value * pow(i.b2.value, shiftSign * i.s2.value));
  const Real bases = ratioInverted ? i.b.value / i.b2.value : i.b2.value / i.b.value;
  if (!(ratio > 0)) return std::nullopt;
  return finite(log(ratio) / log(bases));
}
template <int shiftSign>
Mistake intersectionShift(const ExerciseFacts& f, const Expected&) {
  const auto* i = get<IntersectionFacts>(f);
  if (!i) return {};
  if (i->question == IntersectionQuestion::YAxis) return {std::nullopt, yOnAxis(*i, shiftSign)};
  return {xOfIntersection(*i, shiftSign, false), std::nullopt};
}
Mistake intersectionOffsetLeftOut(const ExerciseFacts& f, const Expected& e) {
  const auto* i = get<IntersectionFacts>(f);
  if (!i || i->question != IntersectionQuestion::YAxis) return {};
  return {std::nullopt, e[1] - i->c.value};
}
Mistake intersectionRatioInverted(const ExerciseFacts& f, const Expected&) {
  const auto* i = get<IntersectionFacts>(f);
  if (!i || i->question != IntersectionQuestion::TwoGraphs) return {};
  return {xOfIntersection(*i, 1, true), std::nullopt};
}

}  // namespace

const std::vector<MistakeEntry>& mistakeCatalogue() {
  static const char* const kLgLn =
      "lg und ln gemischt? Nimm für Zahl und Basis denselben Logarithmus.";
  static const char* const kLgLnHeight =
      "lg und ln gemischt? Nimm auf beiden Seiten der Gleichung denselben Logarithmus.";
  static const char* const kDecreaseAsFactor =
      "Der Faktor ist der Anteil, der bleibt: Bei einer Abnahme um 60 % ist er 0,4, nicht 0,6.";
  static const char* const kDifference =
      "Das ist die Temperaturdifferenz zur Umgebung; gefragt ist die Temperatur.";
  static const char* const kShiftSign =
      "Vorzeichen der Verschiebung? Setze den Exponenten mit seinem Vorzeichen ein.";
  static const std::vector<MistakeEntry> table = {
      // Graph reading (1-3) and two points (5). Both boxes swapped explains a base of 0 or
      // less in the first box too: the swap is named first.
      {"b and c swapped", kinds({2}), Match::Value, bothSwapped, "Hast du b und c vertauscht?"},
      {"negative base", kinds({1, 2, 5}), Match::NotPositive, anyBase,
       "Die Basis b einer Exponentialfunktion ist immer positiv."},
      {"1/b for b", kinds({1, 5}), Match::Value, baseInverted,
       "b und 1/b verwechselt? Prüfe, mit welchem Faktor sich y ändert, wenn x um 1 wächst."},
      {"1/b for b", kinds({2}), Match::Value, baseInverted,
       "b und 1/b verwechselt? Prüfe, mit welchem Faktor sich y - c ändert, wenn x um 1 "
       "wächst."},
      {"sign of a", kinds({1, 3}), Match::Value, signOfFirst,
       "Prüfe das Vorzeichen von a: Liegt der Graph über oder unter der x-Achse?"},
      {"sign of a", kinds({5}), Match::Value, signOfFirst,
       "Prüfe das Vorzeichen von a: Liegen die Punkte über oder unter der x-Achse?"},
      {"sign of c", kinds({2}), Match::Value, signOfSecond,
       "Prüfe das Vorzeichen von c: Ist der Graph nach oben oder nach unten verschoben?"},
      {"d inverted", kinds({3}), Match::Value, secondInverted,
       "d und 1/d verwechselt? d ist die Strecke in x-Richtung, nach der sich y mit der Basis "
       "vervielfacht."},
      {"sign of d", kinds({3}), Match::Value, signOfSecond, "Prüfe das Vorzeichen von d."},
      // Equations (6, 7) and logarithms (8).
      {"base and number swapped", kinds({6, 8}), Match::Value, xInverted,
       "Basis und Zahl vertauscht? Gesucht ist der Exponent, mit dem man die Basis potenzieren "
       "muss."},
      {"reciprocal of x", kinds({7}), Match::Value, xInverted,
       "Bruch umgedreht? Der Logarithmus der Basis gehört in den Nenner."},
      {"sign of x, power below 1, base above 1", kinds({6, 7, 8}), Match::Value,
       xNegated<true, false>,
       "Prüfe das Vorzeichen von x: Ist die Potenz kleiner als 1 und die Basis größer als 1, "
       "ist der Exponent negativ."},
      {"sign of x, power above 1, base below 1", kinds({6, 7, 8}), Match::Value,
       xNegated<false, true>,
       "Prüfe das Vorzeichen von x: Ist die Potenz größer als 1 und die Basis kleiner als 1, "
       "ist der Exponent negativ."},
      {"sign of x, both above 1", kinds({6, 7, 8}), Match::Value, xNegated<false, false>,
       "Prüfe das Vorzeichen von x: Sind Potenz und Basis größer als 1, ist der Exponent "
       "positiv."},
      {"sign of x, both below 1", kinds({6, 7, 8}), Match::Value, xNegated<true, true>,
       "Prüfe das Vorzeichen von x: Sind Potenz und Basis kleiner als 1, ist der Exponent "
       "positiv."},
      {"lg over ln", kinds({7}), Match::Value, lgOverLn, kLgLn},
      {"ln over lg", kinds({7}), Match::Value, lnOverLg, kLgLn},
      {"constant kept its sign", kinds({7}), Match::Value, constantKeptSign,
       "Beim Umstellen das Vorzeichen vergessen? Eine Zahl wechselt mit umgekehrtem Vorzeichen "
       "auf die andere Seite."},
      {"factor left in", kinds({7}), Match::Value, factorLeftIn,
       "Teile zuerst durch den Faktor vor der Potenz, dann erst logarithmieren."},
      // Half-life stories: decay (4), pendulum (9), fibre (12).
      {"decrease for remainder", kinds({4, 9, 12}), Match::Value, decayOtherShare,
       "Abnahme und verbleibenden Anteil verwechselt? Lies genau, wonach gefragt ist."},
      {"span as half-life", kinds({9}), Match::Value, decaySpanAsHalfLife,
       "Die angegebene Zeit ist keine Halbwertszeit: In ihr nimmt die Auslenkung um die "
       "genannten Prozent ab, nicht auf die Hälfte."},
      {"span as half-life", kinds({12}), Match::Value, decaySpanAsHalfLife,
       "Die angegebene Strecke ist keine Halbwertsstrecke: Auf ihr nimmt die Leistung um die "
       "genannten Prozent ab, nicht auf die Hälfte."},
      {"half-life and span swapped", kinds({4, 9}), Match::Value, decaySwapped,
       "Halbwertszeit und Zeit vertauscht? Im Exponenten steht die Zeit geteilt durch die "
       "Halbwertszeit."},
      {"half-life and span swapped", kinds({12}), Match::Value, decaySwapped,
       "Halbwertsstrecke und Strecke vertauscht? Im Exponenten steht die Strecke geteilt durch "
       "die Halbwertsstrecke."},
      {"half-lives counted", kinds({4, 9}), Match::Value, decayHalfLivesCounted,
       "Das ist die Anzahl der Halbwertszeiten, nicht die gesuchte Zeit."},
      {"half-lives counted", kinds({12}), Match::Value, decayHalfLivesCounted,
       "Das ist die Anzahl der Halbwertsstrecken, nicht die gesuchte Strecke."},
      // Pendulum and fibre with a decrease over a period instead of a half-life.
      {"periods counted", kinds({9}), Match::Value, periodsCounted,
       "Das ist die Anzahl der Zeitabschnitte aus dem Text, nicht die gesuchte Zeit: "
       "Multipliziere mit ihrer Länge."},
      {"periods counted", kinds({12}), Match::Value, periodsCounted,
       "Das ist die Anzahl der Teilstrecken aus dem Text, nicht die gesuchte Strecke: "
       "Multipliziere mit ihrer Länge."},
      {"period divided by periods", kinds({9}), Match::Value, periodDivided,
       "Geteilt statt multipliziert? Die gesuchte Zeit ist die Anzahl der Zeitabschnitte mal "
       "ihre Länge."},
      {"period divided by periods", kinds({12}), Match::Value, periodDivided,
       "Geteilt statt multipliziert? Die gesuchte Strecke ist die Anzahl der Teilstrecken mal "
       "ihre Länge."},
      {"span and period swapped", kinds({9}), Match::Value, periodSwapped,
       "Zeit und Zeitabschnitt vertauscht? Im Exponenten steht die Zeit geteilt durch die Länge "
       "des Zeitabschnitts aus dem Text."},
      {"span and period swapped", kinds({12}), Match::Value, periodSwapped,
       "Strecke und Teilstrecke vertauscht? Im Exponenten steht die Strecke geteilt durch die "
       "Länge der Teilstrecke aus dem Text."},
      {"decrease as factor", kinds({12}), Match::Value, periodDecreaseAsFactor, kDecreaseAsFactor},
      // Air pressure (11).
      {"decrease as factor", kinds({11}), Match::Value, pressureDecreaseAsFactor,
       "Der Faktor je km ist der Anteil, der bleibt, nicht der, um den der Druck fällt."},
      {"growth for decrease", kinds({11}), Match::Value, pressureGrowthFactor,
       "Der Druck fällt: Bei 12 % Abnahme je km ist der Faktor 0,88, nicht 1,12."},
      {"lg over ln", kinds({11}), Match::Value, pressureLgOverLn, kLgLnHeight},
      {"ln over lg", kinds({11}), Match::Value, pressureLnOverLg, kLgLnHeight},
      {"linear drop", kinds({11}), Match::Value, pressureLinear,
       "Der Druck fällt nicht je km um gleich viele hPa, sondern je km mit demselben Faktor."},
      // Compound interest (10).
      {"growth factor for rate", kinds({10}), Match::Value, interestGrowthFactor,
       "Gefragt ist der Zinssatz in Prozent, nicht der Wachstumsfaktor."},
      {"rate as fraction", kinds({10}), Match::Value, interestRateAsFraction,
       "Gib den Zinssatz in Prozent an, nicht als Dezimalbruch."},
      {"multiplied back", kinds({10}), Match::Value, interestMultipliedBack,
       "Gesucht ist der Anfangsbetrag: Der Endbetrag ist schon mit Zinsen gewachsen."},
      {"simple interest", kinds({10}), Match::Value, interestSimple,
       "Bei Zinseszinsen werden auch die Zinsen mitverzinst: Der Betrag wächst jedes Jahr um "
       "denselben Faktor."},
      {"rate from the rounded amount", kinds({10}), Match::NearRight, interestRateFromRoundedAmount,
       "Richtig gerechnet, aber der Endbetrag im Text ist gerundet: Der Zinssatz ist ein glatter "
       "Wert wie 3 oder 3,5."},
      {"years from the rounded amount", kinds({10}), Match::NearRight,
       interestYearsFromRoundedAmount,
       "Richtig gerechnet, aber der Endbetrag im Text ist gerundet: Die Anzahl der Jahre ist "
       "eine ganze Zahl."},
      // Cooling (13).
      {"difference for temperature", kinds({13}), Match::Value, coolingDifference, kDifference},
      {"difference with its sign", kinds({13}), Match::Value, coolingSignedDifference, kDifference},
      {"surroundings left out", kinds({13}), Match::Value, coolingWithoutSurroundings,
       "Nicht die Temperatur selbst, sondern ihr Abstand zur Umgebungstemperatur nimmt "
       "exponentiell ab."},
      {"span as half-life", kinds({13}), Match::Value, coolingSpanAsHalfLife,
       "Die angegebene Zeit ist keine Halbwertszeit: In ihr sinkt die Differenz um die "
       "genannten Prozent."},
      {"decrease as factor", kinds({13}), Match::Value, coolingDecreaseAsFactor, kDecreaseAsFactor},
      // Intersections (14). With equal factors the upside-down ratio and the flipped shifts
      // give the same x: the ratio is named.
      {"shift left out", kinds({14}), Match::Value, intersectionShift<0>,
       "Verschiebung vergessen? Im Exponenten steht x plus die Verschiebung."},
      {"base ratio upside down", kinds({14}), Match::Value, intersectionRatioInverted,
       "Quotient umgedreht? Basis und Faktor der ersten Funktion stehen oben."},
      {"sign of the shift", kinds({14}), Match::Value, intersectionShift<-1>, kShiftSign},
      {"offset left out", kinds({14}), Match::Value, intersectionOffsetLeftOut,
       "Die Zahl am Ende vergessen? Sie gehört zum y-Wert dazu."},
  };
  return table;
}
