#include "exercise/solutions/solution_drawing.h"

#include <algorithm>
#include <climits>
#include <string>

#include "exercise/draw_text.h"
#include "formula/draw_formula.h"
#include "helps/expected_values.h"
#include "numbers/decimal_text.h"
#include "numbers/rounded_text.h"

namespace {

// A sentence already ends a line step below its text; a formula line ends right at its bottom.
constexpr int kGapAfterFormula = 4;
constexpr int kGapBelowBoxes = 4;
constexpr int kGraphMargin = 10;
constexpr int kBottomMargin = 2;
constexpr int kMarkRadius = 5;
constexpr int kMarkPenWidth = 2;
constexpr Color kMarkColor{0, 0, 255};

// A canvas that draws nothing and notes how far the drawing would reach; text is measured on
// the real canvas, in the font the drawing would use.
class ExtentProbe final : public Canvas {
 public:
  explicit ExtentProbe(Canvas& real) : real_(real) {}
  int right = INT_MIN;
  int bottom = INT_MIN;

 protected:
  void drawLine(Point from, Point to) override {
    const int half = std::max(1, penWidth()) / 2;
    reach(std::max(from.x, to.x) + half + 1, std::max(from.y, to.y) + half + 1);
  }
  void drawRectangle(int, int, int x2, int y2) override { reach(x2, y2); }
  void drawArc(int, int, int x2, int y2, int, int, int, int) override { reach(x2, y2); }
  void drawText(int x, int y, const std::string& text) override {
    if (!text.empty()) reach(x + measureWidth(text), y + measureHeight(text));
  }
  int measureWidth(const std::string& text) override {
    return inRealFont([&] { return real_.textWidth(text); });
  }
  int measureHeight(const std::string& text) override {
    return inRealFont([&] { return real_.textHeight(text); });
  }

 private:
  template <class Measure>
  int inRealFont(Measure measure) {
    const std::string name = real_.fontName();
    const int height = real_.fontHeight();
    real_.setFontName(fontName());
    real_.setFontHeight(fontHeight());
    const int result = measure();
    real_.setFontName(name);
    real_.setFontHeight(height);
    return result;
  }
  void reach(int x, int y) {
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }

  Canvas& real_;
};

void drawStep(Canvas& canvas, const SolutionStep& step, int right) {
  if (step.type == SolutionStep::Type::Sentence)
    drawText(canvas, step.text, right);
  else
    drawFormula(canvas, step.text, right);
}

}  // namespace

int drawSolutionSteps(Canvas& canvas, const std::vector<SolutionStep>& steps, int left, int top,
                      int right, int bottom) {
  int y = top;
  int drawn = 0;
  for (const SolutionStep& step : steps) {
    ExtentProbe probe(canvas);
    probe.setFontName(canvas.fontName());
    probe.setFontHeight(canvas.fontHeight());
    probe.moveTo(left, y);
    drawStep(probe, step, right);
    if (probe.bottom > bottom || probe.right > right) break;
    canvas.moveTo(left, y);
    drawStep(canvas, step, right);
    y = canvas.penPos().y + (step.type == SolutionStep::Type::Formula ? kGapAfterFormula : 0);
    ++drawn;
  }
  return drawn;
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
    if (x - kMarkRadius < 0 || y - kMarkRadius < 0 || x + kMarkRadius >= axes.pixelWidth ||
        y + kMarkRadius >= axes.pixelHeight)
      continue;
    // Equal start and end rays draw the whole circle.
    canvas.arc(x - kMarkRadius, y - kMarkRadius, x + kMarkRadius + 1, y + kMarkRadius + 1,
               x + kMarkRadius, y, x + kMarkRadius, y);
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
    return drawSolutionSteps(exerciseCanvas, solution.steps, margin, top, exerciseWidth - margin,
                             exerciseHeight - kBottomMargin);
  }
  return drawSolutionSteps(graphCanvas, solution.steps, kGraphMargin, kGraphMargin,
                           graphWidth - kGraphMargin, graphHeight - kBottomMargin);
}
