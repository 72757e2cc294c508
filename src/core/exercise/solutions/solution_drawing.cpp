#include "exercise/solutions/solution_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "exercise/draw_text.h"
#include "exercise/solutions/step_layout.h"
#include "helps/expected_values.h"
#include "numbers/decimal_text.h"
#include "numbers/rounded_text.h"

namespace {

constexpr int kGapBelowBoxes = 4;
constexpr int kGraphMargin = 10;
constexpr int kBottomMargin = 2;
constexpr int kMarkRadius = 5;
constexpr int kMarkRadiusBesideYLabel = 3;
constexpr int kMarkRadiusAboveXLabel = 1;
constexpr int kMarkPenWidth = 2;
constexpr Color kMarkColor{0, 0, 255};
// Below the answer boxes a smaller font would no longer match the exercise's text; a panel on
// the graph takes the steps then.
constexpr int kSmallestBelowBoxes = 11;
constexpr int kPanelPadding = 6;

// Whether v is a labelled tick value other than 0: a multiple of step.
bool onLabel(double v, double step) {
  if (v == 0 || step <= 0) return false;
  const double k = v / step;
  return std::fabs(k - std::nearbyint(k)) < 1e-9;
}

// A point on an axis beside a tick label gets a circle small enough to keep clear of the label:
// the y labels end 4 px left of the y-axis, the x labels start 3 px below the x-axis.
int markRadius(const Tkoordinatensystem& axes, const GraphPoint& p) {
  if (p.x == 0 && onLabel(p.y, axes.yGrid * axes.yLabelEvery)) return kMarkRadiusBesideYLabel;
  if (p.y == 0 && onLabel(p.x, axes.xGrid * axes.xLabelEvery)) return kMarkRadiusAboveXLabel;
  return kMarkRadius;
}

std::vector<int> stepSizes(int smallest) {
  std::vector<int> sizes;
  for (int points : kStepPoints)
    if (points >= smallest) sizes.push_back(points);
  return sizes;
}

// The steps of a graph exercise in a framed panel across the half of the graph image that
// holds fewer of the marked points. Returns how many steps were drawn.
int drawPanelOnGraph(Tkoordinatensystem& axes, const WorkedSolution& solution) {
  Canvas& canvas = axes.canvas;
  const int width = axes.pixelWidth;
  const int height = axes.pixelHeight;
  int upper = 0;
  for (const GraphPoint& p : solution.readOffPoints)
    upper += axes.yToPixel(p.y) < height / 2 ? 1 : 0;
  const bool atTop = 2 * upper < static_cast<int>(solution.readOffPoints.size());
  // Half the graph if the steps fit there at some size, else more of it.
  StepArea room{kGraphMargin + kPanelPadding, 0, width - kGraphMargin - kPanelPadding, 0};
  int points = 0;
  for (const int share : {50, 67, 100}) {
    room.bottom = (height - kGraphMargin) * share / 100 - 2 * kPanelPadding;
    points = fittingPoints(canvas, solution.steps, room, stepSizes(kStepPoints[4]));
    if (points > 0) break;
  }
  if (points == 0) points = kStepPoints[4];
  const StepsReach reach = measureSteps(canvas, solution.steps, room, points);
  const int panelHeight = std::min(height - kGraphMargin, reach.bottom + 2 * kPanelPadding);
  const int top = atTop ? kGraphMargin / 2 : height - kGraphMargin / 2 - panelHeight;
  const Color pen = canvas.penColor();
  const Color brush = canvas.brushColor();
  const int penWidth = canvas.penWidth();
  canvas.setPenColor(colors::black);
  canvas.setPenWidth(1);
  canvas.setBrushColor(colors::white);
  canvas.rectangle(kGraphMargin, top, width - kGraphMargin, top + panelHeight);
  canvas.setPenColor(pen);
  canvas.setBrushColor(brush);
  canvas.setPenWidth(penWidth);
  const StepArea area{room.left, top + kPanelPadding, room.right,
                      top + panelHeight - kPanelPadding};
  return drawSteps(canvas, solution.steps, area, points);
}

}  // namespace

int drawSolutionSteps(Canvas& canvas, const std::vector<SolutionStep>& steps, int left, int top,
                      int right, int bottom) {
  return drawSteps(canvas, steps, {left, top, right, bottom}, kStepPoints[0]);
}

void markGraphPoints(Tkoordinatensystem& axes, const std::vector<GraphPoint>& points) {
  Canvas& canvas = axes.canvas;
  const int penWidth = canvas.penWidth();
  const Color penColor = canvas.penColor();
  canvas.setPenWidth(kMarkPenWidth);
  canvas.setPenColor(kMarkColor);
  for (const GraphPoint& p : points) {
    const int x = axes.xToPixel(p.x);
    const int y = axes.yToPixel(p.y);
    const int r = markRadius(axes, p);
    if (x - r < 0 || y - r < 0 || x + r >= axes.pixelWidth || y + r >= axes.pixelHeight) continue;
    // Equal start and end rays draw the whole circle.
    canvas.arc(x - r, y - r, x + r + 1, y + r + 1, x + r, y, x + r, y);
  }
  canvas.setPenWidth(penWidth);
  canvas.setPenColor(penColor);
}

int showWorkedSolution(TProblem& problem, Canvas& exerciseCanvas, int exerciseWidth,
                       int exerciseHeight, Canvas& graphCanvas, int graphWidth, int graphHeight,
                       int margin) {
  colourRightBoxes(problem);
  const int valuesBottom = drawExpectedValues(exerciseCanvas, problem, exerciseWidth);
  const WorkedSolution solution = workedSolution(problem);
  if (problem.axes) {
    markGraphPoints(*problem.axes, solution.readOffPoints);
    const int top =
        problem.answerBoxes.empty() ? exerciseCanvas.penPos().y : valuesBottom + kGapBelowBoxes;
    const StepArea below{margin, top, exerciseWidth - margin, exerciseHeight - kBottomMargin};
    const int points =
        fittingPoints(exerciseCanvas, solution.steps, below, stepSizes(kSmallestBelowBoxes));
    if (points > 0) return drawSteps(exerciseCanvas, solution.steps, below, points);
    return drawPanelOnGraph(*problem.axes, solution);
  }
  const StepArea image{kGraphMargin, kGraphMargin, graphWidth - kGraphMargin,
                       graphHeight - kBottomMargin};
  int points = fittingPoints(graphCanvas, solution.steps, image, stepSizes(kStepPoints[4]));
  if (points == 0) points = kStepPoints[4];
  return drawSteps(graphCanvas, solution.steps, image, points);
}
