#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "numbers/random.h"
#include "numbers/real.h"

// A random number of an exercise: a real value with an optional fraction form. It is a
// fraction when denominator >= 2; otherwise numerator and denominator carry no meaning of
// their own, but their exact contents still steer powers and bracket choices.
class TNumber {
 public:
  Real value = 0;
  std::int32_t numerator = 0;
  std::int32_t denominator = 0;

  // One text picked at random: "p~q" as a fraction taken as written, else a decimal
  // with a decimal comma (numerator 1, denominator 0).
  static TNumber CreateChoice(Random& random, const std::vector<std::string>& texts);
  // A random integer from low to high inclusive.
  static TNumber CreateRange(Random& random, int low, int high);
  // m * 10^k with m from 2 to 10^digits - 1 (drawn first) and k from lowExp to highExp.
  static TNumber CreateSignificant(Random& random, int digits, int lowExp, int highExp);
  // A reduced fraction with numerator 1..n and denominator 2..n that is never whole.
  static TNumber CreateFraction(Random& random, int n);
  static TNumber CreateValue(Real x);
  // number^exponent, keeping the fraction form.
  static TNumber CreatePower(const TNumber& number, int exponent);

  bool isFraction() const { return denominator >= 2; }
  // Re-draws this number in place as CreateFraction(n) would make it.
  void redrawFraction(Random& random, int n) { *this = CreateFraction(random, n); }
  void reduce();
  void makeUnitFraction();
  // Decimal text of the value, or "numerator~denominator"; a leading minus gets a blank after
  // it so that formula markup reads it as an operator ("- 1~2").
  std::string toText() const;
};

// Euclid with remainders truncated toward zero; gcd(a, 0) = a.
std::int32_t gcd(std::int32_t a, std::int32_t b);
// Exchanges a and b with a chance of percent / 100; always one draw.
void swapMaybe(Random& random, int percent, std::string& a, std::string& b);
Real pickValue(Random& random, const std::vector<Real>& values);
