#pragma once

#include <string>

#include "exercise/problem.h"

// An exercise as text, for screen readers: what the two pictures of the window show.

// The task text, each formula line in linear form ("y = a·b^x") and the question, one per
// line; empty parts are left out.
std::string exerciseText(const TProblem& problem);

// The coordinate system's range and each plotted function, one per line; empty while nothing
// is plotted (before display, or for an exercise without a graph).
std::string graphText(const TProblem& problem);
