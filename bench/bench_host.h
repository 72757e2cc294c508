#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "platform/plain_edit_box.h"
#include "platform/problem_host.h"
#include "qt_canvas.h"

// Image sizes of the window: the exercise image and the graph image.
inline constexpr int kExerciseWidth = 313;
inline constexpr int kExerciseHeight = 369;
inline constexpr int kGraphWidth = 449;
inline constexpr int kGraphHeight = 369;

// The window as an exercise sees it, with a real graph image but no widgets.
class BenchHost : public ProblemHost {
 public:
  BenchHost();
  std::unique_ptr<EditBox> newEdit(int x, int y) override;
  Canvas& graphCanvas() override { return graph_; }
  int graphWidth() const override { return graphImage_.width(); }
  int graphHeight() const override { return graphImage_.height(); }

 private:
  QImage graphImage_;
  QtCanvas graph_;
};

// Fills a canvas white the way the window wipes its images.
void wipeCanvas(Canvas& canvas, int width, int height);
