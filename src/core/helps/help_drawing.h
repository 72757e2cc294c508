#pragma once

#include <string>

#include "exercise/problem.h"
#include "helps/answer_marks.h"
#include "platform/canvas.h"

// Where the tip goes on the exercise image, and how the helps are wiped off it again.

// The tip's first line starts this far below the last answer box.
inline constexpr int kTipGap = 10;

// The top of the tip when there is room: below the last answer box (or at the top when there
// is none).
int tipTop(const TProblem& problem);

// The height of the tip word-wrapped from left to right, measured with the canvas's metrics,
// to the pen position drawText leaves below it.
int tipHeight(Canvas& canvas, const std::string& tip, int left, int right);

// Where the tip starts: kTipGap below the last box, moved up as far as the gap allows when the
// image would cut its last line off.
int tipTopFitting(Canvas& canvas, const TProblem& problem, const std::string& tip, int left,
                  int right, int imageHeight);

// Draws the tip word-wrapped from the left margin to right, below the last answer box, and
// tells whether it did: a tip that would not fit whole between the boxes and the image's
// bottom is left out rather than cut. The canvas's font, pen and pen position are left as
// they were.
bool drawMistakeTip(Canvas& canvas, const TProblem& problem, const std::string& tip, int left,
                    int right, int imageHeight);

// Paints the marks' squares and everything below the last answer box white: the area where
// the helps draw and the exercise itself never does.
void eraseHelps(Canvas& canvas, const TProblem& problem, int imageWidth, int imageHeight);
