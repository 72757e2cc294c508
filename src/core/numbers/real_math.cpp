#include <array>

#include "numbers/real.h"

// The logarithm and exponential work on pairs hi + lo (about 128 bits), built from exact sums
// and products of Reals, so that rounding the pair at the end gives the Real nearest to the true
// result in all but the rarest cases, and exactly it whenever the result is a Real.

namespace {

constexpr int kBias = soft80::kBias;

int exponentOf(Real x) {  // the power of two of the leading bit; x finite, nonzero, normal
  return soft80::exponentField(x.bits()) - kBias;
}

struct Pair {
  Real hi;
  Real lo;
};

Pair quickSum(Real a, Real b) {  // |a| >= |b|
  const Real s = a + b;
  return {s, b - (s - a)};
}

Pair twoSum(Real a, Real b) {
  const Real s = a + b;
  const Real bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

Pair split(Real a) {
  const Real c = Real(4294967297.0) * a;  // 2^32 + 1: two halves of 32 bits
  const Real hi = c - (c - a);
  return {hi, a - hi};
}

Pair twoProduct(Real a, Real b) {
  const Real p = a * b;
  const Pair x = split(a);
  const Pair y = split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Pair operator+(Pair x, Pair y) {
  Pair s = twoSum(x.hi, y.hi);
  const Pair t = twoSum(x.lo, y.lo);
  s = quickSum(s.hi, s.lo + t.hi);
  return quickSum(s.hi, s.lo + t.lo);
}

Pair operator-(Pair x) {
  return {-x.hi, -x.lo};
}
Pair operator-(Pair x, Pair y) {
  return x + -y;
}

Pair operator*(Pair x, Pair y) {
  const Pair p = twoProduct(x.hi, y.hi);
  return quickSum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

Pair operator/(Pair x, Pair y) {
  const Real q1 = x.hi / y.hi;
  const Pair r = x - y * Pair{q1, 0};
  const Real q2 = r.hi / y.hi;
  const Pair r2 = r - y * Pair{q2, 0};
  const Real q3 = r2.hi / y.hi;
  return Pair{q1, 0} + quickSum(q2, q3);
}

Pair pairOf(Real x) {
  return {x, 0};
}

// ln 2 and ln 10 to 128 bits, each as the nearest Real and the nearest Real to the rest.
Pair ln2() {
  static const Pair value{Real::fromParts(false, -1, 0xb17217f7d1cf79acull),
                          Real::fromParts(true, -67, 0xd871319ff0342543ull)};
  return value;
}

Pair ln10() {
  static const Pair value{Real::fromParts(false, 1, 0x935d8dddaaa8ac17ull),
                          Real::fromParts(true, -66, 0xad494ea3e967aeb9ull)};
  return value;
}

// ln x for a finite x > 0.
Pair lnPair(Real x) {
  int scale = 0;
  if (soft80::exponentField(x.bits()) == 0) {  // below the normal range
    x = x * Real::fromParts(false, 64, soft80::kLeadingBit);
    scale = -64;
  }
  const int twos = exponentOf(x);
  Real f = Real::fromParts(false, 0, x.bits().mantissa);  // in [1, 2)
  int k = twos + scale;
  if (f > Real::fromParts(false, 0, 0xb504f333f9de6484ull)) {  // sqrt(2)
    f = f / 2;
    ++k;
  }
  // ln f = 2 atanh s with s = (f - 1) / (f + 1), |s| < 0.172.
  const Pair s = Pair{f - 1, 0} / twoSum(f, 1);
  const Pair s2 = s * s;
  const Pair s3 = s2 * s;
  // 2s + 2s^3/3 in pairs; the terms from 2s^5/5 on are below 2^-11 of the result.
  static const std::array<Real, 14> kOdd = [] {
    std::array<Real, 14> odd{};
    for (std::size_t j = 0; j < odd.size(); ++j)
      odd[j] = Real(1) / Real(static_cast<int>(2 * j + 5));
    return odd;
  }();
  const Real z = s2.hi;
  Real tail = 0;
  for (std::size_t j = kOdd.size(); j-- > 0;) tail = tail * z + kOdd[j];
  tail = 2 * s3.hi * z * tail;
  Pair result = Pair{2 * s.hi, 2 * s.lo} + (Pair{2 * s3.hi, 2 * s3.lo} / pairOf(3)) + pairOf(tail);
  if (k != 0) {
    const Pair l2 = ln2();
    result = result + (twoProduct(Real(k), l2.hi) + pairOf(Real(k) * l2.lo));
  }
  return result;
}

// e^a for a pair a whose exponential is finite and normal.
Real expPair(Pair a) {
  const Pair l2 = ln2();
  const Real k = nearbyint(a.hi / l2.hi);
  const Pair r = a - (twoProduct(k, l2.hi) + pairOf(k * l2.lo));  // |r| < 0.35
  static const std::array<Real, 15> kInverseFactorials = [] {
    std::array<Real, 15> inverse{};
    Real factorial = 6;
    for (std::size_t n = 0; n < inverse.size(); ++n) {
      inverse[n] = 1 / factorial;  // 1/(n+3)!
      factorial = factorial * Real(static_cast<int>(n + 4));
    }
    return inverse;
  }();
  Real tail = 0;
  for (std::size_t n = kInverseFactorials.size(); n-- > 0;)
    tail = tail * r.hi + kInverseFactorials[n];
  tail = tail * r.hi * r.hi * r.hi;
  const Pair r2 = r * r;
  const Pair sum = (pairOf(1) + r) + (Pair{r2.hi / 2, r2.lo / 2} + pairOf(tail));
  return ldexp(sum.hi, static_cast<int>(k));
}

constexpr Real kExpOverflow = 11357.3;
constexpr Real kExpUnderflow = -11355.2;

Real expOf(Pair a) {
  if (isnan(a.hi)) return a.hi;
  if (a.hi > kExpOverflow) return std::numeric_limits<Real>::infinity();
  if (a.hi < kExpUnderflow) return 0;
  return expPair(a);
}

bool isWhole(Real x) {
  return nearbyint(x) == x;
}

// x^n for whole n by squaring, in pairs: exact when the power is a Real.
Real wholePower(Real x, long long n) {
  const bool invert = n < 0;
  unsigned long long m = invert ? 0 - static_cast<unsigned long long>(n) : n;
  Pair result = pairOf(1);
  Pair base = pairOf(x);
  while (m != 0) {
    if ((m & 1) != 0) result = result * base;
    m >>= 1;
    if (m != 0) base = base * base;
  }
  if (invert) result = pairOf(1) / result;
  return result.hi;
}

}  // namespace

Real ldexp(Real x, int exponent) {
  while (exponent > 16000) {
    x = x * Real::fromParts(false, 16000, soft80::kLeadingBit);
    exponent -= 16000;
  }
  while (exponent < -16000) {
    x = x * Real::fromParts(false, -16000, soft80::kLeadingBit);
    exponent += 16000;
  }
  return x * Real::fromParts(false, exponent, soft80::kLeadingBit);
}

Real nearbyint(Real x) {
  constexpr Real kWhole = 9223372036854775808.0;  // 2^63
  if (!isfinite(x)) return x;
  if (fabs(x) >= kWhole) return x;
  // Above 2^63 the spacing of Reals is 1: adding it rounds to a whole number, half to even.
  if (signbit(x)) return -((-x + kWhole) - kWhole);
  return (x + kWhole) - kWhole;
}

Real floor(Real x) {
  const Real r = nearbyint(x);
  return r > x ? r - 1 : r;
}

Real ceil(Real x) {
  const Real r = nearbyint(x);
  return r < x ? r + 1 : r;
}

Real trunc(Real x) {
  return signbit(x) ? ceil(x) : floor(x);
}

Real round(Real x) {
  const Real t = trunc(x);
  if (fabs(x - t) >= Real(0.5)) return signbit(x) ? t - 1 : t + 1;
  return t;
}

Real fmod(Real x, Real y) {
  if (!isfinite(x) || isnan(y) || y == 0) return std::numeric_limits<Real>::quiet_NaN();
  if (isinf(y)) return x;
  // Long division by y times powers of two; every subtraction is exact.
  const Real ay = fabs(y);
  Real r = fabs(x);
  while (r >= ay) {
    Real step = ldexp(ay, exponentOf(r) - exponentOf(ay));
    if (step > r) step = step / 2;
    r = r - step;
  }
  return signbit(x) ? -r : r;
}

Real log(Real x) {
  if (isnan(x) || x < 0) return std::numeric_limits<Real>::quiet_NaN();
  if (x == 0) return -std::numeric_limits<Real>::infinity();
  if (isinf(x)) return x;
  if (x == 1) return 0;
  return lnPair(x).hi;
}

Real log2(Real x) {
  if (isnan(x) || x < 0 || x == 0 || isinf(x) || x == 1) return log(x);
  return (lnPair(x) / ln2()).hi;
}

Real log10(Real x) {
  if (isnan(x) || x < 0 || x == 0 || isinf(x) || x == 1) return log(x);
  return (lnPair(x) / ln10()).hi;
}

Real exp(Real x) {
  if (isinf(x)) return signbit(x) ? Real(0) : x;
  if (x == 0) return 1;
  return expOf(pairOf(x));
}

Real exp2(Real x) {
  if (isinf(x)) return signbit(x) ? Real(0) : x;
  if (isWhole(x) && fabs(x) < 16000) return ldexp(Real(1), static_cast<int>(x));
  return expOf(pairOf(x) * ln2());
}

Real pow(Real x, Real y) {
  if (y == 0 || x == 1) return 1;
  if (isnan(x) || isnan(y)) return std::numeric_limits<Real>::quiet_NaN();
  if (y == 1) return x;
  const bool whole = isWhole(y);
  const bool odd =
      whole && fabs(y) < Real(9223372036854775808.0) && (static_cast<long long>(y) & 1) != 0;
  const Real inf = std::numeric_limits<Real>::infinity();
  if (x == 0) return y < 0 ? (odd && signbit(x) ? -inf : inf) : (odd ? x : Real(0));
  if (isinf(y)) {
    if (fabs(x) == 1) return 1;
    return (fabs(x) > 1) == (y > 0) ? inf : Real(0);
  }
  if (isinf(x)) {
    const Real magnitude = y > 0 ? inf : Real(0);
    return signbit(x) && odd ? -magnitude : magnitude;
  }
  if (signbit(x) && !whole) return std::numeric_limits<Real>::quiet_NaN();
  const Real base = fabs(x);
  const Pair lnBase = lnPair(base);
  const Real size = fabs(lnBase.hi * y);
  Real power;
  if (whole && fabs(y) < 65536 && size < 11000) {
    power = wholePower(base, static_cast<long long>(y));
  } else {
    power = expOf(lnBase * pairOf(y));
  }
  return signbit(x) && odd ? -power : power;
}

Real hypot(Real x, Real y) {
  if (isinf(x) || isinf(y)) return std::numeric_limits<Real>::infinity();
  return sqrt(x * x + y * y);
}
