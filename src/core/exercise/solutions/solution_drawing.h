#pragma once

#include <vector>

#include "exercise/problem.h"
#include "exercise/solutions/worked_solution.h"
#include "graph/koordinatensystem.h"
#include "platform/canvas.h"

// Drawing a worked solution. The window calls showWorkedSolution; the parts are public for
// tests and for a window that wants to place them itself.

// Draws the steps downwards from (left, top) in the exercise text's size: sentences
// word-wrapped before x = right with their formulas typeset, formula lines unbroken. A step is
// drawn only if all of it stays above bottom and left of right; the first that does not ends
// the drawing. Returns how many were drawn.
int drawSolutionSteps(Canvas& canvas, const std::vector<SolutionStep>& steps, int left, int top,
                      int right, int bottom);

// A small circle around each point, in the coordinate system's own pixel mapping; points
// outside its image are left out.
void markGraphPoints(Tkoordinatensystem& axes, const std::vector<GraphPoint>& points);

// What "Lösung zeigen" does with the worked solution on, after display: the boxes keep the
// pupil's text and turn lime where it is right, the expected values go beside them (see
// helps/expected_values.h), and every step is drawn whole, in the largest step font that lets
// all of them fit. For an exercise with a graph the read-off points are marked on the graph and
// the steps go below the answer boxes' values on the exercise image, or where they do not fit
// there, into a panel over the half of the graph away from the marked points; otherwise the
// steps fill the empty graph image. margin is the exercise's text margin (display's left).
// Returns how many steps were drawn.
int showWorkedSolution(TProblem& problem, Canvas& exerciseCanvas, int exerciseWidth,
                       int exerciseHeight, Canvas& graphCanvas, int graphWidth, int graphHeight,
                       int margin);
