#pragma once

#include <variant>

#include "numbers/real.h"
#include "numbers/tnumber.h"

// The numbers an exercise was made from, as its generator drew them, so that helps (worked
// solutions, typical mistakes, the pupil's own curve) can compute with them instead of reading
// them back out of the texts. Each generator fills exactly one alternative; nothing here is
// shown or changes what the exercise looks like.
//
// A TNumber is kept where the number appears in a text, so that it can be written again in the
// same form (a fraction stays a fraction); derived values are plain Reals. Fields a
// variant does not use keep their default (a zero TNumber).

// Kind 1: y = a·b^x.
struct GraphABFacts {
  Real a = 0;
  Real b = 0;
};

// Kind 2: y = sign·b^x + c; the sign is shown in the formula, b and c are asked.
struct GraphBCFacts {
  Real sign = 1;  // +1 or -1
  Real b = 0;
  Real c = 0;
};

// Kind 3: y = a·base^(x/d); the base is shown in the formula, a and d are asked.
struct GraphADFacts {
  Real a = 0;
  TNumber base;  // "2", "1~2", "1~3", "3" or "0,5"
  Real d = 0;
};

// Kind 5: y = a·b^x through P(x1|y1) and Q(x2|y2); a and b are asked.
struct TwoPointsFacts {
  Real a = 0;
  Real b = 0;
  Real x1 = 0;
  Real y1 = 0;
  Real x2 = 0;
  Real y2 = 0;
};

// Kind 6: power = base^x, solved without a calculator; x = exponent.
struct EquationExactFacts {
  TNumber power;
  TNumber base;
  int exponent = 0;
};

// Kind 7: alone = factor·base^x + constant in one of its written forms, solved with a
// calculator: x = ln((alone - constant) / factor) / ln(base).
struct EquationCalcFacts {
  TNumber factor;              // 1 when not written, -1 when written as a bare minus
  TNumber base;                // a fraction when written bracketed
  TNumber alone;               // the number alone on one side
  TNumber constant;            // 0 when not written
  bool termLeft = false;       // the side with the power stands left of "="
  bool constantFirst = false;  // the constant is written before the power term
};

// Kind 8: x = log_base(argument); x = exponent.
struct LogarithmFacts {
  TNumber argument;
  TNumber base;
  int exponent = 0;
};

// The questions of the half-life stories. Decay (kind 4) asks the first five; pendulum
// (kind 9) and fibre (kind 12) ask all six.
enum class DecayQuestion {
  PercentLost,        // how many percent are lost over span
  AmountAfter,        // what is left of amount after span
  SpanBetween,        // span from before down to after
  SpanUntilPercent,   // span until percent (of 100) is left
  SpanUntilFraction,  // span until the fraction share is left
  SpanUntilLost,      // span until percent (of 100) is lost
};

// Kinds 4, 9 and 12: a quantity that halves every halfLife (days, minutes or km).
// Expected answers: PercentLost 100·(1 - 0,5^(span/T)); AmountAfter amount·0,5^(span/T);
// the others T·ln(q)/ln(0,5) with q = after/before, percent/100, share, (100 - percent)/100.
struct DecayFacts {
  DecayQuestion question = DecayQuestion::PercentLost;
  // The half-life as drawn. Decay always states it; pendulum and fibre draw it in every case
  // but state it only when halfLifeGiven, else they state that the quantity is decrease
  // percent smaller after decreaseSpan.
  TNumber drawnHalfLife;
  bool halfLifeGiven = true;
  TNumber decrease;      // percent
  TNumber decreaseSpan;  // minutes or km
  Real halfLife = 0;     // T, the one every answer is computed with
  TNumber span;          // drawn for every question; stated in the first two only
  TNumber amount;        // AmountAfter
  TNumber before;        // SpanBetween
  TNumber after;         // SpanBetween
  TNumber percent;       // SpanUntilPercent (left) and SpanUntilLost (lost)
  TNumber share;         // SpanUntilFraction: a proper fraction
};

// Kind 10: compound interest, growth = (1 + rate/100)^years.
enum class InterestQuestion { FinalAmount, StartAmount, Rate, Years };
struct InterestFacts {
  InterestQuestion question = InterestQuestion::FinalAmount;
  TNumber years;
  TNumber rate;  // percent per year
  Real growth = 0;
  // The amounts at the start and at the end. The one stated is the one drawn (for Rate and
  // Years the end is the start times growth rounded to whole euros); the one asked holds the
  // unrounded answer (FinalAmount: end; StartAmount: start). For Rate and Years the answer is
  // the drawn rate or years itself.
  TNumber start;
  TNumber end;
};

// Kind 11: air pressure p = surfacePressure·(1 - decreasePerKm/100)^height.
enum class PressureQuestion { PressureAt, HeightForPressure, HeightForShare };
struct PressureFacts {
  PressureQuestion question = PressureQuestion::PressureAt;
  int body = 0;  // 0 Earth (12 % per km given), 1 Titan (1 hPa at 175 km), 2 Venus (half at 7,7 km)
  TNumber surfacePressure;  // hPa
  TNumber decreasePerKm;    // percent per km, for Titan and Venus the constant derived from them
  TNumber height;           // PressureAt, km
  int percent = 0;          // HeightForPressure: the target is this percent of the surface, rounded
  TNumber target;           // HeightForPressure, hPa
  TNumber share;            // HeightForShare: a fraction
};

// Kind 13: cooling (or warming) towards the surroundings; the difference to the surroundings
// halves every halfLife minutes.
enum class CoolingQuestion { TemperatureAfter, TimeUntil };
struct CoolingFacts {
  CoolingQuestion question = CoolingQuestion::TemperatureAfter;
  TNumber start;             // °C
  TNumber surroundings;      // °C
  TNumber minutes;           // the span of the stated halving or decrease
  bool halvingGiven = true;  // else the difference decreases by decrease percent in minutes
  TNumber decrease;          // percent
  Real halfLife = 0;         // minutes
  TNumber span;              // TemperatureAfter: minutes
  Real target = 0;           // TimeUntil: whole °C
};

// Kind 14: y = a·b^(x + s) + c. YAxis asks (0|a·b^s + c); XAxis asks where it meets y = 0
// (c has the opposite sign of a); TwoGraphs asks where it meets y = a2·b2^(x + s2), with c = 0.
enum class IntersectionQuestion { YAxis, XAxis, TwoGraphs };
struct IntersectionFacts {
  IntersectionQuestion question = IntersectionQuestion::YAxis;
  TNumber a;
  TNumber b;
  TNumber s;
  TNumber c;
  TNumber a2;  // TwoGraphs only
  TNumber b2;
  TNumber s2;
};

using FactsVariant =
    std::variant<std::monostate, GraphABFacts, GraphBCFacts, GraphADFacts, TwoPointsFacts,
                 EquationExactFacts, EquationCalcFacts, LogarithmFacts, DecayFacts, InterestFacts,
                 PressureFacts, CoolingFacts, IntersectionFacts>;

struct ExerciseFacts {
  int kind = 0;  // 1..14 as in kinds.h; 0 for a record no generator made
  FactsVariant numbers;
};
