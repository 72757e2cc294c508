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
Mistake xNegated(const ExerciseFacts&, const Expected& e) {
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

// --- air pressure ---------------------------------------------------------------------------

// The decrease per km used as the factor per km instead of what is left.
Mistake pressureDecreaseAsFactor(const ExerciseFacts& f, const Expected&) {
  const auto* p = get<PressureFacts>(f);
  if (!p) return {};
  const Real factor = p->decreasePerKm.value / 100;
  switch (p->question) {
    case PressureQuestion::PressureAt:
      return {p->surfacePressure.value * pow(factor, p->height.value), std::nullopt};
    case PressureQuestion::HeightForPressure:
      return {finite(log(p->target.value / p->surfacePressure.value) / log(factor)), std::nullopt};
    case PressureQuestion::HeightForShare:
      return {finite(log(fractionValue(p->share)) / log(factor)), std::nullopt};
  }
  return {};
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

const char* const kSpanNotHalfLife =
    "Die angegebene Spanne ist keine Halbwertszeit: In ihr nimmt der Wert nur um die genannten "
    "Prozent ab.";

}  // namespace

const std::vector<MistakeEntry>& mistakeCatalogue() {
  static const std::vector<MistakeEntry> table = {
      // Graph reading (1-3) and two points (5).
      {"negative base", kinds({1, 2, 5}), Match::NotPositive, anyBase,
       "Die Basis b einer Exponentialfunktion ist immer positiv."},
      {"b and c swapped", kinds({2}), Match::Value, bothSwapped, "Hast du b und c vertauscht?"},
      {"1/b for b", kinds({1, 2, 5}), Match::Value, baseInverted,
       "b und 1/b verwechselt? Prüfe, mit welchem Faktor sich y ändert, wenn x um 1 wächst."},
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
      {"negative of x", kinds({6, 7, 8}), Match::Value, xNegated,
       "Prüfe das Vorzeichen von x: Ist die Potenz kleiner als 1 und die Basis größer als 1, "
       "ist der Exponent negativ."},
      {"lg over ln", kinds({7}), Match::Value, lgOverLn,
       "lg und ln gemischt? Nimm für Zahl und Basis denselben Logarithmus."},
      {"ln over lg", kinds({7}), Match::Value, lnOverLg,
       "lg und ln gemischt? Nimm für Zahl und Basis denselben Logarithmus."},
      {"constant kept its sign", kinds({7}), Match::Value, constantKeptSign,
       "Beim Umstellen das Vorzeichen vergessen? Eine Zahl wechselt mit umgekehrtem Vorzeichen "
       "auf die andere Seite."},
      {"factor left in", kinds({7}), Match::Value, factorLeftIn,
       "Teile zuerst durch den Faktor vor der Potenz, dann erst logarithmieren."},
      // Half-life stories: decay (4), pendulum (9), fibre (12).
      {"decrease for remainder", kinds({4, 9, 12}), Match::Value, decayOtherShare,
       "Abnahme und verbleibenden Anteil verwechselt? Lies genau, wonach gefragt ist."},
      {"span as half-life", kinds({9, 12}), Match::Value, decaySpanAsHalfLife, kSpanNotHalfLife},
      {"half-life and span swapped", kinds({4, 9}), Match::Value, decaySwapped,
       "Halbwertszeit und Zeit vertauscht? Im Exponenten steht die Zeit geteilt durch die "
       "Halbwertszeit."},
      {"half-life and span swapped", kinds({12}), Match::Value, decaySwapped,
       "Halbwertsstrecke und Strecke vertauscht? Im Exponenten steht die Strecke geteilt durch "
       "die Halbwertsstrecke."},
      {"half-lives counted", kinds({4, 9, 12}), Match::Value, decayHalfLivesCounted,
       "Das ist die Anzahl der Halbwertszeiten, nicht die gesuchte Spanne."},
      // Air pressure (11).
      {"decrease as factor", kinds({11}), Match::Value, pressureDecreaseAsFactor,
       "Der Faktor je km ist der Anteil, der bleibt, nicht der, um den der Druck fällt."},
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
      // Cooling (13).
      {"difference for temperature", kinds({13}), Match::Value, coolingDifference,
       "Das ist die Temperaturdifferenz zur Umgebung; gefragt ist die Temperatur."},
      {"surroundings left out", kinds({13}), Match::Value, coolingWithoutSurroundings,
       "Nicht die Temperatur selbst, sondern ihr Abstand zur Umgebungstemperatur nimmt "
       "exponentiell ab."},
      {"span as half-life", kinds({13}), Match::Value, coolingSpanAsHalfLife, kSpanNotHalfLife},
  };
  return table;
}
