#include "helps/pupil_curve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/kinds.h"
#include "fake_canvas.h"
#include "graph/koordinatensystem.h"
#include "numbers/random.h"
#include "numbers/real.h"

namespace {

std::unique_ptr<TProblem> drawKindUntil(int kind, bool (*wanted)(const TProblem&)) {
  for (std::uint64_t seed = 1; seed <= 5000; ++seed) {
    SeededRandom random(seed);
    auto problem = createProblem(kind, random);
    if (wanted(*problem)) return problem;
  }
  ADD_FAILURE() << "no exercise of kind " << kind;
  return nullptr;
}

struct CurveCase {
  int kind;
  std::vector<std::string> typed;
  Real factor, base, offset, divisor;
};

// The typed parameters with the exercise's fixed parts: the sign of kind 2 and the base of
// kind 3 come from the exercise, never from the boxes.
TEST(PupilCurve, TypedParametersWithTheFixedParts) {
  const auto negativeBC = drawKindUntil(2, [](const TProblem& p) { return p.graph1->factor < 0; });
  const auto thirdAD = drawKindUntil(
      3, [](const TProblem& p) { return p.graph1->base > 0.33L && p.graph1->base < 0.34L; });
  ASSERT_TRUE(negativeBC && thirdAD);
  SeededRandom random(1);
  const auto ab = createProblem(1, random);
  const auto points = createProblem(5, random);

  const struct {
    const TProblem* problem;
    std::vector<std::string> typed;
    Real factor, base, offset, divisor;
  } cases[] = {
      {ab.get(), {"-2", "1/2"}, -2, 0.5L, 0, 1},
      {points.get(), {"0,5", "3"}, 0.5L, 3, 0, 1},
      {negativeBC.get(), {"1,5", "-3"}, -1, 1.5L, -3, 1},
      {thirdAD.get(), {"4", "0,5"}, 4, 1 / 3.0L, 0, 0.5L},
  };
  for (const auto& c : cases) {
    const auto curve = pupilCurve(*c.problem, c.typed);
    ASSERT_TRUE(curve) << c.problem->facts.kind;
    EXPECT_DOUBLE_EQ(static_cast<double>(curve->factor), static_cast<double>(c.factor));
    EXPECT_NEAR(static_cast<double>(curve->base), static_cast<double>(c.base), 1e-15);
    EXPECT_DOUBLE_EQ(static_cast<double>(curve->offset), static_cast<double>(c.offset));
    EXPECT_DOUBLE_EQ(static_cast<double>(curve->divisor), static_cast<double>(c.divisor));
    EXPECT_EQ(curve->shift, 0);
  }
}

TEST(PupilCurve, NoneUnlessEveryParameterReadsAndMakesAnExponential) {
  SeededRandom random(3);
  const auto ab = createProblem(1, random);
  const auto bc = createProblem(2, random);
  const auto ad = createProblem(3, random);
  const auto decay = createProblem(4, random);
  EXPECT_FALSE(pupilCurve(*ab, {"2", ""}));
  EXPECT_FALSE(pupilCurve(*ab, {"2 cm", "2"}));
  EXPECT_FALSE(pupilCurve(*ab, {"2", "-2"}));  // a negative base draws no curve
  EXPECT_FALSE(pupilCurve(*bc, {"0", "1"}));
  EXPECT_FALSE(pupilCurve(*ad, {"1", "0"}));   // d = 0 divides by zero
  EXPECT_FALSE(pupilCurve(*decay, {"2"}));     // no curve outside the graph kinds
  EXPECT_TRUE(pupilCurve(*ad, {"-1", "-2"}));  // a negative d still is a curve
}

// Kinds 1-3: the same axes and true curve as the exercise drew, the pupil's in red below it.
TEST(PupilGraph, GraphKindsRedrawTheTrueCurveOverThePupilsRedOne) {
  SeededRandom random(5);
  const auto problem = createProblem(1, random);
  FakeCanvas shown;
  {
    Tkoordinatensystem axes(shown, 449, 369);
    axes.plot(*problem->graph1);
  }
  FakeCanvas canvas;
  drawPupilGraph(*problem, TExpoFunction(1, 3, 0, 1, 0), canvas, 449, 369);
  std::vector<FakeCanvas::Record> black, red;
  for (const auto& r : canvas.records) (r.penColor == colors::red ? red : black).push_back(r);
  EXPECT_EQ(red.size(), 449u);  // one plotted curve from its first column, a segment per column
  // Without the red lines and the white wipe first, the picture the exercise drew.
  ASSERT_EQ(black.size(), shown.records.size() + 1);
  for (std::size_t i = 0; i < shown.records.size(); ++i)
    EXPECT_EQ(black[i + 1].args, shown.records[i].args) << i;
  EXPECT_EQ(canvas.penColor(), colors::black);
}

// Kind 5 has no graph: the coordinate system shows P and Q, marked, and the pupil's curve.
TEST(PupilGraph, TwoPointsShowBothPointsAndThePupilsCurve) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    SeededRandom random(seed);
    const auto problem = createProblem(5, random);
    const auto* f = std::get_if<TwoPointsFacts>(&problem->facts.numbers);
    ASSERT_TRUE(f);
    FakeCanvas canvas;
    const auto curve = pupilCurve(*problem, problem->answerValues);  // the right answer
    drawPupilGraph(*problem, curve, canvas, 449, 369);
    // Rebuild the same axes to find the points' pixels.
    FakeCanvas scratch;
    Tkoordinatensystem axes(scratch, 449, 369);
    std::vector<FakeCanvas::Record> squares;
    for (const auto& r : canvas.records)
      if (r.op == FakeCanvas::Op::Rectangle && r.args[2] - r.args[0] == 5) squares.push_back(r);
    ASSERT_EQ(squares.size(), 2u) << seed;
    std::vector<std::string> names;
    for (const auto& t : canvas.texts())
      if (t.text == "P" || t.text == "Q") names.push_back(t.text);
    EXPECT_EQ(names, (std::vector<std::string>{"P", "Q"}));
    // Both points inside the image, and the right curve passes through them.
    int red = 0;
    for (const auto& r : canvas.lines()) red += r.penColor == colors::red;
    EXPECT_EQ(red, 449) << seed;  // from the first column on, no lead-in
    for (const auto& s : squares) {
      const int cx = s.args[0] + 2;
      const int cy = s.args[1] + 2;
      EXPECT_GT(cx, 0);
      EXPECT_LT(cx, 449);
      EXPECT_GT(cy, 0) << seed;
      EXPECT_LT(cy, 369) << seed;
      bool hit = false;
      for (const auto& r : canvas.lines())
        if (r.penColor == colors::red && abs(r.args[2] - cx) <= 1 && abs(r.args[3] - cy) <= 2)
          hit = true;
      EXPECT_TRUE(hit) << seed << " point " << cx << "," << cy;
    }
  }
}

TEST(PupilGraph, OtherKindsLeaveTheGraphImageAlone) {
  SeededRandom random(8);
  const auto problem = createProblem(7, random);
  FakeCanvas canvas;
  drawPupilGraph(*problem, std::nullopt, canvas, 449, 369);
  EXPECT_TRUE(canvas.records.empty());
}

// Every label of kind 5's axes is whole inside the picture: none is cut at the frame.
TEST(PupilGraph, TwoPointLabelsLieInsideThePicture) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    SeededRandom random(seed);
    const auto problem = createProblem(5, random);
    FakeCanvas canvas;
    drawPupilGraph(*problem, pupilCurve(*problem, problem->answerValues), canvas, 449, 369);
    // The axes are drawn afresh over the default ones: only the last drawing is seen.
    std::size_t shown = 0;
    for (std::size_t i = 0; i < canvas.records.size(); ++i)
      if (canvas.records[i].op == FakeCanvas::Op::Rectangle &&
          canvas.records[i].args == std::vector<int>{0, 0, 449, 369})
        shown = i;
    for (std::size_t i = shown; i < canvas.records.size(); ++i) {
      const auto& t = canvas.records[i];
      if (t.op != FakeCanvas::Op::Text) continue;
      const int x = t.args[0];
      const int y = t.args[1];
      EXPECT_GE(x, 0) << seed << " " << t.text;
      EXPECT_LE(x + canvas.textWidth(t.text), 449) << seed << " " << t.text;
      EXPECT_GE(y, 0) << seed << " " << t.text << " at " << x;
      EXPECT_LE(y + canvas.textHeight(t.text), 369) << seed << " " << t.text << " at " << x;
    }
  }
}

}  // namespace
