// Drawing a worked solution: nothing past the images' edges, the pupil's answers kept, the
// expected values beside the boxes and the read-off points circled on the graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "exercise/kinds.h"
#include "exercise/solutions/solution_drawing.h"
#include "fake_host.h"
#include "helps/expected_values.h"

namespace {

constexpr int kExerciseWidth = 313;
constexpr int kExerciseHeight = 369;
constexpr int kGraphWidth = 449;
constexpr int kGraphHeight = 369;
constexpr int kMargin = 20;

// Where a record reaches to, right and bottom edge excluded.
Point reachOf(FakeCanvas& canvas, const FakeCanvas::Record& r) {
  switch (r.op) {
    case FakeCanvas::Op::Text:
      canvas.setFontHeight(r.fontHeight);
      return {r.args[0] + canvas.textWidth(r.text), r.args[1] + canvas.textHeight(r.text)};
    case FakeCanvas::Op::Line:
      return {std::max(r.args[0], r.args[2]) + 1, std::max(r.args[1], r.args[3]) + 1};
    default:
      return {r.args[2], r.args[3]};
  }
}

void expectInside(FakeCanvas& canvas, std::size_t from, int width, int height,
                  const std::string& where) {
  for (std::size_t i = from; i < canvas.records.size(); ++i) {
    auto r = canvas.records[i];
    // A formula bracket is a piece of a larger ellipse: what is drawn lies between its ends.
    if (r.op == FakeCanvas::Op::Arc && r.penColor == colors::black) {
      r.op = FakeCanvas::Op::Line;
      r.args = {r.args[4], r.args[5], r.args[6], r.args[7]};
    }
    const Point reach = reachOf(canvas, r);
    EXPECT_LE(reach.x, width) << r.text << " " << where;
    EXPECT_LE(reach.y, height) << r.text << " " << where;
    EXPECT_GE(r.args[0], 0) << where;
    EXPECT_GE(r.args[1], 0) << where;
  }
}

class SolutionDrawing : public testing::TestWithParam<int> {};

TEST_P(SolutionDrawing, StaysInsideTheImagesAndKeepsThePupilsAnswers) {
  const int kind = GetParam();
  SeededRandom random(300 + static_cast<std::uint64_t>(kind));
  int allDrawn = 0;
  int besideCount = 0;
  constexpr int kExercises = 300;
  for (int i = 0; i < kExercises; ++i) {
    FakeCanvas image1;
    FakeHost host;
    auto problem = createProblem(kind, random);
    problem->display(image1, host, kMargin, kMargin, kExerciseWidth - kMargin);
    for (auto& box : host.boxes) box.text = "12,5";
    const std::size_t before1 = image1.records.size();
    const std::size_t before2 = host.graph.records.size();
    const WorkedSolution solution = workedSolution(*problem);
    const int drawn = showWorkedSolution(*problem, image1, kExerciseWidth, kExerciseHeight,
                                         host.graph, kGraphWidth, kGraphHeight, kMargin);
    const std::string where = "kind " + std::to_string(kind) + ", exercise " + std::to_string(i);
    expectInside(image1, before1, kExerciseWidth, kExerciseHeight, where);
    expectInside(host.graph, before2, kGraphWidth, kGraphHeight, where);
    allDrawn += drawn == static_cast<int>(solution.steps.size()) ? 1 : 0;
    EXPECT_GE(drawn, 1) << where;

    const std::vector<std::string> typed(host.boxes.size(), "12,5");
    const auto spots = expectedValueSpots(image1, *problem, typed, kExerciseWidth);
    ASSERT_EQ(spots.size(), host.boxes.size()) << where;
    for (std::size_t k = 0; k < host.boxes.size(); ++k) {
      EXPECT_EQ(host.boxes[k].text, "12,5") << where;
      // Lime only for a right answer.
      const bool right = problem->checkBox(k) == AnswerResult::Accepted;
      EXPECT_EQ(host.boxes[k].color, right ? colors::lime : colors::white) << where;
      // The expected value beside the box, or below it, in the box's font.
      const auto texts = image1.texts();
      const bool drawn = std::any_of(texts.begin(), texts.end(), [&](const auto& t) {
        return t.args[0] == spots[k].at.x && t.args[1] == spots[k].at.y &&
               t.text == spots[k].text && t.fontName == kAnswerBoxFont;
      });
      EXPECT_TRUE(drawn) << "box " << k << " " << where;
      besideCount += spots[k].below ? 0 : 1;
    }
    const std::size_t arcs = static_cast<std::size_t>(
        std::count_if(host.graph.records.begin() + static_cast<std::ptrdiff_t>(before2),
                      host.graph.records.end(), [](const auto& r) {
                        // Formula brackets are arcs too, drawn in black.
                        return r.op == FakeCanvas::Op::Arc && r.penColor != colors::black;
                      }));
    EXPECT_EQ(arcs, problem->axes ? solution.readOffPoints.size() : 0u) << where;
  }
  // Every step of every exercise, wherever it found room.
  EXPECT_EQ(allDrawn, kExercises) << "kind " << kind;
  RecordProperty("allStepsDrawn", allDrawn);
  RecordProperty("valuesBesideBoxes", besideCount);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SolutionDrawing, testing::Range(1, kKindCount + 1));

TEST(SolutionDrawingSteps, StopsAtTheFirstStepThatWouldPassTheBottom) {
  const std::vector<SolutionStep> steps = {
      {SolutionStep::Type::Sentence, "Erster Satz", -1, 0},
      {SolutionStep::Type::Formula, "x = {1}~{2}", -1, 0},
      {SolutionStep::Type::Sentence, "Dritter Satz", -1, 0},
  };
  {
    FakeCanvas canvas;
    EXPECT_EQ(drawSolutionSteps(canvas, steps, 10, 10, 400, 25), 0);  // a text line is 20 high
    EXPECT_TRUE(canvas.records.empty());
  }
  {
    FakeCanvas canvas;
    EXPECT_EQ(drawSolutionSteps(canvas, steps, 10, 10, 400, 40), 1);
    ASSERT_EQ(canvas.texts().size(), 1u);
    EXPECT_EQ(canvas.texts()[0].text, "Erster Satz");
  }
  {
    FakeCanvas canvas;
    EXPECT_EQ(drawSolutionSteps(canvas, steps, 10, 10, 400, 369), 3);
    // Each step starts below the one before.
    const auto texts = canvas.texts();
    EXPECT_EQ(texts.front().args[1], 10);
    EXPECT_GT(texts.back().args[1], texts.front().args[1] + 40);
  }
  {
    // A word wider than the room is not drawn past the right edge.
    FakeCanvas canvas;
    EXPECT_EQ(
        drawSolutionSteps(canvas, {{SolutionStep::Type::Sentence, "Exponentialgleichung", -1, 0}},
                          10, 10, 60, 369),
        0);
  }
}

TEST(SolutionDrawingMarks, CirclesPointsInsideTheGraphOnly) {
  FakeCanvas canvas;
  Tkoordinatensystem axes(canvas, kGraphWidth, kGraphHeight);
  const std::size_t before = canvas.arcs().size();
  markGraphPoints(axes, {{0, 2}, {1, 1}, {20, 1}, {0, 50}});
  const auto arcs = canvas.arcs();
  ASSERT_EQ(arcs.size() - before, 2u);
  const auto& first = arcs[before];
  // Centred on the point: the bounding box is symmetric around its pixel.
  EXPECT_EQ((first.args[0] + first.args[2] - 1) / 2, axes.xToPixel(0));
  EXPECT_EQ((first.args[1] + first.args[3] - 1) / 2, axes.yToPixel(2));
  // Start and end ray equal: the whole circle.
  EXPECT_EQ(first.args[4], first.args[6]);
  EXPECT_EQ(first.args[5], first.args[7]);
  EXPECT_EQ(canvas.penWidth(), 1);  // the pen is given back as it was
}

TEST(SolutionDrawingMarks, KeepClearOfTheAxisLabels) {
  FakeCanvas canvas;
  canvas.setFontName("MS Sans Serif");
  canvas.setFontSize(8);
  Tkoordinatensystem axes(canvas, kGraphWidth, kGraphHeight);
  const auto labels = canvas.texts();
  ASSERT_FALSE(labels.empty());
  const std::size_t before = canvas.arcs().size();
  // On the y-axis beside a label, on the x-axis above one, and off the axes.
  markGraphPoints(axes, {{0, 1}, {0, -2}, {0, 1.5}, {3, 0}, {1, 2}});
  const auto arcs = canvas.arcs();
  ASSERT_EQ(arcs.size() - before, 5u);
  for (std::size_t i = before; i < arcs.size(); ++i) {
    // The circle's box, widened by the pen's second pixel.
    const auto& a = arcs[i].args;
    for (const auto& label : labels) {
      canvas.setFontHeight(label.fontHeight);
      const int left = label.args[0];
      const int top = label.args[1];
      const int right = left + canvas.textWidth(label.text);
      const int bottom = top + canvas.textHeight(label.text);
      const bool apart =
          a[2] + 1 <= left || right <= a[0] - 1 || a[3] + 1 <= top || bottom <= a[1] - 1;
      EXPECT_TRUE(apart) << "circle " << i - before << " over label " << label.text;
    }
  }
  // Off the axes the circle keeps its full size.
  EXPECT_EQ(arcs.back().args[2] - arcs.back().args[0], 11);
}

}  // namespace
