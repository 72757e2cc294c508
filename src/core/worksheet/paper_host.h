#pragma once

#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/edit_box.h"
#include "platform/problem_host.h"

// The host an exercise is displayed through for paper: it has no boxes to type in, so it
// notes where each would stand (a line to write on goes there) and lends the graph canvas.
class PaperHost : public ProblemHost {
 public:
  PaperHost(Canvas& graph, int graphWidth, int graphHeight)
      : graph_(graph), graphWidth_(graphWidth), graphHeight_(graphHeight) {}

  std::unique_ptr<EditBox> newEdit(int x, int y) override;
  Canvas& graphCanvas() override {
    graphUsed_ = true;
    return graph_;
  }
  int graphWidth() const override { return graphWidth_; }
  int graphHeight() const override { return graphHeight_; }

  // Top-left corners of the answer boxes, in the order they were asked for.
  const std::vector<Point>& boxes() const { return boxes_; }
  bool graphUsed() const { return graphUsed_; }

 private:
  Canvas& graph_;
  int graphWidth_;
  int graphHeight_;
  std::vector<Point> boxes_;
  bool graphUsed_ = false;
};
