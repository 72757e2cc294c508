#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/edit_box.h"
#include "platform/problem_host.h"
#include "web_canvas.h"

// The page's side of an answer box: where the core put it and what it holds. The page shows it
// as an <input> and writes the pupil's text here before a check.
struct WebBoxState {
  int x = 0;
  int y = 0;
  std::string text;
  Color color = colors::white;
};

class WebEditBox : public EditBox {
 public:
  WebEditBox(std::shared_ptr<WebBoxState> state, std::shared_ptr<WebBoxState>& focused)
      : state_(std::move(state)), focused_(focused) {}
  std::string text() const override { return state_->text; }
  void setText(const std::string& text) override { state_->text = text; }
  Color color() const override { return state_->color; }
  void setColor(Color color) override { state_->color = color; }
  void setFocus() override { focused_ = state_; }
  const WebBoxState& state() const { return *state_; }
  WebBoxState& state() { return *state_; }

 private:
  std::shared_ptr<WebBoxState> state_;
  std::shared_ptr<WebBoxState>& focused_;
};

// The two pictures of the page and its answer boxes.
class WebHost : public ProblemHost {
 public:
  static constexpr int kExerciseWidth = 313;
  static constexpr int kExerciseHeight = 369;
  static constexpr int kGraphWidth = 449;
  static constexpr int kGraphHeight = 369;

  std::unique_ptr<EditBox> newEdit(int x, int y) override;
  Canvas& graphCanvas() override { return graph_; }
  int graphWidth() const override { return kGraphWidth; }
  int graphHeight() const override { return kGraphHeight; }

  WebCanvas& exercise() { return exercise_; }
  WebCanvas& graph() { return graph_; }
  // The box that last asked for the focus, while it is shown.
  const WebBoxState* focused() const { return focused_.use_count() > 1 ? focused_.get() : nullptr; }

 private:
  WebCanvas exercise_{kExerciseWidth, kExerciseHeight};
  WebCanvas graph_{kGraphWidth, kGraphHeight};
  std::shared_ptr<WebBoxState> focused_;
};
