#include "helps/help_drawing.h"

#include <algorithm>

#include "exercise/draw_text.h"
#include "helps/canvas_state_guard.h"

namespace {

// Draws nothing and measures with the real canvas's metrics in its own font: lets drawText
// tell how tall the wrapped tip comes out before it is drawn.
class MeasuringCanvas final : public Canvas {
 public:
  explicit MeasuringCanvas(Canvas& real) : real_(real) {}

 protected:
  void drawLine(Point, Point) override {}
  void drawRectangle(int, int, int, int) override {}
  void drawArc(int, int, int, int, int, int, int, int) override {}
  void drawText(int, int, const std::string&) override {}
  int measureWidth(const std::string& text) override {
    useFont();
    return real_.textWidth(text);
  }
  int measureHeight(const std::string& text) override {
    useFont();
    return real_.textHeight(text);
  }

 private:
  void useFont() {
    real_.setFontName(fontName());
    real_.setFontHeight(fontHeight());
  }
  Canvas& real_;
};

int boxesBottom(const TProblem& problem) {
  return problem.answerBoxes.empty() ? 0 : problem.answerBoxes.back().y + kAnswerBoxHeight;
}

}  // namespace

int tipTop(const TProblem& problem) {
  if (problem.answerBoxes.empty()) return 0;
  return problem.answerBoxes.back().y + kAnswerBoxHeight + kTipGap;
}

int tipHeight(Canvas& canvas, const std::string& tip, int left, int right) {
  CanvasStateGuard guard(canvas);
  MeasuringCanvas measure(canvas);
  measure.moveTo(left, 0);
  ::drawText(measure, tip, right);
  return measure.penPos().y;
}

int tipTopFitting(Canvas& canvas, const TProblem& problem, const std::string& tip, int left,
                  int right, int imageHeight) {
  const int room = imageHeight - tipHeight(canvas, tip, left, right);
  return std::max(std::min(tipTop(problem), room), boxesBottom(problem) + 1);
}

bool drawMistakeTip(Canvas& canvas, const TProblem& problem, const std::string& tip, int left,
                    int right, int imageHeight) {
  const int top = tipTopFitting(canvas, problem, tip, left, right, imageHeight);
  if (top + tipHeight(canvas, tip, left, right) > imageHeight) return false;
  CanvasStateGuard guard(canvas);
  canvas.setBrushColor(colors::white);
  canvas.moveTo(left, top);
  drawText(canvas, tip, right);
  return true;
}

void eraseHelps(Canvas& canvas, const TProblem& problem, int imageWidth, int imageHeight) {
  CanvasStateGuard guard(canvas);
  canvas.setPenColor(colors::white);
  canvas.setBrushColor(colors::white);
  canvas.setPenWidth(1);
  // Round each mark as far as its strokes reach when drawn zoomed: there a stroke's square end
  // passes its last pixel by half the pen width along its slant, and smoothing adds a fraction.
  constexpr int kReach = 3;
  for (const Point& box : problem.answerBoxes) {
    const Rect r = markArea(box, imageWidth);
    canvas.rectangle(r.left - kReach, r.top - kReach, r.right + kReach, r.bottom + kReach);
  }
  if (!problem.answerBoxes.empty())
    canvas.rectangle(0, boxesBottom(problem) + 1, imageWidth, imageHeight);
}
