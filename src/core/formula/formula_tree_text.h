#pragma once

#include <string>

#include "formula/formula_element.h"

// A one-line text of a chain and its subtrees, for tests and debugging. Elements of a chain
// are separated by blanks; a text atom is its text in single quotes:
//   'y' ' ' '=' ' ' pow('b' ^ 'x')        frac('1' ; '2')        paren(frac('1' ; '2'))
//   pow('log' _ '1' '/' '2')   sqrt(' ')   greek('p')   overline('a')   column('a' ; 'b')
//   int('f' ; 'a' ; 'b')
// An absent chain prints as "-".
std::string formulaTreeText(const TFormelelement* chain);
