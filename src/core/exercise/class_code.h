#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "exercise/kinds.h"

// The class code: a short text that names a run of exercises by their kinds and seed, so that a
// teacher can dictate it and a class makes the same exercises again.
//
// Ten characters from 31 that cannot be mistaken for each other (no 0/O, no 1/I/L), written in
// groups as "K3F9-2QX7-AB". Nine carry the number, the tenth is a check character: the weighted
// sum of all ten values, weights 1 to 10, is the version modulo 31. As 31 is prime, a single wrong
// character and a swap of two different characters both change that sum, so both are refused.
//
// Nine characters hold 31^9 (about 2^44.6) numbers: 14 bits name the kind set, which leaves 30
// bits of seed. Numbers above 2^44 and an empty kind set are not codes either.

// Codes name exercises as this version of the program makes them. Whatever changes the golden
// sheet (tests/golden) takes the next version; earlier codes are refused by name, never read
// as other exercises. 0: the first codes; 1: arithmetic of the 80-bit format everywhere.
inline constexpr int kClassCodeVersion = 1;

// Seeds a code can name: 0 .. kClassCodeSeedLimit - 1.
inline constexpr std::uint64_t kClassCodeSeedLimit = std::uint64_t{1} << 30;

struct ClassCode {
  KindSet kinds = 0;
  std::uint64_t seed = 0;
  friend constexpr bool operator==(const ClassCode&, const ClassCode&) = default;
};

// The characters of a code, in the order of their values 0..30.
inline constexpr std::string_view kClassCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// The code in groups. kinds must name at least one of the kinds 1..14, seed lie below the limit.
std::string classCodeText(ClassCode code);

// Reads a code, upper or lower case, with or without the hyphens and blanks between groups,
// as normalizedClassCodeInput leaves it. None for anything that is not a valid code.
std::optional<ClassCode> readClassCode(std::string_view text);

// The text as the code it shows: tabs, line ends and no-break or figure blanks become blanks,
// the hyphen's look-alikes (U+2010 to U+2014, the minus sign U+2212, small and full-width
// hyphen-minus) become "-". Everything else is kept.
std::string normalizedClassCodeInput(std::string_view text);

// True for a code of an earlier version: "Dieser Code stammt aus einer anderen Version".
bool isClassCodeOfOtherVersion(std::string_view text);
