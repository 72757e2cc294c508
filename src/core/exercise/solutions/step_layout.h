#pragma once

#include <vector>

#include "exercise/solutions/worked_solution.h"
#include "platform/canvas.h"

// Placing the steps of a worked solution: every step whole, one below the other, formulas
// never broken, in the largest font size at which all of them fit the room.

struct StepArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;  // excluded
};

// The step font sizes, largest first: the exercise text's size, then smaller ones.
inline constexpr int kStepPoints[] = {12, 11, 10, 9, 8};

// How far the steps reach when drawn from area.top at this size: the bottom (excluded) and the
// right edge (excluded) of everything drawn.
struct StepsReach {
  int right = 0;
  int bottom = 0;
};
StepsReach measureSteps(Canvas& canvas, const std::vector<SolutionStep>& steps,
                        const StepArea& area, int points);

// The largest size of 'sizes' at which every step fits the area, or 0 when none does.
int fittingPoints(Canvas& canvas, const std::vector<SolutionStep>& steps, const StepArea& area,
                  const std::vector<int>& sizes);

// Draws the steps downwards from area.top at this size, each only if all of it stays inside
// the area; the first that does not ends the drawing. Returns how many were drawn. The canvas
// keeps its font and pen.
int drawSteps(Canvas& canvas, const std::vector<SolutionStep>& steps, const StepArea& area,
              int points);
