/*
 * Flattens a recording into one list of numbers and one string of text bytes. paintSteps calls the
 * overrides of PlanSteps, which append to the shared plan in the order of the calls. Nothing
 * separates the steps, so a reader finds the next one only by knowing the length of each kind, or
 * the counts written in it.
 */
#include "web_paint.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/paint_steps.h"
#include "platform/pixel_rules.h"
#include "web_fonts.h"

namespace {

double packed(Color c) {
  // Red 255, green 128, blue 0 give 0xFF8000, which a double holds exactly.
  return (c.r << 16) | (c.g << 8) | c.b;
}

class PlanSteps : public PaintSteps {
 public:
  PlanSteps(const CanvasRecording& recording, RecordedText texts, WebPaintPlan& plan)
      : recording_(recording), texts_(texts), plan_(plan) {}

  void fill(const PixelRect& r, Color color) override {
    put({0, static_cast<double>(r.left), static_cast<double>(r.top), static_cast<double>(r.right),
         static_cast<double>(r.bottom), packed(color)});
  }

  void lines(const std::vector<std::vector<PointF>>& stretches, const CanvasOp& pen,
             bool curve) override {
    // A pen width of 0 is written as 1, so the line still shows.
    put({1, static_cast<double>(std::max(1, pen.penWidth)), packed(pen.penColor), curve ? 1.0 : 0.0,
         static_cast<double>(stretches.size())});
    for (const auto& stretch : stretches) {
      // Each polyline's point count precedes its points: two of 3 and 2 points take 5 + 7 + 5 = 17
      // numbers.
      plan_.steps.push_back(static_cast<double>(stretch.size()));
      for (const PointF& p : stretch) put({p.x, p.y});
    }
  }

  void arc(const CanvasOp& op) override {
    plan_.steps.push_back(2);
    for (int v : op.at) plan_.steps.push_back(v);
    put({static_cast<double>(std::max(1, op.penWidth)), packed(op.penColor)});
  }

  void text(const CanvasOp& op) override {
    if (op.text.empty()) return;
    const WebFamily family = webFamily(op.fontName);
    // Only texts kept as drawn are converted here; the others already were when recorded.
    const std::string shown = texts_ == RecordedText::shown ? op.text : shownText(family, op.text);
    const WebFont font = webFont(family, op.fontHeight);
    const PixelRect cell =
        textCell(op.at[0], op.at[1], shownTextWidth(family, font.pixels, shown), font.height);
    if (!cell.meets(recording_.width(), recording_.height())) return;
    // The cell's fill goes in before the text, or it would cover the letters.
    fill(clampFar(cell, recording_.width(), recording_.height()), op.brushColor);
    // A formula's spaces are texts of their own; they leave no ink but their cell.
    if (shown.find_first_not_of(' ') == std::string::npos) return;
    // The recorded y is the cell's top: top 40 with ascent 12 gives baseline 52. Start and length
    // count bytes, not characters, and the start is read before the text is appended: after a
    // first text of 5 bytes the next starts at 5.
    put({3, static_cast<double>(op.at[0]), static_cast<double>(op.at[1] + font.ascent),
         static_cast<double>(font.pixels), static_cast<double>(family),
         static_cast<double>(plan_.texts.size()), static_cast<double>(shown.size())});
    plan_.texts += shown;
  }

 private:
  void put(std::initializer_list<double> values) { plan_.steps.insert(plan_.steps.end(), values); }

  const CanvasRecording& recording_;
  RecordedText texts_;
  // A reference to the caller's plan, which has to outlive this object.
  WebPaintPlan& plan_;
};

}  // namespace

WebPaintPlan webPaintPlan(const CanvasRecording& recording, RecordedText texts) {
  WebPaintPlan plan;
  PlanSteps steps(recording, texts, plan);
  paintSteps(recording, steps);
  return plan;
}
