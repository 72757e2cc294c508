/*
 * Turns a class code into finished pages in three passes: the exercises are drawn from one seeded
 * source into recorded pictures, the layout places them by their measured extents, and Planner
 * emits texts, lines and drawings page by page. Measuring has to come first, since page breaks and
 * scales depend on the heights. Exercises, extents and placements share one index, which is the
 * printed number minus one. Planner holds references to the exercises and the layout, so both must
 * outlive it.
 */
#include "worksheet/worksheet_plan.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "numbers/random.h"
#include "session/next_exercise.h"
#include "worksheet/answer_key.h"
#include "worksheet/paper_host.h"
#include "worksheet/worksheet_layout.h"

namespace worksheet {

namespace {

// Room below the last answer box: the box is 30 high, its writing line lies at its bottom.
constexpr int kBoxHeight = 30;
// Longest writing line in logical pixels, before scaling: at scale 0.8 it prints 96 page units
// long.
constexpr int kWritingLine = 120;
// Tall enough for any exercise text; only the part drawn on is printed.
constexpr int kTextPictureHeight = 4000;

const PageFont kTitleFont{"Arial", 24, true};
const PageFont kNameFont{"Arial", 15, false};
const PageFont kHeadingFont{"Arial", 15, true};
const PageFont kKeyTitleFont{"Arial", 20, true};
const PageFont kKeyHeadingFont{"Arial", 13, true};
const PageFont kKeyFont{"Arial", 13, false};
const PageFont kFooterFont{"Arial", 12, false};

// One exercise drawn once, as the window would, and kept to be placed on a page.
struct DrawnExercise {
  int kind = 0;
  std::unique_ptr<TProblem> problem;
  std::unique_ptr<PictureRecorder> text;
  std::unique_ptr<PictureRecorder> graph;
  std::vector<Point> boxes;
  bool hasGraph = false;
  int textHeight = 0;
};

// Runs the problem's own display against a PaperHost, which collects the box positions and whether
// the graph canvas was asked for. The height reaches to the pen or the lowest box bottom,
// whichever is lower: with the pen at y 150 and a box at y 140, bottom is 170 and textHeight 150.
DrawnExercise drawExercise(DrawnProblem drawn, PageMetrics& metrics) {
  DrawnExercise exercise;
  exercise.kind = drawn.kind;
  exercise.problem = std::move(drawn.problem);
  exercise.text = metrics.picture(kTextRight + kTextLeft, kTextPictureHeight);
  exercise.graph = metrics.picture(kGraphWidth, kGraphHeight);
  PaperHost host(*exercise.graph, kGraphWidth, kGraphHeight);
  exercise.problem->display(*exercise.text, host, kTextLeft, kTextTop, kTextRight);
  exercise.boxes = host.boxes();
  exercise.hasGraph = host.graphUsed();
  int bottom = exercise.text->penPos().y;
  for (const Point& box : exercise.boxes) bottom = std::max(bottom, box.y + kBoxHeight);
  exercise.textHeight = bottom - kTextTop;
  return exercise;
}

std::string numbered(const char* word, std::size_t number) {
  return std::string(word) + ' ' + std::to_string(number);
}

class Planner {
 public:
  Planner(const std::vector<DrawnExercise>& exercises, const Layout& layout, std::string code,
          PageMetrics& metrics)
      : exercises_(exercises), layout_(layout), code_(std::move(code)), metrics_(metrics) {}

  // Scans the exercises for those placed on this page, so items follow the exercise numbers. The
  // key's first page is at least 1, so the title and the key title never meet on one page.
  // Clearing first matters because the previous call moved items_ out, which leaves its content
  // unspecified.
  PlanPage page(int number) {
    items_.clear();
    if (number == 0) title();
    if (number == layout_.keyFirstPage) keyTitle();
    for (std::size_t i = 0; i < exercises_.size(); ++i) {
      if (layout_.exercises[i].page == number) exercise(i);
      if (layout_.keyEntries[i].page == number) keyEntry(i);
    }
    footer(number);
    return {std::move(items_)};
  }

 private:
  // A line of text with the top of its cell at y.
  void text(std::string line, const PageFont& font, double x, double y, Align align = Align::left) {
    const double baseline = y + metrics_.ascent(font);
    items_.emplace_back(std::in_place_type<PlanText>,
                        PlanText{std::move(line), font, x, y, baseline, align});
  }

  void title() {
    text(kSheetTitle, kTitleFont, kContentLeft, kContentTop);
    const double y = kContentTop + 46;
    // The lines for name and date lie 3 units below the baseline of their labels, so that writing
    // sits level with the printed words.
    const double baseline = y + metrics_.ascent(kNameFont) + 3;
    const std::string name = "Name:";
    const std::string date = "Datum:";
    const double dateX = kContentLeft + kContentWidth * 0.62;
    text(name, kNameFont, kContentLeft, y);
    text(date, kNameFont, dateX, y);
    items_.emplace_back(std::in_place_type<PlanLine>,
                        PlanLine{kContentLeft + metrics_.advance(kNameFont, name) + 8, baseline,
                                 dateX - 30, baseline});
    items_.emplace_back(std::in_place_type<PlanLine>,
                        PlanLine{dateX + metrics_.advance(kNameFont, date) + 8, baseline,
                                 kContentLeft + kContentWidth, baseline});
  }

  void exercise(std::size_t i) {
    const Placement& at = layout_.exercises[i];
    const DrawnExercise& drawn = exercises_[i];
    const double scale = at.scale;
    text(numbered("Aufgabe", i + 1), kHeadingFont, at.x, at.y);

    const double top = at.y + kExerciseHeading;
    // The recording contains the window's margin of kTextLeft and kTextTop, so its corner is
    // shifted back by the scaled margin to make the text itself start at at.x. At scale 0.8 that
    // is 16 units left and up.
    const double left = at.x - kTextLeft * scale;
    const double textTop = top - kTextTop * scale;
    items_.emplace_back(
        std::in_place_type<PlanDrawing>,
        PlanDrawing{drawn.text->recording(), left, textTop, scale, drawn.text->width() * scale,
                    (kTextTop + drawn.textHeight) * scale, false});
    // A line to write on where the window has its answer box.
    for (const Point& box : drawn.boxes) {
      // The line lies 4 pixels above the box's bottom: a box at y 140 gives (140 + 30 - 4) * 0.8 =
      // 132.8 units below textTop.
      const double y = (box.y + kBoxHeight - 4) * scale;
      // Up to the formulas' right edge, but never shorter than half a line after a long label.
      const double right = std::max(box.x + kWritingLine / 2,
                                    std::min(box.x + kWritingLine, kTextLeft + kTextWidth));
      // A box at x 200 gets a line cut from 320 to 300; one at x 270 runs on to 330.
      items_.emplace_back(
          std::in_place_type<PlanLine>,
          PlanLine{left + box.x * scale, textTop + y, left + right * scale, textTop + y});
    }
    if (drawn.hasGraph) {
      items_.emplace_back(
          std::in_place_type<PlanDrawing>,
          PlanDrawing{drawn.graph->recording(), kContentLeft + kContentWidth - kGraphWidth * scale,
                      top, scale, kGraphWidth * scale, kGraphHeight * scale, true});
    }
  }

  void keyTitle() { text("Lösungen", kKeyTitleFont, kContentLeft, kContentTop); }

  void keyEntry(std::size_t i) {
    const Placement& at = layout_.keyEntries[i];
    text(numbered("Aufgabe", i + 1), kKeyHeadingFont, at.x, at.y);
    double y = at.y;
    // The y step comes before each text, leaving the first line to the heading. The layout
    // reserved room for 1 + answerCount lines, so a longer key would run into the entry below.
    for (std::string& line : answerKeyLines(*exercises_[i].problem)) {
      y += kKeyLineHeight;
      text(std::move(line), kKeyFont, at.x + 12, y);
    }
  }

  void footer(int page) {
    text("Tarvenkolm · Code " + code_ + " · Seite " + std::to_string(page + 1) + " von " +
             std::to_string(layout_.pageCount),
         kFooterFont, kPageWidth / 2, kFooterTop, Align::centre);
  }

  const std::vector<DrawnExercise>& exercises_;
  const Layout& layout_;
  std::string code_;
  PageMetrics& metrics_;
  std::vector<PlanItem> items_;
};

}  // namespace

WorksheetPlan planWorksheet(ClassCode code, int count, PageMetrics& metrics) {
  SeededRandom random(code.seed);
  std::vector<DrawnExercise> exercises;
  std::vector<ExerciseExtent> extents;
  for (int i = 0; i < count; ++i) {
    std::optional<DrawnProblem> drawn = drawNextProblem(random, code.kinds);
    // An empty kind set stops here before the first exercise. The layout then still yields two
    // pages, one with the title and one with the key title.
    if (!drawn) break;
    exercises.push_back(drawExercise(std::move(*drawn), metrics));
    const DrawnExercise& last = exercises.back();
    extents.push_back({last.textHeight, last.hasGraph, last.problem->answerCount});
  }
  const Layout layout = layoutWorksheet(extents);

  WorksheetPlan plan;
  plan.code = classCodeText(code);
  plan.keyFirstPage = layout.keyFirstPage;
  for (const DrawnExercise& drawn : exercises) plan.kinds.push_back(drawn.kind);
  for (const Placement& at : layout.exercises) plan.exercisePages.push_back(at.page);
  Planner planner(exercises, layout, plan.code, metrics);
  for (int page = 0; page < layout.pageCount; ++page) plan.pages.push_back(planner.page(page));
  return plan;
}

}  // namespace worksheet
