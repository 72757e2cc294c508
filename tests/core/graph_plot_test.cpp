#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

#include "fake_canvas.h"
#include "graph/curve_rows.h"
#include "graph/koordinatensystem.h"
#include "graph/pixel_conversion.h"
#include "numbers/real.h"

namespace {

// Pixels as pairs, which test failures print readably.
using XY = std::pair<int, int>;

class KoordinatensystemPlot : public testing::Test {
 protected:
  KoordinatensystemPlot() : axes(canvas, 449, 369) {}

  // The polyline of one plot: the pen's start point, then the end of every segment.
  std::vector<XY> plot(const TExpoFunction& f) {
    const std::size_t before = canvas.records.size();
    axes.plot(f);
    std::vector<XY> points;
    for (std::size_t i = before; i < canvas.records.size(); ++i) {
      const auto& r = canvas.records[i];
      EXPECT_EQ(r.op, FakeCanvas::Op::Line);
      EXPECT_EQ(r.penColor, colors::black);
      if (points.empty()) points.push_back({r.args[0], r.args[1]});
      EXPECT_EQ((XY{r.args[0], r.args[1]}), points.back()) << "segments must join";
      points.push_back({r.args[2], r.args[3]});
    }
    return points;
  }

  FakeCanvas canvas;
  Tkoordinatensystem axes;
};

TEST_F(KoordinatensystemPlot, OneSegmentPerColumnFromAboveTheArea) {
  const auto points = plot(TExpoFunction(1, 2, 0, 1, 0));
  ASSERT_EQ(points.size(), 1u + 450);
  EXPECT_EQ(points[0], (XY{-1, -1}));
  for (int column = 0; column <= 449; ++column)
    EXPECT_EQ(points[static_cast<std::size_t>(column) + 1].first, column);
  // x = 0, y = 1 and x = 1, y = 2.
  EXPECT_EQ(points[1 + 224], (XY{224, 183}));
  EXPECT_EQ(points[1 + 260], (XY{260, 147}));
}

TEST_F(KoordinatensystemPlot, ColouredPlotDrawsTheSameLineAndGivesThePenBack) {
  const auto black = plot(TExpoFunction(-0.5, 3, 1, 2, 1));
  const std::size_t before = canvas.records.size();
  axes.plot(TExpoFunction(-0.5, 3, 1, 2, 1), colors::red);
  ASSERT_EQ(canvas.records.size() - before, black.size() - 1);
  for (std::size_t i = before; i < canvas.records.size(); ++i) {
    EXPECT_EQ(canvas.records[i].penColor, colors::red);
    EXPECT_EQ((XY{canvas.records[i].args[2], canvas.records[i].args[3]}), black[i - before + 1]);
  }
  EXPECT_EQ(canvas.penColor(), colors::black);
}

// An added curve has no lead-in from the corner, which would run along the left edge.
TEST_F(KoordinatensystemPlot, AddedCurveStartsAtItsFirstColumn) {
  const auto classic = plot(TExpoFunction(2, 0.5, 1, 1, 0));
  const std::size_t before = canvas.records.size();
  axes.plot(TExpoFunction(2, 0.5, 1, 1, 0), colors::red, false);
  ASSERT_EQ(canvas.records.size() - before, classic.size() - 2);
  EXPECT_EQ((XY{canvas.records[before].args[0], canvas.records[before].args[1]}), classic[1]);
  for (std::size_t i = before; i < canvas.records.size(); ++i)
    EXPECT_GE(canvas.records[i].args[0], 0) << "no segment from left of the area";
}

TEST_F(KoordinatensystemPlot, FactorZeroOrLessStartsBelowTheArea) {
  for (double factor : {0.0, -1.0, -0.5}) {
    EXPECT_EQ(plot(TExpoFunction(factor, 2, 0, 1, 0)).front(), (XY{-1, 370})) << factor;
  }
  EXPECT_EQ(plot(TExpoFunction(0.5, 2, -3, 1, 0)).front(), (XY{-1, -1}));
}

TEST_F(KoordinatensystemPlot, DivisorTakesTheRootOfTheBase) {
  EXPECT_EQ(plot(TExpoFunction(1, 4, 0, 2, 0)), plot(TExpoFunction(1, 2, 0, 1, 0)));
  // 0 and 1 both mean no divisor.
  EXPECT_EQ(plot(TExpoFunction(-2, 3, 1, 0, 0)), plot(TExpoFunction(-2, 3, 1, 1, 0)));
}

struct CurvePoint {
  TExpoFunction f;
  int column;
  int row;
  friend void PrintTo(const CurvePoint& c, std::ostream* os) {
    *os << c.f.factor << " * " << c.f.base << "^((x - " << c.f.shift << ") / " << c.f.divisor
        << ") + " << c.f.offset << " at column " << c.column;
  }
};

class CurvePointTest : public KoordinatensystemPlot,
                       public testing::WithParamInterface<CurvePoint> {};

TEST_P(CurvePointTest, PassesThroughPixel) {
  const auto& c = GetParam();
  const auto points = plot(c.f);
  EXPECT_EQ(points.at(static_cast<std::size_t>(c.column) + 1), (XY{c.column, c.row}));
}

// Column 224 is x = 0; 36 pixels make one unit; row 219 is y = 0.
INSTANTIATE_TEST_SUITE_P(
    Functions, CurvePointTest,
    testing::Values(CurvePoint{{1, 2, 0, 1, 0}, 224, 183},    // 2^0 = 1
                    CurvePoint{{1, 2, 0, 1, 1}, 260, 183},    // shifted right by one
                    CurvePoint{{1, 2, 0, 1, -1}, 188, 183},   // and left by one
                    CurvePoint{{1, 2, -2, 1, 0}, 260, 219},   // 2^1 - 2 = 0
                    CurvePoint{{-1, 2, 3, 1, 0}, 224, 147},   // -1 + 3 = 2
                    CurvePoint{{1, 0.5, 0, 1, 0}, 188, 147},  // 0.5^-1 = 2
                    CurvePoint{{3, 3, 0, 1, -3}, 116, 111},   // 3 * 3^(x + 3) = 3 at x = -3
                    CurvePoint{{2, 9, 0, 2, 0}, 260, 3},      // 2 * 9^(1/2) = 6
                    CurvePoint{{1, 1e6, 0, 1, 0}, 224, 183}));

TEST_F(KoordinatensystemPlot, SteepAndExtremeCurvesStayWithinTheSafeRange) {
  const std::vector<TExpoFunction> extremes = {
      {3, 3, 0, 1, -3},
      {-3, 3, 0, 1, 3},
      {3, 1.0 / 3, 0, 1, 3},
      {1, 1e6, 0, 1, 0},
      {-1, 1e-6, 0, 1, 0},
      {1e300, 1e300, 0, 1, 0},
      {-1e300, 1e300, -1e300, 1e-300, 0},
      {0, 1e300, 0, 1, 0},
      {1, 2, 0, 1, 1e300},
      {1, 2, 0, 1, -1e300},
      {1, 0, 0, 1, 0},
      {1, -2, 0, 1, 0},  // no real power for most columns: outside the model, still defined
      {1, 2, 0, -1e-300, 0}};
  const int limit = static_cast<int>(kPixelLimit);
  for (const auto& f : extremes) {
    const auto points = plot(f);
    ASSERT_EQ(points.size(), 451u);
    for (std::size_t i = 1; i < points.size(); ++i) {
      EXPECT_EQ(points[i].first, static_cast<int>(i) - 1);
      EXPECT_LE(abs(points[i].second - 219), limit) << f.factor << ' ' << f.base;
    }
  }
}

TEST_F(KoordinatensystemPlot, SteepCurveLeavesTheTopFarAboveTheImage) {
  const auto points = plot(TExpoFunction(1, 1e6, 0, 1, 0));
  EXPECT_EQ(points.back(), (XY{449, 219 - static_cast<int>(kPixelLimit)}));
  EXPECT_EQ(points[1], (XY{0, 219}));  // 1e6^-6.2 is far below a pixel
}

// The quick estimate of a curve's rows must give the classic Real row everywhere: on
// ordinary curves, where the value lands exactly on half a step (ties go to the even row), and
// for steep, cancelling or undefined ones.
TEST(CurveRowsTest, GivesTheClassicRowAtEveryColumn) {
  struct Curve {
    double a, b, c, yPerPixel;
  };
  std::vector<Curve> curves = {
      {1, 2, 0, 0.5 / 18},  // y = 2^x on the trainer's grid
      {1, 2, 0.5, 1},       // whole x: 2^x + 0.5 is exactly half a step
      {-3, 4, 0.5, 0.25},   // and the same below the axis
      {1, 3, -1, 0.5},      // 3^x - 1 at whole x lies on a whole step
      {1e-3, 1e3, 7.5, 1},  // 1e-3 * 1e3^x + 7.5: exact at whole x
      {2, 1.0 / 3, -2, 0.5 / 18},
      {5, 2, -5, 0.5 / 18},  // cancels to 0 at x = 0
      {1, 1e6, 0, 0.5 / 18},
      {1, 0, 0, 1},
      {1, -2, 0, 1},
      {0, 10, 3.25, 0.5},
      {1e300, 2, -1e300, 0.5 / 18},  // far off the picture, but cancelling near x = 0
      {1e20, 1.0000001, -1e20, 1},
  };
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> factor(-20, 20), base(0.02, 12), offset(-6, 6);
  for (int i = 0; i < 300; ++i)
    curves.push_back({factor(random), base(random), offset(random), 0.5 / 18});

  // What the classic rule computes, written out.
  auto classic = [](const Curve& f, double x) {
    const auto y =
        static_cast<double>(f.a * pow(static_cast<Real>(f.b), static_cast<Real>(x)) + f.c);
    return roundToPixel(static_cast<Real>(y) / f.yPerPixel);
  };
  for (const Curve& f : curves) {
    const CurveRows rows(f.a, f.b, f.c, f.yPerPixel);
    int mismatches = 0;
    std::vector<double> xs;  // whole and half x, and the trainer's columns
    for (int k = -16; k <= 16; ++k) xs.push_back(k / 2.0);
    for (int column = 0; column <= 449; ++column) xs.push_back((column - 224) * (0.5 / 18));
    for (double x : xs) {
      if (rows(x) != classic(f, x) && ++mismatches <= 3)
        ADD_FAILURE() << f.a << " * " << f.b << "^x + " << f.c << " at x = " << x;
    }
  }
}

}  // namespace
