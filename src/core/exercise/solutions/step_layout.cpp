/*
 * Stacks the steps of a solution below each other and finds out beforehand whether they fit. Each
 * step is first drawn into an ExtentProbe by place, whose result both measureSteps and drawSteps
 * follow, so measured and drawn positions agree. fittingPoints repeats the measuring for one font
 * size after another; the size it finds is meant for drawSteps with the same steps and area.
 */
#include "exercise/solutions/step_layout.h"

#include <algorithm>
#include <climits>
#include <string>

#include "exercise/solutions/extent_probe.h"
#include "exercise/solutions/step_text.h"
#include "formula/draw_formula.h"

namespace {

// Below a formula line, so that the next step's brackets keep clear of it.
constexpr int kGapAfterFormula = 4;
// Room for a formula line that must not break.
constexpr int kUnbroken = INT_MAX / 4;

void drawStep(Canvas& canvas, const SolutionStep& step, int right) {
  if (step.type == SolutionStep::Type::Sentence)
    drawSentence(canvas, step.text, right);
  else
    drawFormula(canvas, step.text, kUnbroken);
}

// One step placed at y: where it is drawn from, and how far it reaches.
struct Placed {
  int y = 0;
  int right = 0;
  int bottom = 0;
  int next = 0;  // where the following step starts
};

// A step placed at y = 100 whose bracket reaches up to 97 is moved to 103, and its bottom and next
// move down by the same 3. The probe needs the canvas's font and pen, or it would measure other
// extents than the later drawing has.
Placed place(Canvas& canvas, const SolutionStep& step, int left, int y, int right) {
  ExtentProbe probe(canvas);
  probe.setFontName(canvas.fontName());
  probe.setFontHeight(canvas.fontHeight());
  probe.setPenWidth(canvas.penWidth());
  probe.moveTo(left, y);
  drawStep(probe, step, right);
  // A bracket may reach above its formula's own top: move the step down that far.
  const int down = probe.top < y ? y - probe.top : 0;
  Placed p;
  p.y = y + down;
  p.right = probe.right;
  p.bottom = probe.bottom + down;
  const int after = probe.penPos().y + down;
  p.next =
      std::max(after, p.bottom) + (step.type == SolutionStep::Type::Formula ? kGapAfterFormula : 0);
  return p;
}

// Holds the step font for one scope. The old settings are read in the initialisers, before the
// body changes them; the pen is saved too because drawing formulas can set its width.
class StepFont {
 public:
  StepFont(Canvas& canvas, int points)
      : canvas_(canvas),
        name_(canvas.fontName()),
        height_(canvas.fontHeight()),
        pen_(canvas.penWidth()) {
    canvas.setFontName("Arial");
    canvas.setFontSize(points);
  }
  ~StepFont() {
    canvas_.setFontName(name_);
    canvas_.setFontHeight(height_);
    canvas_.setPenWidth(pen_);
  }
  StepFont(const StepFont&) = delete;
  StepFont& operator=(const StepFont&) = delete;

 private:
  Canvas& canvas_;
  std::string name_;
  int height_;
  int pen_;
};

}  // namespace

// Does not stop at area.bottom, so that the reach shows an overflow. An empty list reaches no
// further than the area's top left corner.
StepsReach measureSteps(Canvas& canvas, const std::vector<SolutionStep>& steps,
                        const StepArea& area, int points) {
  StepFont font(canvas, points);
  StepsReach reach{area.left, area.top};
  int y = area.top;
  for (const SolutionStep& step : steps) {
    const Placed p = place(canvas, step, area.left, y, area.right);
    reach.right = std::max(reach.right, p.right);
    reach.bottom = std::max(reach.bottom, p.bottom);
    y = p.next;
  }
  return reach;
}

int fittingPoints(Canvas& canvas, const std::vector<SolutionStep>& steps, const StepArea& area,
                  const std::vector<int>& sizes) {
  // The first size that fits wins, so the list has to run from large to small.
  for (int points : sizes) {
    const StepsReach reach = measureSteps(canvas, steps, area, points);
    if (reach.right <= area.right && reach.bottom <= area.bottom) return points;
  }
  return 0;
}

int drawSteps(Canvas& canvas, const std::vector<SolutionStep>& steps, const StepArea& area,
              int points) {
  StepFont font(canvas, points);
  int y = area.top;
  int drawn = 0;
  for (const SolutionStep& step : steps) {
    const Placed p = place(canvas, step, area.left, y, area.right);
    // Both sides are excluded edges, so a step that ends exactly on the area's edge still fits.
    if (p.bottom > area.bottom || p.right > area.right) break;
    canvas.moveTo(area.left, p.y);
    drawStep(canvas, step, area.right);
    y = p.next;
    ++drawn;
  }
  return drawn;
}
