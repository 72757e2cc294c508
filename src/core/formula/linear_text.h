#pragma once

#include <string>

#include "formula/formula_element.h"

// A formula line as one would type it on one line, written from its tree, for screen readers:
// "y = a·b^x", "x = log_2(1/32)", "1/16 = (1/4)^x". Runs of blanks become one, and there are
// none at the ends.
std::string formulaLinearText(const std::string& markup);

// The linear text of a chain as its elements write it; empty for none.
std::string linearText(const TFormelelement* chain);

// Appends a chain as the operand of a fraction, a script, a root or a decoration: bare when it
// reads as one unit (a number, a word, a Greek letter, a bracket), otherwise in round brackets,
// so that "2^(x + 1)" and "(2^x)/3" keep their meaning. Blanks at its ends are dropped; an
// operand that reads as nothing appends nothing.
void writeOperand(std::string& out, const TFormelelement* chain);

// The linear text of a chain without blanks at its ends.
std::string trimmedLinearText(const TFormelelement* chain);

// Appends one code point in UTF-8.
void appendUtf8(std::string& out, char32_t code);
