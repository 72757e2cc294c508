#include "exercise/generators/expo_term_text.h"

std::string expoTermText(const TNumber& a, const TNumber& b, const TNumber& c, const TNumber& s) {
  std::string factor;
  if (a.value == -1) {
    factor = "- ";
  } else if (a.value != 1) {
    factor = a.toText() + " · ";
  }
  // Tested against 0, not against 2: a plain number from a list has denominator 0.
  const std::string base = b.denominator != 0 ? "\\(" + b.toText() + "\\)" : b.toText();
  // toText writes "- 2" for a negative shift, so "x " before it reads "x - 2".
  std::string exponent = "^x";
  if (s.value > 0) {
    exponent = "^{x + " + s.toText() + "}";
  } else if (s.value < 0) {
    exponent = "^{x " + s.toText() + "}";
  }
  std::string offset;
  if (c.value > 0) {
    offset = " + " + c.toText();
  } else if (c.value < 0) {
    offset = " " + c.toText();
  }
  return factor + base + exponent + offset;
}
