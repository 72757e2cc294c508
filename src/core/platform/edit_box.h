#pragma once

#include <string>

#include "platform/color.h"

// An answer box's size and font, as the window makes it.
inline constexpr int kAnswerBoxWidth = 100;
inline constexpr int kAnswerBoxHeight = 30;
inline constexpr int kAnswerBoxFontPoints = 15;
inline constexpr const char* kAnswerBoxFont = "MS Sans Serif";

// One answer box on the window. Destroying it removes it from the window.
class EditBox {
 public:
  virtual ~EditBox() = default;
  virtual std::string text() const = 0;
  virtual void setText(const std::string& text) = 0;
  virtual Color color() const = 0;
  virtual void setColor(Color color) = 0;
  virtual void setFocus() = 0;
};
