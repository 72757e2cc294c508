#pragma once

#include <array>

// The halves of the integral sign are the characters 243 and 245 of the "symbol" font. We
// pass them as the Latin-1 characters with those codes, in UTF-8: U+00F3 "ó" (upper half)
// and U+00F5 "õ" (lower half). A canvas backend maps them to U+2320 and U+2321 while the
// font name is "symbol".
inline constexpr const char* kIntegralTop = "\xC3\xB3";
inline constexpr const char* kIntegralBottom = "\xC3\xB5";

// The Greek letters the "symbol" font keeps at the positions of 'a'..'z' and 'A'..'Z' ("p" is
// pi). The canvas draws them; the linear text of a formula reads them.
inline constexpr std::array<char16_t, 26> kSymbolLower = {
    u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
    u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
inline constexpr std::array<char16_t, 26> kSymbolUpper = {
    u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
    u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};

// The letter the "symbol" font shows for a character: Greek for an ASCII letter, the
// character itself otherwise.
constexpr char32_t symbolFontLetter(char32_t c) {
  if (c >= U'a' && c <= U'z') return kSymbolLower[c - U'a'];
  if (c >= U'A' && c <= U'Z') return kSymbolUpper[c - U'A'];
  return c;
}
