#pragma once

#include <string>
#include <variant>
#include <vector>

#include "exercise/class_code.h"
#include "platform/canvas_recording.h"
#include "worksheet/page_metrics.h"

// A worksheet with every decision taken: what stands where on which page, in page units (1/96
// inch, CSS pixels) from the top-left corner of an A4 page. A shell only draws the items of
// each page in their order; the PDF of the sheet tool and a web page's print view are both made
// from it, so they cannot differ in exercises, numbering, page breaks or key.
namespace worksheet {

inline constexpr char kSheetTitle[] = "Arbeitsblatt: Exponentialfunktionen";

enum class Align { left, centre };

// One line of text in black. x is its left edge, or its centre when centred (the shell centres
// it by its own width); top is where the line's cell starts, baseline where the letters sit.
struct PlanText {
  std::string text;
  PageFont font;
  double x = 0;
  double top = 0;
  double baseline = 0;
  Align align = Align::left;
};

// A black line of the given width: one to write on, or one for name and date.
struct PlanLine {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  double width = 1;
};

// A picture drawn by the trainer's own display, with its top-left corner at (x, y) and
// 'scale' page units per logical pixel. The printed part is width x height page units from
// that corner; 'clipped' says that the picture holds more (a steep curve runs far out of the
// graph) which must be cut there. An exercise's text picture holds nothing beyond.
struct PlanDrawing {
  CanvasRecording recording{0, 0};
  double x = 0;
  double y = 0;
  double scale = 1;
  double width = 0;
  double height = 0;
  bool clipped = false;
};

using PlanItem = std::variant<PlanText, PlanLine, PlanDrawing>;

struct PlanPage {
  std::vector<PlanItem> items;  // in drawing order
};

struct WorksheetPlan {
  std::string code;                // as the footer shows it
  std::vector<PlanPage> pages;     // the exercises, then the key from keyFirstPage on
  std::vector<int> kinds;          // the kind of each exercise, in the order of their numbers
  std::vector<int> exercisePages;  // 0-based page of each exercise
  int keyFirstPage = 0;            // 0-based
};

// The first 'count' exercises of the code, as a session following it draws them, then the key.
// count lies in 1..200.
WorksheetPlan planWorksheet(ClassCode code, int count, PageMetrics& metrics);

}  // namespace worksheet
