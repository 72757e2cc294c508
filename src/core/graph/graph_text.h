#pragma once

#include <string>

#include "graph/expo_function.h"
#include "graph/koordinatensystem.h"

// Function graphs as text, for screen readers.

// The range the axes label: "Koordinatensystem, x von -6 bis 6, y von -4 bis 5".
std::string axesText(const Tkoordinatensystem& axes);

// The function as one writes it on one line, numbers rounded as on paper: "y = 2·0,5^x",
// "y = -3·2^(x/4) + 1", "y = 1,5^(x + 2)".
std::string expoFunctionText(const TExpoFunction& function);
