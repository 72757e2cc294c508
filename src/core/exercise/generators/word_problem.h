#pragma once

#include <memory>
#include <optional>
#include <string>

#include "exercise/problem.h"
#include "numbers/random.h"
#include "numbers/real.h"
#include "numbers/tnumber.h"

// Building blocks shared by the word problems about exponential decay (decay, pendulum,
// fibre, cooling) and the other application exercises.

// A span t within [halfLife / 10, 5 * halfLife], both bounds included: a two-digit number with
// decades 0..firstHighExp, drawn again with decades 0..redrawHighExp until it fits. When no
// number of the redraw form can fit, nothing is drawn and there is no value: the caller then
// draws its whole exercise again instead of looping for ever.
std::optional<TNumber> drawSpan(Random& random, Real halfLife, int firstHighExp, int redrawHighExp);

// A proper fraction in lowest terms, 1 <= numerator < denominator <= 20.
TNumber drawProperFraction(Random& random);

// "numerator/denominator", as the word problems write a fraction in running text.
std::string fractionText(const TNumber& fraction);

// The half-life implied by a decrease of percent per span.
Real halfLifeFromDecrease(Real span, Real percent);

// The share 0.5^(span / halfLife) left after a span.
Real remainingShare(Real span, Real halfLife);

// The span after which the share is left.
Real spanUntilShare(Real halfLife, Real share);

// An exercise with nothing but its text and one answer.
std::unique_ptr<TProblem> singleAnswerProblem(std::string taskText, const std::string& label,
                                              Real expected);
