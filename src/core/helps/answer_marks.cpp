/*
 * Turns the verdict on each answer into two pen strokes beside its box. drawAnswerMarks pairs
 * verdicts with boxes by index, asks markArea for the square, sets the colour and hands over to
 * drawTick or drawCross, which both draw through stroke. Pen colour, width and position are saved
 * first and put back after the last mark.
 */
#include "helps/answer_marks.h"

#include <algorithm>

namespace {

constexpr Color kTickGreen{0, 150, 0};
constexpr int kStrokeWidth = 2;

// lineTo leaves out the end pixel; one more step along the stroke puts it in.
void stroke(Canvas& canvas, Point from, Point to) {
  const int dx = (to.x > from.x) - (to.x < from.x);
  const int dy = (to.y > from.y) - (to.y < from.y);
  canvas.moveTo(from.x, from.y);
  canvas.lineTo(to.x + dx, to.y + dy);
}

void drawTick(Canvas& canvas, const Rect& r) {
  // For a 14-pixel square s is 13: the tick runs from (0, 6) down to (5, 12) and up to (13, 1),
  // counted from the top left corner.
  const int s = r.right - r.left - 1;
  const Point low{r.left + s * 2 / 5, r.bottom - 2};
  stroke(canvas, {r.left, r.top + s / 2}, low);
  stroke(canvas, low, {r.right - 1, r.top + 1});
}

void drawCross(Canvas& canvas, const Rect& r) {
  stroke(canvas, {r.left + 1, r.top + 1}, {r.right - 2, r.bottom - 2});
  stroke(canvas, {r.left + 1, r.bottom - 2}, {r.right - 2, r.top + 1});
}

}  // namespace

Rect markArea(Point box, int imageWidth) {
  // In a narrow image the right edge wins over the gap, so the mark may cover part of its box.
  const int left = std::min(box.x + kAnswerBoxWidth + kMarkGap, imageWidth - kMarkSize);
  const int top = box.y + (kAnswerBoxHeight - kMarkSize) / 2;
  return {left, top, left + kMarkSize, top + kMarkSize};
}

void drawAnswerMarks(Canvas& canvas, const TProblem& problem,
                     const std::vector<AnswerResult>& results, int imageWidth) {
  const Color penColor = canvas.penColor();
  const int penWidth = canvas.penWidth();
  const Point pen = canvas.penPos();
  canvas.setPenWidth(kStrokeWidth);
  // A verdict without a box, or a box without a verdict, gets no mark.
  const std::size_t n = std::min(results.size(), problem.answerBoxes.size());
  for (std::size_t i = 0; i < n; ++i) {
    const Rect area = markArea(problem.answerBoxes[i], imageWidth);
    if (results[i] == AnswerResult::Accepted) {
      canvas.setPenColor(kTickGreen);
      drawTick(canvas, area);
    } else {
      canvas.setPenColor(colors::red);
      drawCross(canvas, area);
    }
  }
  canvas.setPenColor(penColor);
  canvas.setPenWidth(penWidth);
  canvas.moveTo(pen.x, pen.y);
}
