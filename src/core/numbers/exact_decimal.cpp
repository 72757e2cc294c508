/*
 * Converts between binary floating-point values and decimal digits with whole numbers of any
 * length. On the way out, exactDigits turns mantissa and power of two into one integer and peels
 * off its digits, and roundDigits shortens them where a caller wants fewer. On the way in,
 * decimalToBinary reduces the digits to at most 128 bits, a power of two and a sticky flag, from
 * which decimalToReal and decimalToDouble each round to their own type. Sticky carries the cut-off
 * part into that rounding, so a value just above a tie is not taken for the tie itself.
 */
#include "numbers/exact_decimal.h"

#include <algorithm>
#include <bit>
#include <ostream>
#include <vector>

namespace {

using soft80::U128;

// The largest powers of 5 and 10 that fit in 32 bits, so that one pass over the limbs does the
// work of thirteen or nine.
constexpr std::uint32_t kFiveTo13 = 1220703125;
constexpr std::uint32_t kTenTo9 = 1000000000;

// A non-negative integer in base 2^32, lowest limb first, no leading zero limbs.
class Big {
 public:
  Big() = default;
  explicit Big(U128 value) {
    while (value != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(value));
      value >>= 32;
    }
  }

  bool isZero() const { return limbs_.empty(); }

  // Computes value * factor + addend in place. A product of two 32-bit numbers plus a 32-bit carry
  // stays below 2^64, so no step overflows. A nonzero addend gives an empty Big its first limb,
  // which is how a number is built up digit by digit from zero.
  void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    trim();
  }

  // chunk must equal base^chunkPower. The big steps run first and single ones finish: 10^20 takes
  // two steps of 10^9 and two of 10.
  void multiplyByPower(std::uint32_t base, std::uint32_t chunk, int chunkPower, int power) {
    for (; power >= chunkPower; power -= chunkPower) multiplyAdd(chunk, 0);
    for (; power > 0; --power) multiplyAdd(base, 0);
  }

  // Divides by a small divisor and gives the remainder.
  std::uint32_t divideSmall(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
      // rest is below divisor here, so the quotient fits in one limb again.
      const std::uint64_t current = (rest << 32) | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(current / divisor);
      rest = current % divisor;
    }
    trim();
    return static_cast<std::uint32_t>(rest);
  }

  int bitLength() const {
    if (limbs_.empty()) return 0;
    return static_cast<int>(limbs_.size() * 32) - std::countl_zero(limbs_.back());
  }

  // Positions above the top limb read as 0, so callers need no length check; index must not be
  // negative.
  bool bit(int index) const {
    const auto limb = static_cast<std::size_t>(index / 32);
    return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1) != 0;
  }

  // Any bit below index set?
  bool anyBelow(int index) const {
    for (int i = 0; i < index; ++i)
      if (bit(i)) return true;
    return false;
  }

  // Bits from index up, as many as fit.
  U128 bitsFrom(int index) const {
    U128 value = 0;
    for (int i = std::min(bitLength(), index + 128) - 1; i >= index; --i)
      value = (value << 1) | (bit(i) ? 1 : 0);
    return value;
  }

  // Shifts within the limbs first, then puts whole zero limbs in below. Zero stays without limbs,
  // and a part of 0 is skipped because shifting a 32-bit limb right by 32 is undefined.
  void shiftLeft(int bits) {
    const auto whole = static_cast<std::size_t>(bits / 32);
    const int part = bits % 32;
    if (limbs_.empty()) return;
    if (part != 0) {
      std::uint32_t carry = 0;
      for (std::uint32_t& limb : limbs_) {
        const std::uint32_t next = limb >> (32 - part);
        limb = (limb << part) | carry;
        carry = next;
      }
      if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), whole, 0);
  }

  // Keeps the bits from index up.
  Big shiftedRight(int index) const {
    Big result;
    const int length = bitLength();
    for (int i = length - 1; i >= index; --i) {
      result.shiftLeft(1);
      // shiftLeft leaves zero without limbs, so the first bit needs one to land in.
      if (result.limbs_.empty()) result.limbs_.push_back(0);
      result.limbs_[0] |= bit(i) ? 1 : 0;
      result.trim();
    }
    return result;
  }

  // The number of limbs decides first, which is right only because neither side has leading zero
  // limbs.
  friend int compare(const Big& a, const Big& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
  }

  void subtract(const Big& b) {  // b <= *this
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::int64_t current =
          std::int64_t{limbs_[i]} - borrow - (i < b.limbs_.size() ? b.limbs_[i] : 0);
      borrow = current < 0 ? 1 : 0;
      // A negative difference takes 2^32 from the next limb; with b no larger than this value, no
      // borrow is left after the last one.
      if (current < 0) current += std::int64_t{1} << 32;
      limbs_[i] = static_cast<std::uint32_t>(current);
    }
    trim();
  }

  void setLowestBit() {
    if (limbs_.empty()) limbs_.push_back(0);
    limbs_[0] |= 1;
  }

  // Every digit, without leading zeros.
  std::string decimal() const {
    // Each division yields the lowest nine digits, written lowest first with their zeros:
    // 1000000005 gives the chunks 5 and 1. The padding of the last chunk thus ends up at the back,
    // where it is dropped before the text is turned round.
    Big rest = *this;
    std::string text;
    while (!rest.isZero()) {
      std::uint32_t chunk = rest.divideSmall(kTenTo9);
      for (int i = 0; i < 9; ++i) {
        text += static_cast<char>('0' + chunk % 10);
        chunk /= 10;
      }
    }
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    std::reverse(text.begin(), text.end());
    return text.empty() ? "0" : text;
  }

 private:
  void trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;
};

void dropTrailingZeros(DecimalDigits& d) {
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
}

// A value sig * 2^binaryExponent with sig in 128 bits; sticky if bits were cut below it.
struct Binary {
  // When zero or tooLarge is set the other fields keep their defaults, so callers must test both
  // flags before they use sig.
  bool zero = false;
  bool tooLarge = false;
  int binaryExponent = 0;
  U128 sig = 0;
  bool sticky = false;
};

// Far beyond both types' ranges, so the limits only keep the integers small.
constexpr long long kHighestOrder = 5000;
constexpr long long kLowestOrder = -5000;
// Digits after these only tell that the value lies above the digits kept.
constexpr std::size_t kKeptDigits = 800;

// Takes the digits as one integer times a power of ten. A power of 0 or more is multiplied in and
// the leading bits are taken; a negative one becomes a divisor for a long division in binary. In
// both cases sticky records whether something nonzero was left over.
Binary decimalToBinary(std::string_view intDigits, std::string_view fracDigits,
                       long long exponent10) {
  std::string digits(intDigits);
  digits.append(fracDigits);
  // Each fraction digit lowers the exponent by one, each trailing zero dropped raises it again.
  // "0" and "0500" join to "00500" with -4 and end as "5" with -2, which makes order, the power of
  // ten of the first digit, -2 as well.
  long long exponent = exponent10 - static_cast<long long>(fracDigits.size());
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return {.zero = true};
  digits.erase(0, first);
  const std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<long long>(digits.size() - last - 1);
  digits.erase(last + 1);
  // Tested before a Big is built, so that a huge exponent in the text costs no work and the casts
  // to int below stay in range.
  const long long order = static_cast<long long>(digits.size()) - 1 + exponent;
  if (order > kHighestOrder) return {.tooLarge = true};
  if (order < kLowestOrder) return {.zero = true};
  bool cut = false;
  if (digits.size() > kKeptDigits) {
    exponent += static_cast<long long>(digits.size() - kKeptDigits);
    digits.erase(kKeptDigits);
    cut = true;  // the cut digits end in a nonzero one
  }
  Big value;
  for (const char d : digits) value.multiplyAdd(10, static_cast<std::uint32_t>(d - '0'));
  if (cut) {
    // A 1 after the kept digits puts the value strictly between them and the next higher number of
    // that length, so that digits which look like a tie are not rounded as one.
    value.multiplyAdd(10, 1);
    --exponent;
  }
  Binary result;
  if (exponent >= 0) {
    value.multiplyByPower(10, kTenTo9, 9, static_cast<int>(exponent));
    // An integer of up to 128 bits is taken whole, with low 0 and sticky false.
    const int low = std::max(0, value.bitLength() - 128);
    result.sig = value.bitsFrom(low);
    result.sticky = value.anyBelow(low);
    result.binaryExponent = low;
    return result;
  }
  Big divisor(1);
  divisor.multiplyByPower(10, kTenTo9, 9, static_cast<int>(-exponent));
  // A quotient of 67 or 68 bits: enough for any rounding, the remainder tells the rest.
  const int lift = std::max(0, divisor.bitLength() - value.bitLength() + 67);
  value.shiftLeft(lift);
  const int top = value.bitLength() - divisor.bitLength();
  // Starts with the leading bits of value, one fewer than divisor has, so rest is below divisor
  // before the first step.
  Big rest = value.shiftedRight(top + 1);
  U128 quotient = 0;
  for (int i = top; i >= 0; --i) {
    // Brings down the next bit of value. As rest was below divisor, the doubled rest holds divisor
    // at most once, and a single subtraction gives the quotient bit.
    rest.shiftLeft(1);
    if (value.bit(i)) rest.setLowestBit();
    quotient <<= 1;
    if (compare(rest, divisor) >= 0) {
      rest.subtract(divisor);
      quotient |= 1;
    }
  }
  result.sig = quotient;
  result.sticky = !rest.isZero();
  // The quotient counts units of 2^-lift. For the text 0,1 the division is 1 / 10 with a lift of
  // 70, so it gives the whole part of 2^70 / 10.
  result.binaryExponent = -lift;
  return result;
}

// Rounds once to a double, half to even, with gradual underflow.
double roundToDouble(const Binary& b) {
  // Moves the leading bit to bit 127, so that the cut below is counted from a fixed place.
  const int shift = soft80::leadingZeros(b.sig);
  const U128 sig = b.sig << shift;
  const int exponent = b.binaryExponent - shift + 127;  // of the leading bit
  if (exponent > 1023) return std::numeric_limits<double>::infinity();
  int cutBits = 75;
  int biased = exponent + 1023;
  if (biased <= 0) {
    // A normal double keeps 53 of the 128 bits. Below the normal range the last place is fixed, so
    // precision shrinks with the exponent: -1023 makes biased 0, cuts 76 bits and keeps 52.
    cutBits += 1 - biased;
    biased = 0;
  }
  if (cutBits >= 128) return 0;  // below half the least subnormal
  U128 kept = sig >> cutBits;
  const U128 rest = sig & ((U128{1} << cutBits) - 1);
  const U128 half = U128{1} << (cutBits - 1);
  // At exactly half, sticky means the value is really above it and goes up; otherwise the even
  // neighbour wins.
  if (rest > half || (rest == half && (b.sticky || (kept & 1) != 0))) ++kept;
  auto q = static_cast<std::uint64_t>(kept);
  // A subnormal that rounds up to 2^52 sets the lowest exponent bit, so its pattern is already
  // that of the least normal double.
  if (biased == 0) return std::bit_cast<double>(q);
  if (q == std::uint64_t{1} << 53) {
    // Rounding up 53 ones gives 2^53, one bit too long; the halving drops a 0 and loses nothing.
    q >>= 1;
    ++biased;
  }
  if (biased >= 0x7ff) return std::numeric_limits<double>::infinity();
  // The leading 1 of a normal double is not stored, so the mask takes it off.
  return std::bit_cast<double>((static_cast<std::uint64_t>(biased) << 52) |
                               (q & ((std::uint64_t{1} << 52) - 1)));
}

}  // namespace

// For 3 * 2^-3 the integer is 3 * 5^3 = 375 with exponent10 -3, which gives the digits "375" and
// the exponent -1, or 3.75 * 10^-1.
DecimalDigits exactDigits(std::uint64_t mantissa, int binaryExponent) {
  Big value(mantissa);
  int exponent10 = 0;
  if (binaryExponent >= 0) {
    value.shiftLeft(binaryExponent);
  } else {
    // m / 2^k = m * 5^k / 10^k
    value.multiplyByPower(5, kFiveTo13, 13, -binaryExponent);
    exponent10 = binaryExponent;
  }
  DecimalDigits d{value.decimal(), 0};
  // Counted before the trailing zeros go, since each digit of the integer matters here: 1200 has
  // exponent 3 and then keeps "12".
  d.exponent = static_cast<int>(d.digits.size()) - 1 + exponent10;
  dropTrailingZeros(d);
  return d;
}

DecimalDigits exactDigits(Real value) {
  const soft80::Unpacked x = soft80::unpack(value.bits());
  return exactDigits(x.mantissa, x.exponent);
}

DecimalDigits exactDigits(double value) {
  return exactDigits(Real(value));  // a double is a Real exactly
}

DecimalDigits roundDigits(const DecimalDigits& exact, int significant) {
  const auto count = static_cast<std::size_t>(significant);
  if (exact.digits.size() <= count) return exact;
  DecimalDigits d{exact.digits.substr(0, count), exact.exponent};
  const char next = exact.digits[count];
  const bool beyond = exact.digits.find_first_not_of('0', count + 1) != std::string::npos;
  // Only a 5 with nothing but zeros behind it is a tie, and then the last kept digit decides. To
  // two digits, "125" gives "12", "135" gives "14" and "1251" gives "13".
  const bool up = next > '5' || (next == '5' && (beyond || (d.digits.back() - '0') % 2 != 0));
  if (up) {
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    // The digits were all nines, so the carry needs a new first digit: "9996" to three digits
    // turns "999" into "000", then "100" with the exponent one higher, and at last "1".
    if (i == 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.digits.pop_back();
      ++d.exponent;
    } else {
      ++d.digits[i - 1];
    }
  }
  dropTrailingZeros(d);
  return d;
}

std::optional<Real> decimalToReal(std::string_view intDigits, std::string_view fracDigits,
                                  long long exponent10) {
  const Binary b = decimalToBinary(intDigits, fracDigits, exponent10);
  if (b.tooLarge) return std::nullopt;
  if (b.zero) return Real(0);
  const Real value = Real::fromBits(soft80::round(false, b.binaryExponent, b.sig, b.sticky));
  // order lets through values up to 10^5000, more than a Real can hold, so the limit of the type
  // shows only after rounding.
  if (isinf(value)) return std::nullopt;
  return value;
}

std::optional<double> decimalToDouble(std::string_view intDigits, std::string_view fracDigits,
                                      long long exponent10) {
  const Binary b = decimalToBinary(intDigits, fracDigits, exponent10);
  if (b.tooLarge) return std::nullopt;
  if (b.zero) return 0.0;
  const double value = roundToDouble(b);
  if (value == std::numeric_limits<double>::infinity()) return std::nullopt;
  return value;
}

std::ostream& operator<<(std::ostream& out, Real value) {
  if (isnan(value)) return out << "nan";
  if (isinf(value)) return out << (value < 0 ? "-inf" : "inf");
  if (value == 0) return out << (signbit(value) ? "-0" : "0");
  // Unlike decimalText, this uses a point, shows an exponent for each finite nonzero value and
  // keeps the sign of zero: 1.5 is written as "1.5e0".
  const DecimalDigits d = roundDigits(exactDigits(value), 21);
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  return out << (value < 0 ? "-" : "") << text << "e" << d.exponent;
}
