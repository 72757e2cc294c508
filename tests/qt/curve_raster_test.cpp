// The curve rasteriser against Qt's own antialiased stroker, which computes each pixel's
// covered area exactly: the same shape, position and width, within the rounding of the
// distance rule at the edges.
#include "curve_raster.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct CurveCase {
  std::string name;
  std::vector<QPointF> points;
  double width;
  QColor background;
};

std::vector<QPointF> exponential(double scale) {
  std::vector<QPointF> points;
  for (int i = 0; i <= 60; ++i) {
    const double x = i * 1.5;
    points.push_back(QPointF(x + 3, 95 - 8 * std::pow(1.06, x)) * scale / 2);
  }
  return points;
}

std::vector<QPointF> circle() {
  std::vector<QPointF> points;
  for (int i = 0; i <= 40; ++i) {
    const double t = i * 1.9 * std::numbers::pi / 40;
    points.push_back(QPointF(50 + 30 * std::cos(t), 50 + 30 * std::sin(t)));
  }
  return points;
}

QImage background(const QColor& color) {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

class CurveRasterTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveRasterTest, MatchesQtsAntialiasedStroke) {
  const CurveCase& c = GetParam();
  QImage ours = background(c.background);
  strokeCurve(ours, c.points, c.width, Qt::black);

  QImage qt = background(c.background);
  {
    QPainter painter(&qt);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path(c.points.front());
    for (std::size_t i = 1; i < c.points.size(); ++i) path.lineTo(c.points[i]);
    painter.strokePath(path, QPen(Qt::black, c.width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
  }
  if (const char* folder = std::getenv("TARVENKOLM_TEST_PICTURES")) {
    ours.save(QString("%1/curve-%2-ours.png").arg(folder, c.name.c_str()));
    qt.save(QString("%1/curve-%2-qt.png").arg(folder, c.name.c_str()));
  }

  // Ink as the darkening of the background, 0 to 255, so that a tinted background compares.
  auto ink = [&](const QImage& image, int x, int y) {
    return qGray(c.background.rgb()) - qGray(image.pixel(x, y));
  };
  int worst = 0;
  long inkOurs = 0, inkQt = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const int a = ink(ours, x, y), b = ink(qt, x, y);
      worst = std::max(worst, std::abs(a - b));
      inkOurs += a;
      inkQt += b;
      // Fully covered in one means well covered in the other: nothing is shifted.
      if (b >= qGray(c.background.rgb()) - 1) {
        EXPECT_GT(a, b / 2) << x << "," << y;
      }
    }
  }
  EXPECT_GT(inkQt, 0);
  // The same amount of ink overall (the width), and no pixel far off (the position).
  EXPECT_NEAR(static_cast<double>(inkOurs) / static_cast<double>(inkQt), 1.0, 0.04);
  EXPECT_LE(worst, c.background.lightness() / 3);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, CurveRasterTest,
    ::testing::Values(CurveCase{"exp2", exponential(2), 2, Qt::white},
                      CurveCase{"exp3", exponential(3), 3, Qt::white},
                      CurveCase{"exp4", exponential(2), 4, QColor(255, 255, 200)},
                      CurveCase{"circle", circle(), 4, Qt::white},
                      CurveCase{"steps", {{10, 10}, {10, 50}, {60, 50}, {60, 90}}, 4, Qt::white},
                      CurveCase{"zigzag", {{5, 5}, {95, 30}, {5, 55}, {95, 80}}, 2.5, Qt::white}),
    [](const auto& info) { return info.param.name; });

// A stroke reaching out of the picture is cut at its edges, and a curve of no visible length or
// with points that are not numbers draws nothing.
TEST(CurveRasterEdges, OutsideAndDegenerateCurvesAreSafe) {
  QImage image = background(Qt::white);
  strokeCurve(image, {{-1e9, 50}, {1e9, 50}}, 4, Qt::black);
  EXPECT_EQ(image.pixel(0, 50), 0xff000000);
  EXPECT_EQ(image.pixel(99, 49), 0xff000000);
  EXPECT_EQ(image.pixel(50, 40), 0xffffffff);

  QImage untouched = background(Qt::white);
  const QImage before = untouched;
  strokeCurve(untouched, {{50, 200}, {60, 300}}, 4, Qt::black);
  strokeCurve(untouched, {{1e12, 20}, {2e12, 80}}, 4, Qt::black);
  strokeCurve(untouched, {{-2e12, 20}, {-1e12, 80}}, 4, Qt::black);
  strokeCurve(untouched, {{std::nan(""), 10}, {20, std::nan("")}}, 4, Qt::black);
  strokeCurve(untouched, {{30, 30}}, 4, Qt::black);
  EXPECT_EQ(untouched, before);
}

}  // namespace
