#pragma once

#include <vector>

#include "exercise/answer_check.h"
#include "exercise/problem.h"
#include "platform/canvas.h"
#include "platform/edit_box.h"

// The marks beside the answer boxes: a green tick for an accepted answer, a red cross for a
// wrong or unreadable one, drawn as strokes on the exercise image.

// The mark stands this far right of its box, vertically centred on it.
inline constexpr int kMarkGap = 8;
inline constexpr int kMarkSize = 14;

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;  // exclusive
  int bottom = 0;
  friend constexpr bool operator==(Rect, Rect) = default;
};

// The square a box's mark fills, pulled left where the image would cut it off.
Rect markArea(Point box, int imageWidth);

// Draws one mark per box; the canvas's pen is left as it was.
void drawAnswerMarks(Canvas& canvas, const TProblem& problem,
                     const std::vector<AnswerResult>& results, int imageWidth);
