#pragma once

#include <string>

#include "platform/color.h"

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
