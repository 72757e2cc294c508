#pragma once

// The halves of the integral sign are the characters 243 and 245 of the "symbol" font. We
// pass them as the Latin-1 characters with those codes, in UTF-8: U+00F3 "ó" (upper half)
// and U+00F5 "õ" (lower half). A canvas backend maps them to U+2320 and U+2321 while the
// font name is "symbol".
inline constexpr const char* kIntegralTop = "\xC3\xB3";
inline constexpr const char* kIntegralBottom = "\xC3\xB5";
