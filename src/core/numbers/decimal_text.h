#pragma once

#include "numbers/real.h"

#include <optional>
#include <string>
#include <string_view>

// Number <-> text in the program's one decimal form, independent of the process locale.

// The value rounded to 15 significant digits, trailing zeros dropped, decimal comma; fixed
// form from 1E-4 up to below 1E15, otherwise mantissa, "E" and exponent ("8E-6", "1,5E20").
std::string decimalText(Real value);
std::string decimalText(long long value);
inline std::string decimalText(int value) {
  return decimalText(static_cast<long long>(value));
}

// Reads a plain decimal number: leading blanks, an optional sign that something must follow,
// digits, optionally the separator and more digits (either run may be empty, not both),
// optionally "E"/"e", a sign and digits; nothing may follow. No value when the text is not of that
// form or too large for the type.
std::optional<double> readDecimalDouble(std::string_view text, char separator);
std::optional<Real> readDecimalLong(std::string_view text, char separator);

// Reads back a decimal text as decimalText writes it (decimal comma).
inline std::optional<Real> readDecimalText(std::string_view text) {
  return readDecimalLong(text, ',');
}
