#pragma once

#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <limits>

#include "numbers/soft80.h"

// The exercise arithmetic's number: the x87 80-bit extended format (64-bit mantissa, round to
// nearest even) on every machine. Where long double is that format, the hardware computes;
// elsewhere soft80 does, bit for bit the same. The functions below (log, exp, pow, ...) are the
// core's own, built on + - * / only, so no maths library makes a difference either.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define TARVENKOLM_REAL_X87 1
#else
#define TARVENKOLM_REAL_X87 0
#endif

class Real {
 public:
  constexpr Real() = default;
  constexpr Real(int value) : Real(static_cast<long long>(value)) {}
  constexpr Real(long value) : Real(static_cast<long long>(value)) {}
  constexpr Real(unsigned value) : Real(static_cast<unsigned long long>(value)) {}
  constexpr Real(unsigned long value) : Real(static_cast<unsigned long long>(value)) {}
#if TARVENKOLM_REAL_X87
  constexpr Real(long long value) : value_(static_cast<long double>(value)) {}
  constexpr Real(unsigned long long value) : value_(static_cast<long double>(value)) {}
  constexpr Real(double value) : value_(value) {}
  constexpr Real(long double value) : value_(value) {}

  static Real fromBits(soft80::Bits bits) {
    long double value = 0;
    std::memcpy(&value, &bits.mantissa, 8);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &bits.signExponent, 2);
    return value;
  }
  soft80::Bits bits() const {
    soft80::Bits bits;
    std::memcpy(&bits.mantissa, &value_, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&value_) + 8, 2);
    return bits;
  }

  explicit constexpr operator double() const {
    return static_cast<double>(value_);
  }
  explicit constexpr operator long double() const {
    return value_;
  }
  template <std::integral T>
  explicit constexpr operator T() const {
    if constexpr (std::same_as<T, bool>)
      return value_ != 0;
    else
      return static_cast<T>(value_);
  }

  friend constexpr Real operator+(Real a, Real b) {
    return a.value_ + b.value_;
  }
  friend constexpr Real operator-(Real a, Real b) {
    return a.value_ - b.value_;
  }
  friend constexpr Real operator*(Real a, Real b) {
    return a.value_ * b.value_;
  }
  friend constexpr Real operator/(Real a, Real b) {
    return a.value_ / b.value_;
  }
  friend constexpr Real operator-(Real a) {
    return -a.value_;
  }
  friend Real sqrt(Real a) {
    return std::sqrt(a.value_);
  }
  friend constexpr bool operator==(Real a, Real b) {
    return a.value_ == b.value_;
  }
  friend constexpr bool operator<(Real a, Real b) {
    return a.value_ < b.value_;
  }
  friend constexpr bool operator<=(Real a, Real b) {
    return a.value_ <= b.value_;
  }

 private:
  long double value_ = 0;
#else
  constexpr Real(long long value) : bits_(soft80::fromInteger(value)) {}
  constexpr Real(unsigned long long value) : bits_(soft80::fromUnsigned(false, value)) {}
  constexpr Real(double value) : bits_(soft80::fromDouble(value)) {}
  constexpr Real(long double value) : bits_(soft80::fromLongDouble(value)) {}

  static constexpr Real fromBits(soft80::Bits bits) {
    Real real;
    real.bits_ = bits;
    return real;
  }
  constexpr soft80::Bits bits() const {
    return bits_;
  }

  explicit constexpr operator double() const {
    return soft80::toDouble(bits_);
  }
  template <std::integral T>
  explicit constexpr operator T() const {
    if constexpr (std::same_as<T, bool>)
      return !soft80::isZero(bits_);
    else
      return static_cast<T>(soft80::toInteger(bits_));
  }

  friend constexpr Real operator+(Real a, Real b) {
    return fromBits(soft80::add(a.bits_, b.bits_));
  }
  friend constexpr Real operator-(Real a, Real b) {
    return fromBits(soft80::subtract(a.bits_, b.bits_));
  }
  friend constexpr Real operator*(Real a, Real b) {
    return fromBits(soft80::multiply(a.bits_, b.bits_));
  }
  friend constexpr Real operator/(Real a, Real b) {
    return fromBits(soft80::divide(a.bits_, b.bits_));
  }
  friend constexpr Real operator-(Real a) {
    return fromBits(soft80::negate(a.bits_));
  }
  friend constexpr Real sqrt(Real a) {
    return fromBits(soft80::squareRoot(a.bits_));
  }
  friend constexpr bool operator==(Real a, Real b) {
    return soft80::compare(a.bits_, b.bits_) == 0;
  }
  friend constexpr bool operator<(Real a, Real b) {
    return soft80::compare(a.bits_, b.bits_) == -1;
  }
  friend constexpr bool operator<=(Real a, Real b) {
    const int order = soft80::compare(a.bits_, b.bits_);
    return order == -1 || order == 0;
  }

 private:
  soft80::Bits bits_{};
#endif

 public:
  // sign * mantissa * 2^(exponent - 63): the leading bit of the mantissa stands for 2^exponent.
  static Real fromParts(bool negative, int exponent, std::uint64_t mantissa) {
    return fromBits(soft80::make(negative, exponent + soft80::kBias, mantissa));
  }

  friend constexpr Real operator+(Real a) {
    return a;
  }
  friend constexpr bool operator!=(Real a, Real b) {
    return !(a == b);
  }
  friend constexpr bool operator>(Real a, Real b) {
    return b < a;
  }
  friend constexpr bool operator>=(Real a, Real b) {
    return b <= a;
  }
  Real& operator+=(Real b) {
    return *this = *this + b;
  }
  Real& operator-=(Real b) {
    return *this = *this - b;
  }
  Real& operator*=(Real b) {
    return *this = *this * b;
  }
  Real& operator/=(Real b) {
    return *this = *this / b;
  }
};

template <>
class std::numeric_limits<Real> {
 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr int digits = 64;
  static Real infinity() { return Real::fromBits(soft80::inf(false)); }
  static Real quiet_NaN() { return Real::fromBits(soft80::nan()); }
  static Real max() { return Real::fromParts(false, soft80::kBias, ~std::uint64_t{0}); }
  static Real lowest() { return -max(); }
  static Real min() { return Real::fromParts(false, 1 - soft80::kBias, soft80::kLeadingBit); }
  static Real epsilon() { return Real::fromParts(false, -63, soft80::kLeadingBit); }
};

// Exact everywhere: they only look at or change the sign and exponent.
inline bool isnan(Real x) {
  return soft80::isNan(x.bits());
}
inline bool isinf(Real x) {
  return soft80::isInf(x.bits());
}
inline bool isfinite(Real x) {
  return !isnan(x) && !isinf(x);
}
inline bool signbit(Real x) {
  return soft80::negative(x.bits());
}
inline Real fabs(Real x) {
  return signbit(x) ? -x : x;
}
inline Real abs(Real x) {
  return fabs(x);
}
Real ldexp(Real x, int exponent);

// Rounding to whole numbers, from + and - alone: half-way cases as the name says.
Real nearbyint(Real x);  // to even
inline Real rint(Real x) {
  return nearbyint(x);
}
Real floor(Real x);
Real ceil(Real x);
Real trunc(Real x);
Real round(Real x);  // away from zero
inline long lround(Real x) {
  return static_cast<long>(round(x));
}
inline long long llround(Real x) {
  return static_cast<long long>(round(x));
}
Real fmod(Real x, Real y);

// Within a small fraction of the last bit; exact wherever the true result is a Real (powers
// with whole exponents, log10 of powers of ten).
Real log(Real x);
Real log2(Real x);
Real log10(Real x);
Real exp(Real x);
Real exp2(Real x);
Real pow(Real x, Real y);
Real hypot(Real x, Real y);

// Every digit that tells this Real from its neighbours (21 significant), for messages.
std::ostream& operator<<(std::ostream& out, Real value);

// An unqualified call picks the standard function for built-in types and the one above for Real.
using std::abs;
using std::ceil;
using std::exp;
using std::exp2;
using std::fabs;
using std::floor;
using std::fmod;
using std::hypot;
using std::isfinite;
using std::isinf;
using std::isnan;
using std::ldexp;
using std::llround;
using std::log;
using std::log10;
using std::log2;
using std::lround;
using std::nearbyint;
using std::pow;
using std::rint;
using std::round;
using std::signbit;
using std::sqrt;
using std::trunc;
