#pragma once

#include <string>

#include "exercise/problem.h"

// An exercise as text, for screen readers: what the two pictures of the window show.

// The task text, each formula line in linear form ("y = a·b^x") and the question, one per
// line; empty parts are left out.
std::string exerciseText(const TProblem& problem);

// The coordinate system's range, then one line per plotted function; empty while nothing is
// plotted (before display, or for an exercise without a graph). Where the task is to read the
// parameters off the graph, the curve is described by what a pupil reads off it
// (curveReadingText, with the points the worked solution reads off), never by its equation.
std::string graphText(const TProblem& problem);

// graphText once the solution is shown: a graph to be read also names its function.
std::string solvedGraphText(const TProblem& problem);
