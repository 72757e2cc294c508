#pragma once

#include <memory>

#include "platform/canvas.h"
#include "platform/edit_box.h"

// What an exercise needs from the window that shows it.
class ProblemHost {
 public:
  virtual ~ProblemHost() = default;
  // A new, focused answer box whose top-left corner lies on (x, y) of the exercise image.
  virtual std::unique_ptr<EditBox> newEdit(int x, int y) = 0;
  virtual Canvas& graphCanvas() = 0;
  virtual int graphWidth() const = 0;
  virtual int graphHeight() const = 0;
};
