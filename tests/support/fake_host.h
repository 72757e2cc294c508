/*
 * Lets code that makes its edit boxes through ProblemHost run without a window. newEdit adds a
 * BoxState and hands out a Box that reads and writes that state, which stays for inspection after
 * the Box is gone. The host must outlive its boxes, as their destructors write to it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fake_canvas.h"
#include "platform/problem_host.h"

// A window stand-in: records where boxes were made, which one has the focus, and how many
// are still alive.
class FakeHost : public ProblemHost {
 public:
  struct BoxState {
    int x = 0;
    int y = 0;
    std::string text;
    Color color = colors::white;
    bool alive = true;
  };

  class Box : public EditBox {
   public:
    Box(FakeHost& host, std::size_t index) : host_(host), index_(index) {}
    ~Box() override { host_.boxes[index_].alive = false; }
    std::string text() const override { return host_.boxes[index_].text; }
    void setText(const std::string& text) override { host_.boxes[index_].text = text; }
    Color color() const override { return host_.boxes[index_].color; }
    void setColor(Color color) override { host_.boxes[index_].color = color; }
    void setFocus() override { host_.focused = static_cast<int>(index_); }

   private:
    FakeHost& host_;
    // An index rather than a pointer, because push_back in newEdit may move the states.
    std::size_t index_;
  };

  std::unique_ptr<EditBox> newEdit(int x, int y) override {
    boxes.push_back({x, y, {}, colors::white, true});
    auto box = std::make_unique<Box>(*this, boxes.size() - 1);
    // The box made last ends up with the focus unless another takes it.
    box->setFocus();
    return box;
  }
  Canvas& graphCanvas() override { return graph; }
  int graphWidth() const override { return 449; }
  int graphHeight() const override { return 369; }

  int aliveBoxes() const {
    int count = 0;
    for (const auto& b : boxes) count += b.alive ? 1 : 0;
    return count;
  }

  std::vector<BoxState> boxes;
  // Stays -1 until a box takes the focus, and keeps its value when that box is destroyed.
  int focused = -1;
  FakeCanvas graph;
};
