// What a shell is told to paint for a recording: whole-pixel fills for straight lines and
// rectangles, joined chains as polylines through pixel centres cut near the picture, plotted
// curves without their steps.
#include "platform/paint_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Collected : PaintSteps {
  struct Lines {
    std::vector<std::vector<PointF>> stretches;
    int penWidth;
    bool curve;
  };
  void fill(const PixelRect& r, Color) override { fills.push_back(r); }
  void lines(const std::vector<std::vector<PointF>>& s, const CanvasOp& pen, bool c) override {
    chains.push_back({s, pen.penWidth, c});
  }
  void arc(const CanvasOp&) override { passed.push_back("arc"); }
  void text(const CanvasOp& op) override { passed.push_back(op.text); }

  std::vector<PixelRect> fills;
  std::vector<Lines> chains;
  std::vector<std::string> passed;  // arcs and texts
};

CanvasOp line(int x1, int y1, int x2, int y2, int pen = 1, Color color = {}) {
  CanvasOp op;
  op.at = {x1, y1, x2, y2};
  op.penWidth = pen;
  op.penColor = color;
  return op;
}

Collected painted(const std::vector<CanvasOp>& ops, int width = 100, int height = 80) {
  CanvasRecording recording(width, height);
  for (const CanvasOp& op : ops) recording.add(op);
  Collected collected;
  paintSteps(recording, collected);
  return collected;
}

TEST(PaintSteps, StraightLinesAndRectanglesAreWholePixelFills) {
  CanvasOp box;
  box.kind = CanvasOp::Kind::rectangle;
  box.at = {10, 10, 20, 16};
  struct Case {
    const char* name;
    CanvasOp op;
    std::vector<PixelRect> fills;
  };
  const Case cases[] = {
      {"rightwards, the end left out", line(2, 3, 6, 3), {{2, 3, 6, 4}}},
      {"leftwards, the end left out", line(6, 3, 2, 3), {{3, 3, 7, 4}}},
      {"downwards, pen 2 widened to the left", line(5, 1, 5, 4, 2), {{4, 1, 6, 4}}},
      {"one diagonal pixel", line(7, 7, 8, 8), {{7, 7, 8, 8}}},
      {"no length", line(7, 7, 7, 7), {}},
      {"far away, pulled in near the picture",
       line(-2000000000, 5, 2000000000, 5),
       {{-kFarMargin, 5, 100 + kFarMargin, 6}}},
      {"a rectangle: area, then its four outline bands",
       box,
       {{10, 10, 20, 16}, {10, 10, 20, 11}, {10, 15, 20, 16}, {10, 11, 11, 15}, {19, 11, 20, 15}}},
  };
  for (const Case& c : cases) {
    const Collected got = painted({c.op});
    EXPECT_EQ(got.fills, c.fills) << c.name;
    EXPECT_TRUE(got.chains.empty()) << c.name;
  }
}

TEST(PaintSteps, ChainsArePolylinesThroughPixelCentresCutNearThePicture) {
  // Two lines that continue each other, then one in another colour from the same point.
  const Collected joined =
      painted({line(10, 20, 18, 28), line(18, 28, 10, 36), line(10, 36, 30, 30, 1, {255, 0, 0})});
  ASSERT_EQ(joined.chains.size(), 2u);
  // The last point steps back one pixel along the longer axis: the end pixel is left out.
  const std::vector<PointF> first = {{10.5, 20.5}, {18.5, 28.5}, {11.5, 35.5}};
  EXPECT_EQ(joined.chains[0].stretches, std::vector<std::vector<PointF>>{first});
  EXPECT_FALSE(joined.chains[0].curve);

  // Out of the picture past its reach (pen 1: 3 pixels) and back in: two stretches, each cut
  // where it crosses the reach.
  const Collected out = painted({line(10, 10, 50, -30), line(50, -30, 90, 10)});
  ASSERT_EQ(out.chains.size(), 1u);
  const auto& stretches = out.chains[0].stretches;
  ASSERT_EQ(stretches.size(), 2u);
  EXPECT_EQ(stretches[0].front(), (PointF{10.5, 10.5}));
  EXPECT_DOUBLE_EQ(stretches[0].back().y, -3);
  EXPECT_DOUBLE_EQ(stretches[1].front().y, -3);
  EXPECT_NEAR(stretches[1].back().x, 89.5, 1e-9);

  // Wholly outside: nothing to paint.
  EXPECT_TRUE(painted({line(-50, -50, -20, -40), line(-20, -40, -10, -45)}).chains.empty());
}

TEST(PaintSteps, APlottedCurveLosesItsStepsButStaysWithinHalfAPixel) {
  // A gentle slope plotted column by column: rows rounded to whole pixels make stairs.
  std::vector<CanvasOp> ops;
  auto row = [](int x) { return static_cast<int>(std::lround(60 - 0.3 * x)); };
  for (int x = 0; x < 90; ++x) ops.push_back(line(x, row(x), x + 1, row(x + 1), 2));
  const Collected got = painted(ops);
  ASSERT_EQ(got.chains.size(), 1u);
  ASSERT_TRUE(got.chains[0].curve);
  const auto& points = got.chains[0].stretches.at(0);
  // Points on a straight stretch are dropped; each kept one lies near its plotted pixel centre
  // and, away from the ends, nearer the true line than the stairs are.
  EXPECT_LT(points.size(), ops.size() * 3 / 4);
  for (const PointF& p : points) {
    const double column = p.x - 0.5;
    EXPECT_LE(std::abs(p.y - 0.5 - row(static_cast<int>(std::lround(column)))), 0.5 + 1e-9) << p.x;
    if (column > 8 && column < 80) {
      EXPECT_LT(std::abs(p.y - 0.5 - (60 - 0.3 * column)), 0.3) << p.x;
    }
  }
}

TEST(PaintSteps, TextsAndArcsPassInOrder) {
  CanvasOp text;
  text.kind = CanvasOp::Kind::text;
  text.text = "x = 2";
  CanvasOp arc;
  arc.kind = CanvasOp::Kind::arc;
  arc.at = {0, 0, 10, 10, 0, 5, 0, 5};
  CanvasOp other = text;
  other.text = "y";
  const Collected got = painted({text, arc, other});
  EXPECT_EQ(got.passed, (std::vector<std::string>{"x = 2", "arc", "y"}));
}

}  // namespace
