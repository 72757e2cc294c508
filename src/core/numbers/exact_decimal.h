#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/real.h"

// Binary <-> decimal by exact integer arithmetic, the same on every machine and for every
// floating type: no library's printf or from_chars decides a digit.

// d.ddd * 10^exponent; digits holds no trailing zeros and is never empty.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

// mantissa * 2^binaryExponent (mantissa != 0), all its digits.
DecimalDigits exactDigits(std::uint64_t mantissa, int binaryExponent);
// Digits of a finite nonzero Real or double, sign ignored.
DecimalDigits exactDigits(Real value);
DecimalDigits exactDigits(double value);
// Rounded to `significant` >= 1 digits, half to even.
DecimalDigits roundDigits(const DecimalDigits& exact, int significant);

// The value of the decimal digits intDigits.fracDigits * 10^exponent10, rounded once to the
// type. None when it is too large for the type; too small gives zero.
std::optional<Real> decimalToReal(std::string_view intDigits, std::string_view fracDigits,
                                  long long exponent10);
std::optional<double> decimalToDouble(std::string_view intDigits, std::string_view fracDigits,
                                      long long exponent10);
