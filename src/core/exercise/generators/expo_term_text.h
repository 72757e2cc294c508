#pragma once

#include <string>

#include "numbers/tnumber.h"

// Formula markup of the term a · b^(x + s) + c: a factor of 1 is left out and one of -1
// written as a bare minus, a base with a fraction form is bracketed, a zero shift gives the
// plain exponent "^x" and a zero offset nothing.
std::string expoTermText(const TNumber& a, const TNumber& b, const TNumber& c, const TNumber& s);
