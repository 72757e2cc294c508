#include "exercise/generators/make_equation.h"
#include "numbers/real.h"

#include <cmath>

namespace {

// Tolerant, so that a quotient like 100 / 0,2 counts as whole despite its binary rounding.
bool hasFractionalPart(Real x) {
  return fabs(x - nearbyint(x)) > 1e-9L;
}

// One significant digit, exponent -3 .. 3. A negative exponent whose power would be a
// non-terminating or long decimal is written as a fraction over a power of ten instead.
ExactEquation decimalBase(Random& random) {
  ExactEquation eq;
  eq.base = TNumber::CreateSignificant(random, 1, -1, 1);
  eq.exponent = random.below(7) - 3;
  eq.power = TNumber::CreatePower(eq.base, eq.exponent);
  if (eq.exponent < 0 && hasFractionalPart(100 / eq.base.value)) {
    eq.power.numerator = 1000;
    eq.power.denominator = static_cast<std::int32_t>(nearbyint(1000 / eq.power.value));
    eq.power.reduce();
  }
  return eq;
}

ExactEquation fractionBase(Random& random) {
  ExactEquation eq;
  eq.base = TNumber::CreateFraction(random, 10);
  eq.exponent = random.below(7) - 3;
  eq.power = TNumber::CreatePower(eq.base, eq.exponent);
  return eq;
}

// Powers below 1 become unit fractions, the more likely the larger |exponent| is.
ExactEquation listedBase(Random& random) {
  ExactEquation eq;
  eq.base =
      TNumber::CreateChoice(random, {"0,5", "1~2", "0,2", "1~5", "0,1", "1~10", "2", "10", "20"});
  eq.exponent = random.below(13) - 6;
  eq.power = TNumber::CreatePower(eq.base, eq.exponent);
  const int r1 = random.below(3);
  if (eq.exponent < -r1 && eq.base.value > 1) {
    eq.power.makeUnitFraction();
    return eq;
  }
  const int r2 = random.below(3);
  if (eq.exponent > r2 && eq.base.value < 1) eq.power.makeUnitFraction();
  return eq;
}

}  // namespace

ExactEquation makeEquation(Random& random) {
  switch (random.below(3)) {
    case 0:
      return decimalBase(random);
    case 1:
      return fractionBase(random);
    default:
      return listedBase(random);
  }
}
