#pragma once

#include <string>

#include "exercise/solutions/worked_solution.h"
#include "platform/canvas.h"

// A sentence of a worked solution may hold formulas between "$" signs ("Bei $x = 0$ ist
// $y = a = 2$."). They are typeset like any formula line, on the sentence's line, and a line
// breaks only at a blank outside them, so no equation or bracket is ever split.

// Draws the sentence word-wrapped from the pen position in the canvas's font, lines ending
// left of x = right (a word wider than that stands alone); the pen ends at the left edge one
// line step below the last line.
void drawSentence(Canvas& canvas, const std::string& text, int right);

// A step as one line of text for screen readers: the formulas in their linear form.
std::string stepLinearText(const SolutionStep& step);

// The sentence's text with the "$" signs taken out, formulas left as their markup.
std::string withoutFormulaMarks(const std::string& text);
