#pragma once

#include "numbers/real.h"

#include <string>

// A value as people write it on paper: four significant digits, but every digit before the
// comma kept; decimal comma, trailing zeros dropped, never an exponent (934,376 -> "934,4",
// 36603 -> "36603", 8E-6 -> "0,000008").
std::string roundedText(Real value);
