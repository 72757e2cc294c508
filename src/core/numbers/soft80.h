#pragma once

#include <bit>
#include <cfloat>
#include <cstdint>

// The x87 80-bit extended format in software: 64-bit mantissa with an explicit leading bit,
// 15-bit exponent, round to nearest even, gradual underflow. Each operation rounds once from
// the exact result, as the hardware does, so a machine without the x87 unit gets the same bits.
namespace soft80 {

__extension__ typedef unsigned __int128 U128;

struct Bits {
  std::uint64_t mantissa = 0;
  std::uint16_t signExponent = 0;  // sign in bit 15, biased exponent below
  // Compares the encoding, not the number: +0 and -0 differ here and a NaN equals an identical
  // NaN. Use compare for numeric order.
  friend constexpr bool operator==(const Bits&, const Bits&) = default;
};

inline constexpr int kBias = 16383;
inline constexpr int kTopExponent = 0x7fff;
inline constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

// The exponent must already be biased and lie in 0..0x7fff; a larger one would spill into the sign
// bit.
constexpr Bits make(bool negative, int exponent, std::uint64_t mantissa) {
  return {mantissa, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent)};
}
constexpr bool negative(Bits b) {
  return (b.signExponent & 0x8000) != 0;
}
constexpr int exponentField(Bits b) {
  return b.signExponent & 0x7fff;
}
constexpr bool isNan(Bits b) {
  // The shift drops the explicit leading bit, which is set in an infinity too, so that only the
  // fraction bits decide.
  return exponentField(b) == kTopExponent && (b.mantissa << 1) != 0;
}
constexpr bool isInf(Bits b) {
  return exponentField(b) == kTopExponent && (b.mantissa << 1) == 0;
}
constexpr bool isZero(Bits b) {
  return exponentField(b) == 0 && b.mantissa == 0;
}
// The x87 unit's default NaN.
constexpr Bits nan() {
  return make(true, kTopExponent, 0xC000000000000000ull);
}
constexpr Bits inf(bool negative) {
  return make(negative, kTopExponent, kLeadingBit);
}
constexpr Bits zero(bool negative) {
  return make(negative, 0, 0);
}
constexpr Bits negate(Bits b) {
  b.signExponent ^= 0x8000;
  return b;
}

constexpr int leadingZeros(U128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
}

// (-1)^negative * sig * 2^exponent rounded to the format; sig != 0, and sticky says that
// nonzero bits were cut off below sig.
constexpr Bits round(bool negative, int exponent, U128 sig, bool sticky) {
  const int shift = leadingZeros(sig);
  sig <<= shift;
  exponent -= shift;
  // With the top bit of sig now at position 127, the value is at least 2^(exponent + 127). For sig
  // = 1 and exponent 0 the shift is 127, exponent becomes -127 and biased is 16383, the field of
  // 1.0.
  int biased = exponent + 127 + kBias;
  if (biased <= 0) {  // below the normal range: fewer mantissa bits
    // Fields 0 and 1 stand for the same scale, so biased 0 already moves down by one bit. From 128
    // on the shift would be undefined, and the value is far too small to round up, so it ends as a
    // signed zero.
    const int down = 1 - biased;
    if (down >= 128) {
      sticky = true;
      sig = 0;
    } else {
      sticky = sticky || (sig & ((U128{1} << down) - 1)) != 0;
      sig >>= down;
    }
    biased = 0;
  }
  auto mantissa = static_cast<std::uint64_t>(sig >> 64);
  const auto rest = static_cast<std::uint64_t>(sig);
  // rest is the half of sig below the mantissa, and kLeadingBit is exactly half a unit there.
  // sticky matters only on that tie: it lifts the value above half, otherwise the even mantissa
  // wins.
  const bool up = rest > kLeadingBit || (rest == kLeadingBit && (sticky || (mantissa & 1) != 0));
  if (up) {
    ++mantissa;
    // All ones plus one wraps to 0, which means 2^64, so the leading bit is restored one exponent
    // higher. A subnormal that rounds up to the leading bit has become the least normal number and
    // needs field 1.
    if (mantissa == 0) {
      mantissa = kLeadingBit;
      ++biased;
    } else if (biased == 0 && mantissa == kLeadingBit) {
      biased = 1;
    }
  }
  if (biased >= kTopExponent) return inf(negative);
  return make(negative, biased, mantissa);
}

// A finite nonzero value as mantissa * 2^exponent with the mantissa's top bit set.
struct Unpacked {
  bool negative;
  int exponent;
  std::uint64_t mantissa;
};

constexpr Unpacked unpack(Bits b) {
  const int field = exponentField(b);
  // The mantissa is read as an integer, hence the extra -63: 1.0 gives 2^63 with exponent -63.
  // Field 0 uses the scale of field 1. A zero must not get here, since its shift count would be
  // 64.
  int exponent = (field == 0 ? 1 : field) - kBias - 63;
  std::uint64_t mantissa = b.mantissa;
  const int shift = std::countl_zero(mantissa);
  mantissa <<= shift;
  exponent -= shift;
  return {negative(b), exponent, mantissa};
}

constexpr Bits add(Bits a, Bits b) {
  if (isNan(a) || isNan(b)) return nan();
  if (isInf(a)) return isInf(b) && negative(a) != negative(b) ? nan() : a;
  if (isInf(b)) return b;
  if (isZero(a)) return isZero(b) ? zero(negative(a) && negative(b)) : b;
  if (isZero(b)) return a;
  Unpacked x = unpack(a);
  Unpacked y = unpack(b);
  // The operand of larger magnitude goes first, so big - small cannot wrap and the result takes
  // the sign of x.
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.mantissa < y.mantissa)) {
    const Unpacked t = x;
    x = y;
    y = t;
  }
  // Shifting by 62 keeps each operand below 2^126, so the sum fits, and leaves 62 spare bits for
  // alignment.
  const U128 big = U128{x.mantissa} << 62;
  U128 small = U128{y.mantissa} << 62;
  const int distance = x.exponent - y.exponent;
  if (distance >= 126) {
    small = 1;  // only its presence counts
  } else if (distance > 0) {
    const bool cut = (small & ((U128{1} << distance) - 1)) != 0;
    // Bits are cut only when distance exceeds 62. The subtraction then loses at most one leading
    // bit, so the marker in bit 0 stays well below the rounding position.
    small = (small >> distance) | (cut ? 1 : 0);
  }
  const U128 sig = x.negative == y.negative ? big + small : big - small;
  // Exact cancellation gives +0 and must stop here, because round needs a nonzero sig.
  if (sig == 0) return zero(false);
  return round(x.negative, x.exponent - 62, sig, false);
}

constexpr Bits subtract(Bits a, Bits b) {
  return add(a, negate(b));
}

constexpr Bits multiply(Bits a, Bits b) {
  const bool sign = negative(a) != negative(b);
  if (isNan(a) || isNan(b)) return nan();
  if (isInf(a) || isInf(b)) return isZero(a) || isZero(b) ? nan() : inf(sign);
  if (isZero(a) || isZero(b)) return zero(sign);
  const Unpacked x = unpack(a);
  const Unpacked y = unpack(b);
  // The product of two 64-bit mantissas fits 128 bits exactly, so nothing is sticky.
  return round(sign, x.exponent + y.exponent, U128{x.mantissa} * y.mantissa, false);
}

constexpr Bits divide(Bits a, Bits b) {
  const bool sign = negative(a) != negative(b);
  if (isNan(a) || isNan(b)) return nan();
  if (isInf(a)) return isInf(b) ? nan() : inf(sign);
  if (isInf(b)) return zero(sign);
  if (isZero(b)) return isZero(a) ? nan() : inf(sign);
  if (isZero(a)) return zero(sign);
  const Unpacked x = unpack(a);
  const Unpacked y = unpack(b);
  // Two 64-bit quotient digits and the remainder's sign are all rounding needs.
  const int lift = x.mantissa >= y.mantissa ? 63 : 64;
  const U128 numerator = U128{x.mantissa} << lift;
  // lift puts high in 2^63..2^64 - 1, so it fills exactly 64 bits and moving it up by 64 loses
  // nothing. The remainder is below y.mantissa, so next fits as well.
  const U128 high = numerator / y.mantissa;
  const U128 next = (numerator % y.mantissa) << 64;
  const U128 low = next / y.mantissa;
  const bool sticky = next % y.mantissa != 0;
  return round(sign, x.exponent - y.exponent - lift - 64, (high << 64) | low, sticky);
}

constexpr Bits squareRoot(Bits a) {
  if (isNan(a)) return nan();
  // Tested before the sign, so that the root of -0 is -0 and not NaN.
  if (isZero(a)) return a;
  if (negative(a)) return nan();
  if (isInf(a)) return a;
  const Unpacked x = unpack(a);
  // lift makes x.exponent - lift even, so halving it is exact, and puts the root in 2^63..2^64 -
  // 1. For 4.0 the exponent is -61 and lift 63: the root of 2^126 is 2^63, and the final exponent
  // -126 gives 2^127 * 2^-126 = 2.
  const int lift = (x.exponent - 63) % 2 == 0 ? 63 : 64;
  U128 rest = U128{x.mantissa} << lift;
  U128 root = 0;
  // Finds one root bit per pass, stepping through the powers of four from the highest that fits.
  // At the end root is the whole part of the square root and rest is what remains after
  // subtracting its square.
  for (U128 bit = U128{1} << 126; bit != 0; bit >>= 2) {
    if (rest >= root + bit) {
      rest -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
  }
  // The root is never exactly half way between two mantissas; rest > root says above it.
  const std::uint64_t tail = rest == 0 ? 0 : rest > root ? kLeadingBit + 1 : 1;
  // (root + 1/2)^2 exceeds root^2 by root + 1/4, which is why rest > root means above half. The
  // tail only has to fall on the right side of half for round.
  return round(false, (x.exponent - lift) / 2 - 64, (root << 64) | tail, false);
}

// -1, 0, 1, or 2 when either is NaN.
constexpr int compare(Bits a, Bits b) {
  if (isNan(a) || isNan(b)) return 2;
  auto magnitude = [](Bits v) {
    // With the exponent above the mantissa, plain integer order is the order of magnitudes.
    return (U128{static_cast<std::uint64_t>(exponentField(v))} << 64) | v.mantissa;
  };
  const U128 ma = magnitude(a);
  const U128 mb = magnitude(b);
  // A zero never counts as negative, so -0 and +0 compare equal.
  const bool na = negative(a) && ma != 0;
  const bool nb = negative(b) && mb != 0;
  if (na != nb) return na ? -1 : 1;
  if (ma == mb) return 0;
  // Between two negatives the larger magnitude is the smaller number: for -3 and -2, ma < mb is
  // false, na is true, and the result is -1.
  return (ma < mb) != na ? -1 : 1;
}

constexpr Bits fromUnsigned(bool negative, std::uint64_t magnitude) {
  return magnitude == 0 ? zero(false) : round(negative, 0, magnitude, false);
}

constexpr Bits fromInteger(long long value) {
  // Negating as unsigned also handles the lowest long long, whose magnitude does not fit the
  // signed type.
  const auto magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return fromUnsigned(value < 0, magnitude);
}

constexpr Bits fromDouble(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool sign = (bits >> 63) != 0;
  const int field = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (field == 0x7ff) return fraction != 0 ? nan() : inf(sign);
  if (field == 0 && fraction == 0) return zero(sign);
  if (field == 0) return round(sign, -1074, fraction, false);
  // The implicit leading bit is made explicit, and 1075 is the bias 1023 plus 52 fraction bits.
  // The 53 bits fit the mantissa, so this is exact.
  return round(sign, field - 1075, fraction | (std::uint64_t{1} << 52), false);
}

#if LDBL_MANT_DIG == 113
// IEEE binary128, the long double of wasm32 and of most 64-bit ARM systems.
constexpr Bits fromLongDouble(long double value) {
  const auto bits = std::bit_cast<U128>(value);
  const bool sign = (bits >> 127) != 0;
  const int field = static_cast<int>((bits >> 112) & 0x7fff);
  const U128 fraction = bits & ((U128{1} << 112) - 1);
  if (field == 0x7fff) return fraction != 0 ? nan() : inf(sign);
  if (field == 0 && fraction == 0) return zero(sign);
  // kBias serves here too, because binary128 has the same 15-bit exponent; its 113-bit significand
  // is what round has to shorten.
  if (field == 0) return round(sign, 1 - kBias - 112, fraction, false);
  return round(sign, field - kBias - 112, fraction | (U128{1} << 112), false);
}
#elif LDBL_MANT_DIG == 53
constexpr Bits fromLongDouble(long double value) {
  return fromDouble(static_cast<double>(value));
}
#endif

constexpr double toDouble(Bits a) {
  if (isNan(a)) return std::bit_cast<double>(0xFFF8000000000000ull);
  if (isInf(a))
    return negative(a) ? -std::bit_cast<double>(0x7FF0000000000000ull)
                       : std::bit_cast<double>(0x7FF0000000000000ull);
  const std::uint64_t sign = negative(a) ? std::uint64_t{1} << 63 : 0;
  if (isZero(a)) return std::bit_cast<double>(sign);
  const Unpacked x = unpack(a);
  int biased = x.exponent + 63 + 1023;
  int shift = 11;
  if (biased <= 0) {
    // A subnormal double loses one more bit for each step below the normal range, on top of the 11
    // that separate 64 from 53 bits.
    shift += 1 - biased;
    biased = 0;
  }
  // Less than half the smallest subnormal, so it rounds to a signed zero.
  if (shift > 65) return std::bit_cast<double>(sign);
  const U128 wide = U128{x.mantissa} << 1;  // one spare bit keeps every shift below 128
  ++shift;
  U128 kept = wide >> shift;
  const U128 rest = wide & ((U128{1} << shift) - 1);
  const U128 half = U128{1} << (shift - 1);
  if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
  auto q = static_cast<std::uint64_t>(kept);
  if (biased == 0) return std::bit_cast<double>(sign | q);  // a carry makes it the least normal
  // The carry reached 2^53, so the significand is halved and the exponent raised.
  if (q == std::uint64_t{1} << 53) {
    q >>= 1;
    ++biased;
  }
  if (biased >= 0x7ff) return std::bit_cast<double>(sign | 0x7FF0000000000000ull);
  return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) |
                               (q & ((std::uint64_t{1} << 52) - 1)));
}

// Truncated toward zero; values out of range give the lowest value, like the x87 unit.
constexpr long long toInteger(Bits a) {
  constexpr long long kIndefinite = static_cast<long long>(kLeadingBit);
  if (isNan(a) || isInf(a)) return kIndefinite;
  if (isZero(a)) return 0;
  const Unpacked x = unpack(a);
  if (x.exponent >= 0) return kIndefinite;  // 2^63 or more; -2^63 is that value too
  // From -64 down the value is below 1, and a shift by 64 or more would be undefined.
  const std::uint64_t magnitude = x.exponent <= -64 ? 0 : x.mantissa >> -x.exponent;
  if (magnitude >= kLeadingBit) return kIndefinite;
  const auto value = static_cast<long long>(magnitude);
  return x.negative ? -value : value;
}

}  // namespace soft80
