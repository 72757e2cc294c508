#pragma once

#include <memory>
#include <string>

#include "formula/formula_element.h"

// How deep the tree of one formula may grow. Beyond it markup is read as text and nothing is
// lost: a command, "{" or "\(" that would open a further level becomes an atom, and so does
// the "}" or "\)" that would have closed it, with every "\over" and "\\" in between; a "~" or
// "\over" that would make the tree deeper becomes an atom too. This keeps the parser, and
// every walk of the tree (measure, draw, release), far from the end of the stack.
inline constexpr int kMaxFormulaDepth = 100;

// Turns one line of formula markup into the first element of its top-level chain. Accepts
// every string; never returns null.
std::unique_ptr<TFormelelement> parseFormula(const std::string& markup);

// True when the markup is read as written, with no rule of recovery used: every command is
// known, every group and bracket closed, every operand present, nothing after a stray closer
// dropped, and the depth limit never reached. Markup the program writes itself must pass.
bool parsesCleanly(const std::string& markup);
