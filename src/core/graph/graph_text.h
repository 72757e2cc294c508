#pragma once

#include <string>
#include <vector>

#include "graph/expo_function.h"
#include "graph/grid_points.h"
#include "graph/koordinatensystem.h"

// Function graphs as text, for screen readers.

// The range the axes label: "Koordinatensystem, x von -6 bis 6, y von -4 bis 5".
std::string axesText(const Tkoordinatensystem& axes);

// The function as one writes it on one line, numbers rounded as on paper: "y = 2·0,5^x",
// "y = -3·2^(x/4) + 1", "y = 1,5^(x + 2)".
std::string expoFunctionText(const TExpoFunction& function);

// What a sighted pupil reads exactly off a plotted curve, never its equation, one sentence a
// line: whether it rises or falls, the level it visibly approaches, and at most six points it
// passes through, in the order of x. Grid intersections are named as they are ("(0|-2)");
// mustList (the points a worked solution reads off) is always among them, and such a point off
// the grid is named rounded to two decimals, after the word "etwa".
std::string curveReadingText(const TExpoFunction& function, const GridRange& range,
                             const std::vector<CurvePoint>& mustList = {});
