#pragma once

#include <string>

#include "platform/canvas.h"

// Typesets one formula line of markup at the canvas's pen position, broken into lines that
// stay left of x = rightEdge; leaves the pen at the starting x just below the formula and the
// canvas font as it found it.
void drawFormula(Canvas& canvas, const std::string& markup, int rightEdge);
