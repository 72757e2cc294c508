/*
 * Decides which text shows the expected value of each box and where it fits, then draws it.
 * expectedValueSpots only measures: placeValue tries one layout after another and keeps the first
 * that fits. drawExpectedValues paints those spots with the same font and sizes, so the measured
 * widths hold for the drawn text. Both work under a CanvasStateGuard, as measuring already changes
 * the canvas's font.
 */
#include "helps/expected_values.h"

#include <algorithm>
#include <optional>

#include "exercise/answer_check.h"
#include "helps/canvas_state_guard.h"
#include "helps/helps.h"
#include "numbers/decimal_text.h"
#include "numbers/rounded_text.h"
#include "platform/edit_box.h"

std::string expectedValueText(const TProblem& problem, std::size_t box, const std::string& typed,
                              bool rounded) {
  const std::string& stored = problem.answerValues[box];
  std::string value = stored;
  // A stored value that does not read as a decimal number stays as it is, even when rounding is
  // asked for.
  if (rounded)
    if (const auto read = readDecimalText(stored)) value = roundedText(*read);
  // The typed answer is judged against the stored value, so rounding the shown text cannot change
  // the verdict.
  if (judgeAnswer(typed, stored) == AnswerResult::Accepted) return value;
  return kCorrectionPrefix + value;
}

namespace {

// Where one box's value goes: beside the box where it fits, as stored or else rounded, in the
// box's font or else a smaller one; otherwise below the box, above the next one.
std::optional<ExpectedValueSpot> placeValue(Canvas& canvas, const TProblem& problem, std::size_t i,
                                            const std::string& typed, int imageWidth) {
  const Point box = problem.answerBoxes[i];
  ExpectedValueSpot spot;
  spot.box = i;
  // Each call overwrites text, size and font in spot, so the spot returned holds the layout tried
  // last, the one that fitted.
  auto measure = [&](bool rounded, int points) {
    canvas.setFontSize(points);
    spot.points = points;
    spot.text = expectedValueText(problem, i, typed, rounded);
    spot.width = canvas.textWidth(spot.text);
    spot.height = canvas.textHeight(spot.text);
  };
  // The order sets the preference: stored then rounded in the boxes' font, then stored and rounded
  // in the small one. Full size thus outranks full precision.
  for (const int points : {kAnswerBoxFontPoints, kSmallValuePoints})
    for (const bool rounded : {false, true}) {
      measure(rounded, points);
      const int x = box.x + kValueBesideBox;
      if (x + spot.width <= imageWidth) {
        spot.at = {x, box.y + (kAnswerBoxHeight - spot.height) / 2};
        return spot;
      }
    }
  const int top = box.y + kAnswerBoxHeight + kValueBelowBox;
  for (const int points : {kAnswerBoxFontPoints, kSmallValuePoints}) {
    measure(true, points);
    // The last box has no neighbour below to collide with; for the others the text may end exactly
    // where the next box starts.
    const bool room =
        i + 1 >= problem.answerBoxes.size() || top + spot.height <= problem.answerBoxes[i + 1].y;
    if (room && spot.width <= imageWidth) {
      // Moves the text left when it would pass the right edge: with a box at 300, a width of 120
      // and an image 400 wide it starts at 280.
      spot.at = {std::max(0, std::min(box.x, imageWidth - spot.width)), top};
      spot.below = true;
      return spot;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<ExpectedValueSpot> expectedValueSpots(Canvas& canvas, const TProblem& problem,
                                                  const std::vector<std::string>& typed,
                                                  int imageWidth) {
  CanvasStateGuard guard(canvas);
  canvas.setFontName(kAnswerBoxFont);
  // Boxes without room are skipped, so a position in this list need not be the box's index;
  // spot.box holds that.
  std::vector<ExpectedValueSpot> spots;
  const std::size_t n = std::min(problem.answerBoxes.size(), problem.answerValues.size());
  for (std::size_t i = 0; i < n; ++i)
    if (auto spot =
            placeValue(canvas, problem, i, i < typed.size() ? typed[i] : std::string(), imageWidth))
      spots.push_back(*spot);
  return spots;
}

int drawExpectedValues(Canvas& canvas, const TProblem& problem, int imageWidth) {
  const auto spots = expectedValueSpots(canvas, problem, typedAnswers(problem), imageWidth);
  int bottom = problem.answerBoxes.empty() ? 0 : problem.answerBoxes.back().y + kAnswerBoxHeight;
  CanvasStateGuard guard(canvas);
  // The guard inside expectedValueSpots has put the old font back, so it is chosen again here.
  canvas.setFontName(kAnswerBoxFont);
  canvas.setBrushColor(colors::white);
  for (const ExpectedValueSpot& spot : spots) {
    canvas.setFontSize(spot.points);
    canvas.textOut(spot.at.x, spot.at.y, spot.text);
    bottom = std::max(bottom, spot.at.y + spot.height);
  }
  return bottom;
}

void colourRightBoxes(TProblem& problem) {
  for (std::size_t i = 0; i < problem.answerEdits.size(); ++i)
    if (problem.answerEdits[i] && problem.checkBox(i) == AnswerResult::Accepted)
      problem.answerEdits[i]->setColor(colors::lime);
}
