#pragma once

#include <string>
#include <vector>

#include "exercise/problem.h"
#include "helps/answer_marks.h"
#include "platform/canvas.h"

// The boxes after "Lösung zeigen" with the worked solution on: the pupil's answers stay, a box
// turns lime only when its answer is right, and the expected value stands beside every box,
// for a wrong or empty one as a correction ("richtig: 2,5"). Where a long label leaves no room
// beside the box, the value goes below it.

// The value starts this far right of the box's left edge: the box's mark stands in between.
inline constexpr int kValueBesideBox = kAnswerBoxWidth + kMarkGap + kMarkSize + 8;
// Below a box, this far under its bottom edge.
inline constexpr int kValueBelowBox = 2;
inline constexpr const char* kCorrectionPrefix = "richtig: ";
// The font size for a value too long for the boxes' font.
inline constexpr int kSmallValuePoints = 10;

struct ExpectedValueSpot {
  std::size_t box = 0;
  Point at;  // top-left corner of the text cell
  std::string text;
  int points = kAnswerBoxFontPoints;  // in the boxes' font
  int width = 0;
  int height = 0;
  bool below = false;
};

// What goes beside box i for the typed text: the expected value as stored, or rounded where
// the stored one is too long; preceded by kCorrectionPrefix unless the typed answer is right.
std::string expectedValueText(const TProblem& problem, std::size_t box, const std::string& typed,
                              bool rounded);

// Where each box's value goes on an exercise image imageWidth wide, measured in the boxes'
// font on the canvas (whose state is left as it was): beside the box, as stored or rounded,
// in the boxes' size or smaller; else below the box. A box whose value fits nowhere gets none.
std::vector<ExpectedValueSpot> expectedValueSpots(Canvas& canvas, const TProblem& problem,
                                                  const std::vector<std::string>& typed,
                                                  int imageWidth);

// Draws the values for the answers in the boxes and returns the lowest row below the boxes and
// the values. The canvas's state is left as it was.
int drawExpectedValues(Canvas& canvas, const TProblem& problem, int imageWidth);

// Lime for each box whose answer is accepted; the others keep their colour.
void colourRightBoxes(TProblem& problem);
