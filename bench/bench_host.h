#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "platform/edit_box.h"
#include "platform/problem_host.h"
#include "qt_canvas.h"

// Image sizes of the window: the exercise image and the graph image.
inline constexpr int kExerciseWidth = 313;
inline constexpr int kExerciseHeight = 369;
inline constexpr int kGraphWidth = 449;
inline constexpr int kGraphHeight = 369;

// An answer box that only keeps its text, so that drawing an exercise costs no widgets.
class BenchEditBox : public EditBox {
 public:
  std::string text() const override { return text_; }
  void setText(const std::string& text) override { text_ = text; }
  Color color() const override { return color_; }
  void setColor(Color color) override { color_ = color; }
  void setFocus() override {}

 private:
  std::string text_;
  Color color_ = colors::white;
};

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
