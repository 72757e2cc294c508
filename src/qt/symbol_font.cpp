#include "symbol_font.h"

#include <array>

namespace {

// Greek letters at the positions of 'a'..'z' and 'A'..'Z' in the Symbol font.
constexpr std::array<char16_t, 26> kLower = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                             u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                             u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
constexpr std::array<char16_t, 26> kUpper = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                             u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                             u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};

constexpr char16_t kIntegralTopCode = 243;     // 'ó' in Latin-1
constexpr char16_t kIntegralBottomCode = 245;  // 'õ' in Latin-1

char16_t toSymbol(char16_t c) {
  if (c >= u'a' && c <= u'z') return kLower[c - u'a'];
  if (c >= u'A' && c <= u'Z') return kUpper[c - u'A'];
  if (c == kIntegralTopCode) return u'\u2320';
  if (c == kIntegralBottomCode) return u'\u2321';
  return c;
}

}  // namespace

QString toSymbolText(const QString& text) {
  QString result = text;
  // Every code that changes lies in the Basic Multilingual Plane, so working on UTF-16 units
  // leaves surrogate pairs untouched.
  for (QChar& c : result) c = QChar(toSymbol(c.unicode()));
  return result;
}
