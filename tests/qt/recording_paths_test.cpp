// The two ways a recording reaches pixels at a scale: straight into a screen image
// (renderRecording, which fills rows itself) and through any painter, as into a PDF
// (paintRecording). Both must give the same pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "exercise/kinds.h"
#include "numbers/random.h"
#include "platform/plain_edit_box.h"
#include "platform/problem_host.h"
#include "recording_canvas.h"
#include "recording_painter.h"

namespace {

constexpr int kExerciseWidth = 313;
constexpr int kExerciseHeight = 369;
constexpr int kGraphWidth = 449;
constexpr int kGraphHeight = 369;

struct Pictures : ProblemHost {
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

  RecordingCanvas exercise{kExerciseWidth, kExerciseHeight};
  RecordingCanvas graph{kGraphWidth, kGraphHeight};
};

QImage throughPainter(const CanvasRecording& recording, double scale) {
  QImage image(static_cast<int>(std::ceil(recording.width() * scale - 1e-9)),
               static_cast<int>(std::ceil(recording.height() * scale - 1e-9)),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  paintRecording(painter, recording, scale);
  return image;
}

// Curves are stroked by a path of their own on a screen image, so only what both paths draw
// alike is kept: fills, text, and lines along an axis that continue no other line.
CanvasRecording withoutCurves(const CanvasRecording& recording) {
  CanvasRecording kept(recording.width(), recording.height());
  const CanvasOp* previous = nullptr;
  for (const CanvasOp& op : recording.ops()) {
    if (op.kind == CanvasOp::Kind::line) {
      const bool axis = op.at[0] == op.at[2] || op.at[1] == op.at[3];
      const bool continues = previous && previous->kind == CanvasOp::Kind::line &&
                             previous->at[2] == op.at[0] && previous->at[3] == op.at[1];
      if (!axis || continues) continue;
    }
    if (op.kind == CanvasOp::Kind::arc) continue;
    kept.add(op);
    previous = &kept.ops().back();
  }
  return kept;
}

int differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

class ScreenAndPainter : public testing::TestWithParam<double> {};

// Every fill's last row and column included: a screen picture at a scale that drops or adds
// one shows here as soon as one exercise is drawn. At 1.25 the graph's frame ends a quarter
// pixel short of the image's last column, which must not keep the picture drawn before.
TEST_P(ScreenAndPainter, GiveTheSamePixelsForEveryKind) {
  const double scale = GetParam();
  SeededRandom random(20261215);
  Pictures pictures;
  QImage screen;
  for (int kind = 1; kind <= kKindCount; ++kind) {
    pictures.drawExercise(kind, random);
    for (const CanvasRecording& recording :
         {pictures.exercise.recording(), withoutCurves(pictures.graph.recording())}) {
      renderRecording(screen, recording, scale);
      const QImage painted = throughPainter(recording, scale);
      EXPECT_EQ(differingPixels(screen, painted), 0)
          << "kind " << kind << " picture " << recording.width() << " at " << scale;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScreenAndPainter, testing::Values(1.25, 1.5, 1.75, 2.0, 2.5, 3.0));

// A rectangle of every pen width at a scale between whole pixels: its fill's bottom row and
// right column, on the screen path, lie where the painter puts them.
TEST(ScreenAndPainter, RectangleEdgesAtAnOddScale) {
  CanvasRecording recording(40, 30);
  for (int pen = 0; pen <= 4; ++pen) {
    CanvasOp op;
    op.kind = CanvasOp::Kind::rectangle;
    op.at = {2 + pen * 7, 3, 7 + pen * 7, 3 + 5 + pen * 4};
    op.penWidth = pen;
    op.penColor = {200, 0, 0};
    op.brushColor = {0, 0, 200};
    recording.add(op);
  }
  QImage screen;
  renderRecording(screen, recording, 1.5);
  const QImage painted = throughPainter(recording, 1.5);
  EXPECT_EQ(differingPixels(screen, painted), 0);
  // The first rectangle (pen 0 draws one pixel) covers logical rows 3..7: at 1.5 the painter
  // rows 4.5..12, i.e. rows 5..11 of the image after rounding its edges to 5 and 12.
  EXPECT_EQ(screen.pixelColor(4, 11), QColor(200, 0, 0));
  EXPECT_EQ(screen.pixelColor(4, 12), QColor(Qt::white));
}

}  // namespace
