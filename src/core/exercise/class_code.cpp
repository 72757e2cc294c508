#include "exercise/class_code.h"

#include <array>

namespace {

constexpr int kRadix = static_cast<int>(kClassCodeAlphabet.size());
constexpr int kDataLength = 9;
constexpr int kLength = kDataLength + 1;
constexpr int kGroup = 4;
constexpr int kKindBits = 14;
constexpr int kNumberBits = kKindBits + 30;
constexpr std::uint64_t kNumberMask = (std::uint64_t{1} << kNumberBits) - 1;
static_assert(kRadix == 31);
static_assert((std::uint64_t{1} << 30) == kClassCodeSeedLimit);

// The number is stirred so that neighbouring seeds give codes that look unrelated, which
// keeps one class's code from reading like a near miss of another's. Both steps are
// invertible on 44 bits: an odd factor has an inverse modulo 2^44, and a shift by half the
// width undoes itself.
constexpr std::uint64_t kFactor = 0x9E3779B97F5ull & kNumberMask;  // odd

constexpr std::uint64_t inverseOf(std::uint64_t odd) {
  std::uint64_t inverse = odd;  // right in the lowest 3 bits; each step doubles them
  for (int i = 0; i < 5; ++i) inverse *= 2 - odd * inverse;
  return inverse & kNumberMask;
}
constexpr std::uint64_t kInverse = inverseOf(kFactor);
static_assert(((kFactor * kInverse) & kNumberMask) == 1);

constexpr std::uint64_t halfShift(std::uint64_t x) {
  return x ^ (x >> (kNumberBits / 2));
}

constexpr std::uint64_t stir(std::uint64_t x) {
  return halfShift((x * kFactor) & kNumberMask);
}

constexpr std::uint64_t unstir(std::uint64_t x) {
  return (halfShift(x) * kInverse) & kNumberMask;
}

int checkValue(const std::array<int, kLength>& values) {
  int sum = 0;
  for (int i = 0; i < kLength; ++i) sum += (i + 1) * values[static_cast<std::size_t>(i)];
  return sum % kRadix;
}

int valueOf(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const std::size_t at = kClassCodeAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string classCodeText(ClassCode code) {
  const std::uint64_t kinds = (code.kinds & kAllKinds) >> 1;
  std::uint64_t number = stir((code.seed << kKindBits) | kinds);
  std::array<int, kLength> values{};
  for (int i = kDataLength - 1; i >= 0; --i) {
    values[static_cast<std::size_t>(i)] = static_cast<int>(number % kRadix);
    number /= kRadix;
  }
  // The check value c at weight 10 must bring the sum to the version: 10 * c = version - rest
  // (mod 31), and 10 * 28 = 280 = 9 * 31 + 1, so 28 is the inverse of 10.
  constexpr int kInverseOfLastWeight = 28;
  static_assert((kLength * kInverseOfLastWeight) % kRadix == 1);
  values[kDataLength] =
      (kRadix + kClassCodeVersion - checkValue(values)) * kInverseOfLastWeight % kRadix;

  std::string text;
  for (int i = 0; i < kLength; ++i) {
    if (i > 0 && i % kGroup == 0) text += '-';
    text += kClassCodeAlphabet[static_cast<std::size_t>(values[static_cast<std::size_t>(i)])];
  }
  return text;
}

std::string normalizedClassCodeInput(std::string_view text) {
  // What a paste brings along: line ends, tabs and no-break blanks around or between the
  // groups, and a word processor's or a font's dashes for the hyphen.
  static constexpr std::string_view kBlanks[] = {"\u00A0", "\u2007", "\u202F", "\t", "\n", "\r"};
  static constexpr std::string_view kDashes[] = {"\u2010", "\u2011", "\u2012", "\u2013",
                                                 "\u2014", "\u2212", "\uFE63", "\uFF0D"};
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    auto startsWithAny = [&](const auto& pieces) -> std::size_t {
      for (const std::string_view piece : pieces)
        if (text.substr(i).starts_with(piece)) return piece.size();
      return 0;
    };
    if (const std::size_t blank = startsWithAny(kBlanks)) {
      result += ' ';
      i += blank;
    } else if (const std::size_t dash = startsWithAny(kDashes)) {
      result += '-';
      i += dash;
    } else {
      result += text[i++];
    }
  }
  return result;
}

namespace {

// The weighted sum of a text of ten code characters, or -1 when it is no such text.
int checkOfText(std::string_view text, std::array<int, kLength>& values) {
  int count = 0;
  for (const char c : text) {
    if (c == '-' || c == ' ') continue;
    const int value = valueOf(c);
    if (value < 0 || count == kLength) return -1;
    values[static_cast<std::size_t>(count++)] = value;
  }
  return count == kLength ? checkValue(values) : -1;
}

}  // namespace

bool isClassCodeOfOtherVersion(std::string_view input) {
  std::array<int, kLength> values{};
  const int check = checkOfText(normalizedClassCodeInput(input), values);
  return check >= 0 && check < kClassCodeVersion;
}

std::optional<ClassCode> readClassCode(std::string_view input) {
  std::array<int, kLength> values{};
  if (checkOfText(normalizedClassCodeInput(input), values) != kClassCodeVersion)
    return std::nullopt;

  std::uint64_t number = 0;
  for (int i = 0; i < kDataLength; ++i)
    number = number * kRadix + static_cast<std::uint64_t>(values[static_cast<std::size_t>(i)]);
  if (number > kNumberMask) return std::nullopt;
  number = unstir(number);
  const auto kinds = static_cast<KindSet>((number & ((1u << kKindBits) - 1)) << 1);
  if (kinds == 0) return std::nullopt;
  return ClassCode{kinds, number >> kKindBits};
}
