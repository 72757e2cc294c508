// The recorded drawing: replayed at ratio 1 it gives the classic pixels; at other scales it is
// drawn anew (text at the scaled size, strokes at the scaled width) rather than blown up.
#include <gtest/gtest.h>

#include <QHashFunctions>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>
#include <string>

#include "canvas_fixture.h"
#include "exercise/kinds.h"
#include "numbers/random.h"
#include "platform/plain_edit_box.h"
#include "platform/problem_host.h"
#include "qt_canvas.h"
#include "recording_canvas.h"
#include "recording_painter.h"

namespace {

using canvas_test::inkBox;

constexpr int kExerciseWidth = 313;
constexpr int kExerciseHeight = 369;
constexpr int kGraphWidth = 449;
constexpr int kGraphHeight = 369;

// The window's two pictures on either kind of canvas.
template <typename CanvasType>
struct Pictures : ProblemHost {
  Pictures(CanvasType& exercise, CanvasType& graph) : exercise(exercise), graph(graph) {}
  std::unique_ptr<EditBox> newEdit(int, int) override { return std::make_unique<PlainEditBox>(); }
  Canvas& graphCanvas() override { return graph; }
  int graphWidth() const override { return kGraphWidth; }
  int graphHeight() const override { return kGraphHeight; }

  void drawExercise(int kind, Random& random) {
    auto problem = createProblem(kind, random);
    exercise.rectangle(-1, -1, kExerciseWidth + 1, kExerciseHeight + 1);
    graph.rectangle(-1, -1, kGraphWidth + 1, kGraphHeight + 1);
    problem->display(exercise, *this, 20, 20, kExerciseWidth - 20);
  }

  CanvasType& exercise;
  CanvasType& graph;
};

QImage whiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QImage painted(const CanvasRecording& recording, double scale) {
  QImage image = whiteImage(static_cast<int>(std::ceil(recording.width() * scale)),
                            static_cast<int>(std::ceil(recording.height() * scale)));
  QPainter painter(&image);
  paintRecording(painter, recording, scale);
  return image;
}

// A running hash of every picture drawn, as a fingerprint of the whole series.
void addToHash(std::size_t& hash, const QImage& image) {
  hash = qHashBits(image.constBits(), static_cast<std::size_t>(image.sizeInBytes()), hash);
}

// Every kind, seeded, drawn directly on the screen canvas and recorded then replayed from the
// recording alone (which keeps only what follows the last wipe) on an image of another
// colour: the same pixels.
TEST(RecordingTest, ReplayAtRatioOneGivesTheClassicPixelsForThousandsOfExercises) {
  constexpr int kRounds = 150;
  QImage directExercise = whiteImage(kExerciseWidth, kExerciseHeight);
  QImage directGraph = whiteImage(kGraphWidth, kGraphHeight);
  QtCanvas directExerciseCanvas(directExercise), directGraphCanvas(directGraph);
  Pictures<QtCanvas> direct(directExerciseCanvas, directGraphCanvas);
  RecordingCanvas recordedExercise(kExerciseWidth, kExerciseHeight);
  RecordingCanvas recordedGraph(kGraphWidth, kGraphHeight);
  Pictures<RecordingCanvas> recorded(recordedExercise, recordedGraph);

  QImage exercise(kExerciseWidth, kExerciseHeight, QImage::Format_RGB32);
  QImage graph(kGraphWidth, kGraphHeight, QImage::Format_RGB32);
  QtCanvas exerciseReplay(exercise), graphReplay(graph);

  std::size_t directHash = 0, replayHash = 0;
  SeededRandom directRandom(20261215), recordedRandom(20261215);
  int mismatches = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (int kind = 1; kind <= kKindCount; ++kind) {
      direct.drawExercise(kind, directRandom);
      recorded.drawExercise(kind, recordedRandom);
      exercise.fill(Qt::magenta);
      graph.fill(Qt::magenta);
      recordedExercise.recording().replay(exerciseReplay);
      recordedGraph.recording().replay(graphReplay);
      addToHash(directHash, directExercise);
      addToHash(directHash, directGraph);
      addToHash(replayHash, exercise);
      addToHash(replayHash, graph);
      if ((exercise != directExercise || graph != directGraph) && ++mismatches <= 3)
        ADD_FAILURE() << "kind " << kind << " round " << round << " differs";
    }
  }
  EXPECT_EQ(replayHash, directHash);
}

TEST(RecordingTest, WipeDropsWhatItCovers) {
  RecordingCanvas canvas(60, 40);
  canvas.moveTo(0, 0);
  canvas.lineTo(50, 30);
  canvas.textOut(5, 5, "x");
  canvas.rectangle(0, 0, 60, 39);  // leaves the last row: keeps everything
  EXPECT_EQ(canvas.recording().ops().size(), 3u);
  canvas.rectangle(-1, -1, 61, 41);
  canvas.textOut(5, 5, "y");
  ASSERT_EQ(canvas.recording().ops().size(), 2u);
  EXPECT_EQ(canvas.recording().ops()[0].kind, CanvasOp::Kind::rectangle);
  EXPECT_EQ(canvas.recording().ops()[1].text, "y");
}

// Text measured by the recording is what the screen canvas measures, and the recorded steps
// carry the state they were drawn in.
TEST(RecordingTest, MeasuresAsTheScreenCanvasAndKeepsTheState) {
  QImage image = whiteImage(10, 10);
  QtCanvas screen(image);
  RecordingCanvas canvas(10, 10);
  for (Canvas* c : {static_cast<Canvas*>(&screen), static_cast<Canvas*>(&canvas)}) {
    c->setFontName("symbol");
    c->setFontHeight(-21);
  }
  EXPECT_EQ(canvas.textWidth("pab"), screen.textWidth("pab"));
  EXPECT_EQ(canvas.textHeight("pab"), screen.textHeight("pab"));
  canvas.setPenWidth(3);
  canvas.setPenColor(colors::red);
  canvas.setBrushColor(colors::silver);
  canvas.textOut(1, 2, "q");
  const CanvasOp& op = canvas.recording().ops().back();
  EXPECT_EQ(op.penWidth, 3);
  EXPECT_EQ(op.penColor, colors::red);
  EXPECT_EQ(op.brushColor, colors::silver);
  EXPECT_EQ(op.fontName, "symbol");
  EXPECT_EQ(op.fontHeight, -21);
  EXPECT_EQ(canvas.penPos(), (Point{1 + screen.textWidth("q"), 2}));
}

class ScaledTextTest : public ::testing::TestWithParam<double> {};

// The text's ink grows with the scale, and at 2 it is not the 1x picture with doubled pixels.
TEST_P(ScaledTextTest, TextIsDrawnAtTheScaledSize) {
  const double scale = GetParam();
  RecordingCanvas canvas(120, 40);
  canvas.setFontName("Arial");
  canvas.setFontHeight(-16);
  canvas.textOut(10, 8, "Hxgy 2,5");
  const QImage one = painted(canvas.recording(), 1);
  const QImage scaled = painted(canvas.recording(), scale);
  const QRect ink1 = inkBox(one), inkS = inkBox(scaled);
  ASSERT_FALSE(ink1.isEmpty());
  EXPECT_NEAR(inkS.height(), ink1.height() * scale, 2.0);
  EXPECT_NEAR(inkS.width(), ink1.width() * scale, 2.0 * scale);
  EXPECT_NEAR(inkS.top(), ink1.top() * scale, 1.5 * scale);
  EXPECT_NEAR(inkS.left(), ink1.left() * scale, 1.5 * scale);
  if (scale == 2) {
    const QImage blownUp =
        one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    int differing = 0;
    for (int y = 0; y < scaled.height(); ++y)
      for (int x = 0; x < scaled.width(); ++x)
        differing += scaled.pixel(x, y) != blownUp.pixel(x, y);
    EXPECT_GT(differing, 50);
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledTextTest, ::testing::Values(1.0, 1.5, 2.0, 3.0));

struct StrokeCase {
  double scale;
  int penWidth;
  QRect rectangleOutline;  // device pixels the outline's top edge covers
  int lineRows;            // device rows of a horizontal line
};

class ScaledStrokeTest : public ::testing::TestWithParam<StrokeCase> {};

// Straight strokes and fills land on whole device pixels at the scaled width, with no blur.
TEST_P(ScaledStrokeTest, StraightStrokesAreCrispAtTheScaledWidth) {
  const StrokeCase c = GetParam();
  RecordingCanvas canvas(40, 30);
  canvas.setPenWidth(c.penWidth);
  canvas.setBrushColor(colors::lime);
  canvas.rectangle(4, 4, 20, 14);
  canvas.moveTo(2, 24);
  canvas.lineTo(30, 24);
  const QImage image = painted(canvas.recording(), c.scale);
  int lineRows = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      ASSERT_TRUE(p == canvas_test::kWhite || p == canvas_test::kBlack || p == canvas_test::kLime)
          << x << "," << y << " at " << c.scale;
    }
    lineRows +=
        image.pixel(static_cast<int>(16 * c.scale), y) == canvas_test::kBlack && y > 20 * c.scale;
  }
  EXPECT_EQ(lineRows, c.lineRows);
  const int column = static_cast<int>(12 * c.scale);
  QRect outline;
  for (int y = 0; y < static_cast<int>(9 * c.scale); ++y)
    if (image.pixel(column, y) == canvas_test::kBlack) outline |= QRect(column, y, 1, 1);
  EXPECT_EQ(outline.top(), c.rectangleOutline.top());
  EXPECT_EQ(outline.bottom(), c.rectangleOutline.bottom());
  EXPECT_EQ(image.pixel(column, outline.bottom() + 1), canvas_test::kLime);
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledStrokeTest,
                         ::testing::Values(StrokeCase{1, 0, QRect(0, 4, 1, 1), 1},
                                           StrokeCase{1.5, 1, QRect(0, 6, 1, 2), 2},
                                           StrokeCase{2, 0, QRect(0, 8, 1, 2), 2},
                                           StrokeCase{2, 3, QRect(0, 6, 1, 6), 6}));

// A steep segment reaching far outside the picture is cut, and its visible part lies where the
// whole segment runs.
TEST(RecordingTest, FarAwayLinesKeepTheirVisiblePartAtAnyScale) {
  RecordingCanvas canvas(40, 40);
  canvas.moveTo(20, -2000000000);
  canvas.lineTo(20, 2000000000);
  canvas.moveTo(-2000000000, -2000000000);
  canvas.lineTo(2000000000, 2000000000);
  for (double scale : {1.0, 1.5, 2.0}) {
    const QImage image = painted(canvas.recording(), scale);
    const int mid = static_cast<int>(20.5 * scale);
    EXPECT_LT(qGray(image.pixel(mid, 2)), 128) << scale;
    EXPECT_LT(qGray(image.pixel(mid, image.height() - 3)), 128) << scale;
    EXPECT_LT(qGray(image.pixel(static_cast<int>(10.5 * scale), static_cast<int>(10.5 * scale))),
              128)
        << scale;
  }
}

// A plotted curve comes in from a corner outside the picture. At a larger scale its smoothing
// must not bend the curve's first columns towards that lead-in: a level curve stays level.
TEST(RecordingTest, SmoothingKeepsALevelCurveLevelNextToItsLeadIn) {
  RecordingCanvas canvas(60, 40);
  canvas.moveTo(-1, 41);
  for (int x = 0; x < 60; ++x) canvas.lineTo(x, 10);
  const QImage image = painted(canvas.recording(), 2);
  // The ink's height in each device column, weighted by how dark it is.
  auto inkRow = [&](int x) {
    double weight = 0, sum = 0;
    for (int y = 0; y < 60; ++y) {
      const double ink = 255 - qGray(image.pixel(x, y));
      weight += ink;
      sum += ink * (y + 0.5);
    }
    return sum / weight;
  };
  const double level = inkRow(100);
  for (int x = 3; x < 30; ++x) EXPECT_NEAR(inkRow(x), level, 0.1) << "column " << x;
}

}  // namespace
