// The numbers each generator records must be the ones its answers come from: recomputing
// every expected answer from the facts alone reproduces the record's answer texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "exercise/kinds.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"

namespace {

// Joins several lambdas into one visitor: std::visit picks the call operator by the type held, and
// an alternative that no lambda accepts does not compile.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

// The cast makes this a division in Real, so 1 over 8 gives 0.125 even if both fields are
// integers.
Real fractionValue(const TNumber& n) {
  return static_cast<Real>(n.numerator) / n.denominator;
}

// Solves 0.5^(t / halfLife) = share for t. A half-life of 8 and a share of 0.25 give 16, two
// half-lives; the share must be above 0.
Real spanUntil(Real halfLife, Real share) {
  return halfLife * log(share) / log(Real(0.5L));
}

// Each question solves the same law, after = before · 0.5^(span / T), for another unknown.
Real decayAnswer(const DecayFacts& f) {
  const Real T = f.halfLife;
  switch (f.question) {
    case DecayQuestion::PercentLost:
      return 100 * (1 - pow(Real(0.5L), f.span.value / T));
    case DecayQuestion::AmountAfter:
      return f.amount.value * pow(Real(0.5L), f.span.value / T);
    case DecayQuestion::SpanBetween:
      return spanUntil(T, f.after.value / f.before.value);
    case DecayQuestion::SpanUntilPercent:
      return spanUntil(T, f.percent.value / 100);
    case DecayQuestion::SpanUntilFraction:
      return spanUntil(T, fractionValue(f.share));
    case DecayQuestion::SpanUntilLost:
      // Turns the percentage lost into the share that remains: 75 lost leaves 0.25, again two
      // half-lives.
      return spanUntil(T, (100 - f.percent.value) / 100);
  }
  // NaN is near no number, so a question outside the cases fails the comparison in the test.
  return NAN;
}

// The expected answers as the facts say they must be.
std::vector<Real> answersFromFacts(const ExerciseFacts& facts) {
  using V = std::vector<Real>;
  // The values in each list must stand in the order of the record's answerValues, since the test
  // compares them index by index.
  return std::visit(
      Overloaded{
          [](std::monostate) { return V{}; },
          [](const GraphABFacts& f) {
            return V{f.a, f.b};
          },
          [](const GraphBCFacts& f) {
            return V{f.b, f.c};
          },
          [](const GraphADFacts& f) {
            return V{f.a, f.d};
          },
          [](const TwoPointsFacts& f) {
            // The two points determine a and b on their own.
            const Real b = pow(f.y2 / f.y1, 1 / (f.x2 - f.x1));
            // Dividing the two equations y = a·b^x removes a and leaves b^(x2 - x1) = y2 / y1. The
            // points (1, 6) and (3, 24) give b = 2, then a = 6 / 2 = 3.
            return V{f.y1 / pow(b, f.x1), b};
          },
          [](const EquationExactFacts& f) { return V{log(f.power.value) / log(f.base.value)}; },
          [](const EquationCalcFacts& f) {
            // Solves factor · base^x + constant = alone: for 2·3^x + 1 = 19 that is log 9 / log 3
            // = 2.
            return V{log((f.alone.value - f.constant.value) / f.factor.value) / log(f.base.value)};
          },
          [](const LogarithmFacts& f) { return V{log(f.argument.value) / log(f.base.value)}; },
          [](const DecayFacts& f) { return V{decayAnswer(f)}; },
          [](const InterestFacts& f) {
            const Real growth = pow(1 + f.rate.value / 100, f.years.value);
            switch (f.question) {
              case InterestQuestion::FinalAmount:
                return V{f.start.value * growth};
              case InterestQuestion::StartAmount:
                return V{f.end.value / growth};
              case InterestQuestion::Rate:
                // The growth per year is the years-th root of the total growth: 100 becoming 121
                // in 2 years gives 1.1, so a rate of 10.
                return V{100 * (pow(f.end.value / f.start.value, 1 / f.years.value) - 1)};
              case InterestQuestion::Years:
                return V{log(f.end.value / f.start.value) / log(1 + f.rate.value / 100)};
            }
            return V{};
          },
          [](const PressureFacts& f) {
            // The factor that remains per kilometre: a decrease of 12 percent gives 0.88. Heights
            // therefore count in kilometres.
            const Real q = 1 - f.decreasePerKm.value / 100;
            switch (f.question) {
              case PressureQuestion::PressureAt:
                return V{f.surfacePressure.value * pow(q, f.height.value)};
              case PressureQuestion::HeightForPressure:
                return V{log(f.target.value / f.surfacePressure.value) / log(q)};
              case PressureQuestion::HeightForShare:
                return V{log(fractionValue(f.share)) / log(q)};
            }
            return V{};
          },
          [](const CoolingFacts& f) {
            // Only the excess over the surroundings halves, not the temperature itself: from 80 in
            // surroundings of 20, one half-life leads to 20 + 60 · 0.5 = 50.
            const Real T0 = f.start.value;
            const Real Tu = f.surroundings.value;
            if (f.question == CoolingQuestion::TemperatureAfter)
              return V{Tu + (T0 - Tu) * pow(Real(0.5L), f.span.value / f.halfLife)};
            // The share is taken of the excess as well: a target of 35 leaves 15 of 60, a quarter,
            // so two half-lives.
            return V{spanUntil(f.halfLife, (f.target - Tu) / (T0 - Tu))};
          },
          [](const IntersectionFacts& f) {
            const Real a = f.a.value, b = f.b.value, s = f.s.value, c = f.c.value;
            switch (f.question) {
              case IntersectionQuestion::YAxis:
                return V{0, a * pow(b, s) + c};
              case IntersectionQuestion::XAxis:
                // Solves a·b^(x+s) + c = 0, which needs a and c of opposite signs. With a = 1, b =
                // 2, s = 1 and c = -8 the result is 3 - 1 = 2.
                return V{log(-c / a) / log(b) - s, 0};
              case IntersectionQuestion::TwoGraphs: {
                // a·b^(x+s) = a2·b2^(x+s2)  <=>  (b2/b)^x = a·b^s / (a2·b2^s2)
                const Real a2 = f.a2.value, b2 = f.b2.value, s2 = f.s2.value;
                // The bases must differ, or log(b2 / b) is 0 and there is no single x. The
                // constant c plays no part in this question.
                const Real x = log(a * pow(b, s) / (a2 * pow(b2, s2))) / log(b2 / b);
                return V{x, a2 * pow(b2, x + s2)};
              }
            }
            return V{};
          },
      },
      facts.numbers);
}

// The recorded half-life and halving/decrease statement must agree with each other.
void expectHalfLifeConsistent(const ExerciseFacts& facts) {
  // get_if returns null for other alternatives, so kinds without a half-life pass through
  // unchecked.
  if (const auto* f = std::get_if<DecayFacts>(&facts.numbers)) {
    // A decrease given over a span is converted to a half-life: 75 percent in 10 units gives 10 ·
    // log 0.5 / log 0.25 = 5.
    const Real T = f->halfLifeGiven
                       ? f->drawnHalfLife.value
                       : f->decreaseSpan.value * log(Real(0.5L)) / log(1 - f->decrease.value / 100);
    EXPECT_NEAR(static_cast<double>(f->halfLife), static_cast<double>(T),
                static_cast<double>(1e-12L * T));
  }
  if (const auto* f = std::get_if<CoolingFacts>(&facts.numbers)) {
    // Here minutes has two meanings: the half-life itself if halvingGiven is set, otherwise the
    // span in which the excess falls by the given decrease.
    const Real T = f->halvingGiven
                       ? f->minutes.value
                       : f->minutes.value * log(Real(0.5L)) / log(1 - f->decrease.value / 100);
    EXPECT_NEAR(static_cast<double>(f->halfLife), static_cast<double>(T),
                static_cast<double>(1e-12L * T));
  }
}

// Ties each kind to its facts type, which answersFromFacts cannot check because it accepts
// whichever alternative is held. A new kind needs a case here, or it returns false and fails the
// test.
bool isRightAlternative(int kind, const FactsVariant& numbers) {
  switch (kind) {
    case 1:
      return std::holds_alternative<GraphABFacts>(numbers);
    case 2:
      return std::holds_alternative<GraphBCFacts>(numbers);
    case 3:
      return std::holds_alternative<GraphADFacts>(numbers);
    case 4:
    case 9:
    case 12:
      return std::holds_alternative<DecayFacts>(numbers);
    case 5:
      return std::holds_alternative<TwoPointsFacts>(numbers);
    case 6:
      return std::holds_alternative<EquationExactFacts>(numbers);
    case 7:
      return std::holds_alternative<EquationCalcFacts>(numbers);
    case 8:
      return std::holds_alternative<LogarithmFacts>(numbers);
    case 10:
      return std::holds_alternative<InterestFacts>(numbers);
    case 11:
      return std::holds_alternative<PressureFacts>(numbers);
    case 13:
      return std::holds_alternative<CoolingFacts>(numbers);
    case 14:
      return std::holds_alternative<IntersectionFacts>(numbers);
  }
  return false;
}

class ExerciseFactsTest : public testing::TestWithParam<int> {};

TEST_P(ExerciseFactsTest, AnswersRecomputedFromTheFactsMatchTheRecord) {
  const int kind = GetParam();
  // A fixed seed per kind makes failures repeatable. The exercises share one generator, so number
  // i depends on the draws of those before it.
  SeededRandom random(9000 + static_cast<std::uint64_t>(kind));
  for (int i = 0; i < 3000; ++i) {
    const auto problem = createProblem(kind, random);
    ASSERT_EQ(problem->facts.kind, kind);
    ASSERT_TRUE(isRightAlternative(kind, problem->facts.numbers));
    expectHalfLifeConsistent(problem->facts);
    const auto answers = answersFromFacts(problem->facts);
    // Has to stop the test on a mismatch, because the loop indexes both lists by the same k.
    ASSERT_EQ(answers.size(), problem->answerValues.size());
    for (std::size_t k = 0; k < answers.size(); ++k) {
      const auto recorded = readDecimalText(problem->answerValues[k]);
      ASSERT_TRUE(recorded);
      // Rate and years come back from an amount rounded to whole euros; everything else to
      // the last digits.
      const Real allowed = kind == 10 ? 0.3L : 1e-9L * std::max(Real(1), fabs(*recorded));
      // Except for kind 10, the tolerance is relative above 1 and absolute below: an answer of
      // 50000 may be off by 0.00005, one of 0.001 by 1e-9.
      ASSERT_NEAR(static_cast<double>(answers[k]), static_cast<double>(*recorded),
                  static_cast<double>(allowed))
          << "kind " << kind << ", exercise " << i << ", answer " << k << ": " << problem->taskText
          << " " << problem->formula1;
    }
  }
}

// Range leaves out its end, so the + 1 brings in the last kind.
INSTANTIATE_TEST_SUITE_P(EveryKind, ExerciseFactsTest, testing::Range(1, kKindCount + 1));

}  // namespace
