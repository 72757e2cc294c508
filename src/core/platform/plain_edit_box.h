#pragma once

#include <string>

#include "platform/edit_box.h"

// An answer box that only keeps its text and colour, for an exercise drawn where no window
// shows it (on paper, in a benchmark).
class PlainEditBox : public EditBox {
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
