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
// A money amount to the cent: " = 517,40" when that is the value, else " ≈ 517,44".
std::string equalsCents(Real value);
inline SolutionStep formulaCents(const std::string& markup, Real value, int answer) {
  return {SolutionStep::Type::Formula, markup + equalsCents(value), answer, value};
}
// A value that is not short and exact, as the rounding tip asks pupils to write it: at least
// four significant digits, trailing zeros kept, every digit before the comma kept ("5,670",
// "21,00", "36603").
std::string approxText(Real value, int digits = 4);
// The number a step shows for a value: its exact short text, or approxText.
std::string shownText(Real value);
// The value the shown text stands for, read back.
Real shownValue(Real value);

// Whether the rounded text of the value is the value itself.
bool isShortExact(Real value);
// A value as a pupil writes it: the exact decimal text when it has at most four significant
// digits, else approxText (the caller writes "≈" before it then).
std::string numberText(Real value);
// The same as markup, bracketed when negative, for a place after an operator.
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
// "ln (…)" as markup, with room between the name and its bracket.
std::string lnMarkup(const std::string& argument);
// Markup of a reciprocal as a drawn number: "1~2" for 2, "3~2" for 2/3, "5" for 0,2.
std::string reciprocalMarkup(const TNumber& number);
// An inline formula of a sentence.
inline std::string inl(const std::string& markup) {
  return "$" + markup + "$";
}
