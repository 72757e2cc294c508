/*
 * Draws lines, rectangles and arcs through QtCanvas and compares the resulting pixels with sets
 * worked out by hand. Lines leave out their end pixel, and boxes leave out their right and bottom
 * bounds, so the expected ranges stop one short of the numbers passed. Pen position, pen width and
 * colours stay set between calls, which is why the loops refill the image and set what they depend
 * on for each case. The last group goes up to the limits of int, where the visible part must still
 * be exact.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <climits>
#include <cstdlib>
#include <vector>

#include "canvas_fixture.h"
#include "qt_canvas.h"

namespace {

using namespace canvas_test;

// --- Lines ---------------------------------------------------------------------------------

struct LineCase {
  const char* name;
  QPoint from;
  QPoint to;
  int penWidth;
  // The union of these rectangles is the expected ink; it is compared as a set, so overlaps do no
  // harm.
  std::vector<QRect> covered;
};

TEST_F(QtCanvasTest, LinesLeaveOutTheirEndPixel) {
  // QRect built from two points includes both of them, while the four-number form takes a width
  // and a height. The start pixel is drawn and the end is not: from 8 to 2 the ink covers columns
  // 3 to 8. An even width puts its extra pixel above or to the left, so width 2 at y = 5 covers
  // rows 4 and 5, and width 3 covers rows 4 to 6.
  const LineCase cases[] = {
      {"right", {2, 5}, {8, 5}, 1, {QRect(QPoint(2, 5), QPoint(7, 5))}},
      {"left", {8, 5}, {2, 5}, 1, {QRect(QPoint(3, 5), QPoint(8, 5))}},
      {"down", {4, 1}, {4, 6}, 1, {QRect(QPoint(4, 1), QPoint(4, 5))}},
      {"up", {4, 6}, {4, 1}, 1, {QRect(QPoint(4, 2), QPoint(4, 6))}},
      {"diagonal", {1, 1}, {5, 5}, 1, {{1, 1, 1, 1}, {2, 2, 1, 1}, {3, 3, 1, 1}, {4, 4, 1, 1}}},
      {"one step", {3, 3}, {4, 3}, 1, {{3, 3, 1, 1}}},
      {"zero length", {3, 3}, {3, 3}, 1, {}},
      {"width 0 as 1", {2, 5}, {8, 5}, 0, {QRect(QPoint(2, 5), QPoint(7, 5))}},
      {"width 2 across", {2, 5}, {8, 5}, 2, {QRect(QPoint(2, 4), QPoint(7, 5))}},
      {"width 2 down", {4, 1}, {4, 6}, 2, {QRect(QPoint(3, 1), QPoint(4, 5))}},
      {"width 3 across", {2, 5}, {8, 5}, 3, {QRect(QPoint(2, 4), QPoint(7, 6))}},
      {"from outside", {-5, 5}, {3, 5}, 1, {QRect(QPoint(0, 5), QPoint(2, 5))}},
      {"to outside", {95, 5}, {120, 5}, 1, {QRect(QPoint(95, 5), QPoint(99, 5))}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    image.fill(Qt::white);
    canvas.setPenWidth(c.penWidth);
    canvas.moveTo(c.from.x(), c.from.y());
    canvas.lineTo(c.to.x(), c.to.y());
    EXPECT_EQ(pixelsNot(image, kWhite), pixelsOf(c.covered));
    // The pen moves to the full target, even though that pixel is not drawn and may lie outside
    // the image, as at x = 120.
    EXPECT_EQ(canvas.penPos(), (Point{c.to.x(), c.to.y()}));
  }
}

TEST_F(QtCanvasTest, SlantedLineIsOnePixelPerStepAndTheSameBothWays) {
  canvas.moveTo(10, 10);
  canvas.lineTo(40, 21);
  const Pixels forward = pixelsNot(image, kWhite);
  image.fill(Qt::white);
  // No moveTo is needed: the first line left the pen at (40,21), so this one runs straight back.
  canvas.lineTo(10, 10);
  const Pixels backward = pixelsNot(image, kWhite);

  EXPECT_EQ(forward.size(), 30u);
  EXPECT_TRUE(forward.count({10, 10}));
  EXPECT_FALSE(forward.count({40, 21}));
  for (const auto& [x, y] : forward) {
    // The line falls 11 rows over 30 columns. At x = 25 the ideal row is exactly 15.5, so 15 and
    // 16 both pass here; the comparison of the two directions below makes sure that such a tie is
    // settled the same way in both.
    const double ideal = 10 + (x - 10) * 11.0 / 30.0;
    EXPECT_LE(std::abs(y - ideal), 0.5) << x;
  }
  // Apart from the two ends, which each direction treats differently, the pixels agree.
  Pixels inner = forward;
  inner.erase({10, 10});
  Pixels innerBack = backward;
  innerBack.erase({40, 21});
  EXPECT_EQ(inner, innerBack);
}

TEST_F(QtCanvasTest, LineUsesPenColourAndIgnoresNegativeWidth) {
  canvas.setPenColor(colors::red);
  canvas.setPenWidth(2);
  // The refused width leaves the earlier 2 in force, which shows as ink in both row 4 and row 5.
  canvas.setPenWidth(-3);
  canvas.moveTo(2, 5);
  canvas.lineTo(8, 5);
  EXPECT_EQ(pixelsNot(image, kWhite), pixelsOf({QRect(QPoint(2, 4), QPoint(7, 5))}));
  EXPECT_EQ(image.pixel(2, 5), kRed);
}

// --- Rectangles ----------------------------------------------------------------------------

TEST_F(QtCanvasTest, RectangleFillsWithBrushAndOutlinesWithPen) {
  canvas.setBrushColor(colors::lime);
  canvas.rectangle(2, 3, 7, 9);
  // The box 2,3 to 7,9 covers columns 2 to 6 and rows 3 to 8, with the outline inside it. The
  // loops go beyond each side so that a stray pixel next to the box is noticed.
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool inside = x >= 2 && x <= 6 && y >= 3 && y <= 8;
      const bool edge = inside && (x == 2 || x == 6 || y == 3 || y == 8);
      const QRgb expected = edge ? kBlack : inside ? kLime : kWhite;
      EXPECT_EQ(image.pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(QtCanvasTest, RectangleCutByTheImageEdgeKeepsItsVisibleOutline) {
  canvas.rectangle(-5, 2, 4, 6);
  // The left edge would be at column -5, so only three sides are visible; cutting the shape at the
  // image must not make a new edge in column 0.
  const std::vector<QRect> outline = {QRect(QPoint(0, 2), QPoint(3, 2)),
                                      QRect(QPoint(0, 5), QPoint(3, 5)),
                                      QRect(QPoint(3, 2), QPoint(3, 5))};
  EXPECT_EQ(pixelsNot(image, kWhite), pixelsOf(outline));
}

TEST_F(QtCanvasTest, WipeRectangleFillsTheImageAndKeepsTheOutlineOutside) {
  for (int pen : {1, 2, 3}) {
    SCOPED_TRACE(pen);
    // Starting from red shows up any pixel that the fill misses, which white would hide.
    image.fill(Qt::red);
    canvas.setPenWidth(pen);
    canvas.rectangle(-1, -1, kWidth + 1, kHeight + 1);
    if (pen < 3) {
      EXPECT_TRUE(pixelsNot(image, kWhite).empty());
    } else {
      // A three-pixel pen reaches one pixel inwards.
      EXPECT_EQ(image.pixel(0, 0), kBlack);
      EXPECT_EQ(image.pixel(kWidth - 1, kHeight / 2), kBlack);
      EXPECT_EQ(image.pixel(1, 1), kWhite);
      EXPECT_EQ(image.pixel(kWidth - 2, kHeight - 2), kWhite);
    }
  }
}

TEST_F(QtCanvasTest, FrameAlongTheImageEdgeCoversItsOutermostPixels) {
  canvas.rectangle(0, 0, kWidth, kHeight);
  // The corners belong to two rectangles each, which the set of pixels counts once.
  const std::vector<QRect> frame = {QRect(0, 0, kWidth, 1), QRect(0, kHeight - 1, kWidth, 1),
                                    QRect(0, 0, 1, kHeight), QRect(kWidth - 1, 0, 1, kHeight)};
  EXPECT_EQ(pixelsNot(image, kWhite), pixelsOf(frame));
}

// --- Arcs ----------------------------------------------------------------------------------

bool anyInked(const QImage& image, const QRect& area) {
  // QRect::bottom() and right() are the last row and column inside the area, hence the <=. The
  // area must lie within the image, as QImage::pixel() needs valid coordinates.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) != kWhite) return true;
  return false;
}

TEST_F(QtCanvasTest, BracketArcsRunCounterClockwiseBetweenTheirRays) {
  // Ellipse in (10,10)-(31,51): centre (20,30), leftmost (10,30), rightmost (30,30).
  struct ArcCase {
    const char* name;
    QPoint startRay;
    QPoint endRay;
    bool leftDrawn;
  };
  // With y growing downwards, counter-clockwise from the top left passes the leftmost point on its
  // way to the bottom left. Swapping the two rays would draw the rest of the ellipse instead.
  const ArcCase cases[] = {
      {"left bracket: top-left to bottom-left", {10, 16}, {10, 44}, true},
      {"right bracket: bottom-right to top-right", {30, 44}, {30, 16}, false},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.name);
    image.fill(Qt::white);
    canvas.arc(10, 10, 31, 51, c.startRay.x(), c.startRay.y(), c.endRay.x(), c.endRay.y());
    // Five rows around the centre row 30, that is 28 to 32, in the outermost column of the
    // ellipse.
    const QRect leftmost(10, 28, 1, 5);
    const QRect rightmost(30, 28, 1, 5);
    EXPECT_EQ(anyInked(image, leftmost), c.leftDrawn);
    EXPECT_EQ(anyInked(image, rightmost), !c.leftDrawn);
    EXPECT_FALSE(anyInked(image, QRect(18, 10, 5, 2))) << "top of the ellipse";
    EXPECT_FALSE(anyInked(image, QRect(18, 49, 5, 2))) << "bottom of the ellipse";
    EXPECT_FALSE(anyInked(image, QRect(31, 0, 69, 80))) << "right of the box";
  }
}

TEST_F(QtCanvasTest, ArcEndsWhereTheRaysMeetTheEllipse) {
  // A flat ellipse: centre (100,20), half-axes 100 and 20. The rays towards (120,0) and (80,0)
  // meet it near x = 119.6 and 80.4; the parametric angles of 45 and 135 degrees would lie
  // near x = 171 and 29 instead.
  QImage wide(202, 42, QImage::Format_RGB32);
  wide.fill(Qt::white);
  QtCanvas wideCanvas(wide);
  wideCanvas.arc(0, 0, 201, 41, 120, 0, 80, 0);
  const QRect ink = inkBox(wide);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(ink.left(), 80, 2);
  EXPECT_NEAR(ink.right(), 120, 2);
  EXPECT_EQ(ink.top(), 0);
  // At 19.6 columns from the centre the ellipse has dropped only 20 - 20 * sqrt(1 - 0.196²), about
  // 0.4 of a row, so the whole arc stays in the top rows.
  EXPECT_LE(ink.bottom(), 2);
}

TEST_F(QtCanvasTest, ArcWithEqualRaysIsTheWholeEllipseInsideItsBox) {
  canvas.setPenColor(colors::red);
  // Equal rays mean a full turn, not an empty arc. The box ends before 21, so the extremes lie in
  // rows and columns 0 and 20, and the middle stays white because an arc has no fill.
  canvas.arc(0, 0, 21, 21, 30, 10, 30, 10);
  const Pixels ink = pixelsNot(image, kWhite);
  EXPECT_TRUE(ink.count({0, 10}));
  EXPECT_TRUE(ink.count({20, 10}));
  EXPECT_TRUE(ink.count({10, 0}));
  EXPECT_TRUE(ink.count({10, 20}));
  EXPECT_FALSE(ink.count({10, 10}));
  for (const auto& [x, y] : ink) {
    EXPECT_LE(x, 20);
    EXPECT_LE(y, 20);
    EXPECT_EQ(image.pixel(x, y), kRed);
  }
}

TEST_F(QtCanvasTest, QuarterArcFromEastToNorthIsTheUpperRightQuarter) {
  // The rays need only a direction: seen from the centre (30,10), the first point lies due east
  // and the second due north, both far off the ellipse. The quarter spans columns 30 to 60 and
  // rows 0 to 10; the bounds below allow one pixel more towards the centre.
  canvas.arc(0, 0, 61, 21, 100, 10, 30, -100);
  const QRect ink = inkBox(image);
  EXPECT_GE(ink.left(), 29);
  EXPECT_LE(ink.bottom(), 11);
  EXPECT_EQ(ink.right(), 60);
  EXPECT_EQ(ink.top(), 0);
}

// --- Far-away coordinates ------------------------------------------------------------------

TEST_F(QtCanvasTest, FarAwayLinesDrawTheirVisiblePartUnbent) {
  struct FarCase {
    const char* name;
    QPoint from;
    QPoint to;
    int (*yAt)(int x);  // expected row of the line in every column, or -1 for none
  };
  // INT_MAX - INT_MIN does not fit an int, so the slope has to be computed in a wider type. The
  // shallow line rises 30 rows over 3000000000 columns; at x = 0 it has covered 2000000000 of
  // them, which gives row 20, and across the image it hardly changes.
  const FarCase cases[] = {
      {"huge diagonal",
       {-1000000000, -1000000000},
       {1000000000, 1000000000},
       [](int x) { return x < kHeight ? x : -1; }},
      {"whole int range",
       {INT_MIN, INT_MIN},
       {INT_MAX, INT_MAX},
       [](int x) { return x < kHeight ? x : -1; }},
      // Clamping the ends one by one would move this line to row 15.
      {"shallow from far left", {-2000000000, 0}, {1000000000, 30}, [](int) { return 20; }},
      {"far horizontal", {INT_MAX, 40}, {INT_MIN, 40}, [](int) { return 40; }},
  };
  for (const FarCase& c : cases) {
    SCOPED_TRACE(c.name);
    image.fill(Qt::white);
    canvas.moveTo(c.from.x(), c.from.y());
    canvas.lineTo(c.to.x(), c.to.y());
    Pixels expected;
    for (int x = 0; x < kWidth; ++x)
      if (c.yAt(x) >= 0) expected.insert({x, c.yAt(x)});
    EXPECT_EQ(pixelsNot(image, kWhite), expected);
  }
}

TEST_F(QtCanvasTest, SteepCurveSegmentFillsItsColumn) {
  // A plotted curve: one segment per column, the next point far below the image.
  canvas.moveTo(10, -1);
  canvas.lineTo(11, 1000000000);
  // This segment reaches row 0 after a third of its way, at about x = 11.33, which rounds to
  // column 11. The one before crosses the image right at its start and so stays in column 10.
  canvas.lineTo(12, -2000000000);
  Pixels expected;
  for (int y = 0; y < kHeight; ++y) expected.insert({10, y});
  for (int y = 0; y < kHeight; ++y) expected.insert({11, y});
  EXPECT_EQ(pixelsNot(image, kWhite), expected);
  EXPECT_EQ(canvas.penPos(), (Point{12, -2000000000}));
}

TEST_F(QtCanvasTest, FarAwayShapesAndTextsAreSafe) {
  canvas.setBrushColor(colors::lime);
  canvas.rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(pixelsNot(image, kLime), Pixels{});

  image.fill(Qt::white);
  useFont("Arial", -16);
  // The text's width added to INT_MAX - 5 goes past the int range, so neither the cell nor the new
  // pen position can be had by plain int addition.
  canvas.textOut(INT_MAX - 5, 10, "far");
  canvas.textOut(-1000000000, -1000000000, "far");
  canvas.arc(-1000000000, -1000000000, 1000000000, 1000000000, 0, 0, 1, 1);
  canvas.arc(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, 0, INT_MIN, 0);
  canvas.arc(INT_MAX - 10, 0, INT_MAX, 10, 0, 0, 0, 0);
  canvas.rectangle(INT_MAX - 10, 0, INT_MAX, 10);
  // The brush is still lime, so a text cell or rectangle that wrapped round into the image would
  // leave lime pixels, which fail here. Black ink is accepted, since the huge arcs may cross the
  // picture.
  for (const auto& [x, y] : pixelsNot(image, kWhite)) EXPECT_EQ(image.pixel(x, y), kBlack);
}

}  // namespace
