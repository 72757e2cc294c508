#pragma once

#include <string>

#include "exercise/solutions/worked_solution.h"
#include "numbers/real.h"
#include "numbers/tnumber.h"

// Small pieces shared by the solution writers.

SolutionStep sentence(std::string text);
SolutionStep formula(std::string markup);
// The last step towards an answer: text, then " = " or " ≈ " and the value rounded for people
// ("=" when the rounded text is the value itself).
SolutionStep result(SolutionStep::Type type, const std::string& text, Real value, int answer);
inline SolutionStep formulaResult(const std::string& markup, Real value, int answer) {
  return result(SolutionStep::Type::Formula, markup, value, answer);
}
inline SolutionStep sentenceResult(const std::string& text, Real value, int answer) {
  return result(SolutionStep::Type::Sentence, text, value, answer);
}
// " = 3" or " ≈ 47,55".
std::string equalsRounded(Real value);

// Whether the rounded text of the value is the value itself.
bool isShortExact(Real value);
// A value as a pupil writes it: the exact decimal text when it has at most four significant
// digits, else the rounded text (the caller writes "≈" before it then).
std::string numberText(Real value);
// The same, in brackets "(-2)" when negative, for running text after an operator.
std::string operandText(Real value);
// Markup of a drawn number: a fraction stacked, a negative number with its minus.
std::string numberMarkup(const TNumber& number);
// Markup of a number in a position that needs it whole (a power's base, a factor after an
// operator): bracketed when it is a fraction or negative.
std::string wholeMarkup(const TNumber& number);
std::string wholeMarkup(Real value);
// Markup of the fraction numerator / denominator, each side grouped.
std::string fractionMarkup(const std::string& numerator, const std::string& denominator);
// A value as a reduced fraction with a denominator up to 1000 if it is one ("2~3", "- 1~2",
// "4"); else its rounded text.
std::string rationalMarkup(Real value);
// "1/2" for a fraction, the decimal text otherwise: a drawn number in running text.
std::string numberInText(const TNumber& number);
