#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercise/problem.h"
#include "graph/expo_function.h"
#include "platform/canvas.h"

// The pupil's own answer as a curve, for the graph-reading kinds 1-3 and the two-point kind 5.

// The curve of the typed parameters with the exercise's fixed parts (the sign of kind 2, the
// base of kind 3). None for other kinds, when a typed parameter is unreadable, or when the
// typed values leave no exponential function to draw (a base of 0 or less, d = 0).
std::optional<TExpoFunction> pupilCurve(const TProblem& problem,
                                        const std::vector<std::string>& typed);

// Redraws the graph image: kinds 1-3 with their own curves in black and the pupil's in red;
// kind 5 with a coordinate system that shows P and Q, marked, and the pupil's curve in red.
// Does nothing for other kinds. The pupil's curve may be absent; the rest is drawn anyway.
void drawPupilGraph(const TProblem& problem, const std::optional<TExpoFunction>& curve,
                    Canvas& canvas, int width, int height);
