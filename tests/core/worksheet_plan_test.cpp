/*
 * Checks worksheet plans built with fake font metrics, so the results depend on the planner's
 * arithmetic and not on installed fonts. One test compares the printed text of a known class code,
 * page by page, with the expected headings, answers and footers. The other turns each planned item
 * into the box it prints on, then checks those boxes against the margins and the exercises of a
 * page against each other. The recorder, the page metrics and the box helpers share one width
 * formula, so what the planner measured is also what the tests measure.
 */
#include "worksheet/worksheet_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "counting_canvas.h"
#include "worksheet/worksheet_layout.h"

using namespace worksheet;

namespace {

// Pictures and page fonts with the counting canvas's simple metrics: the plan must hold
// together with any shell's fonts, not only with Qt's.
class FakeRecorder : public PictureRecorder {
 public:
  using PictureRecorder::PictureRecorder;

 protected:
  int measureWidth(const std::string& text) override { return textWidth(fontHeight(), text); }
  int measureHeight(const std::string&) override {
    return CountingCanvas::cellHeight(fontHeight());
  }

 public:
  // Static so that page metrics and box helpers can use it without a recorder; a second formula
  // could let boxes disagree with the plan.
  static int textWidth(int fontHeight, const std::string& text) {
    // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
    // skipped. "Lösungen" has 9 bytes but counts as 8.
    const auto codePoints =
        std::count_if(text.begin(), text.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; });
    return static_cast<int>(codePoints) * CountingCanvas::charWidth(fontHeight);
  }
};

class FakeMetrics : public PageMetrics {
 public:
  std::unique_ptr<PictureRecorder> picture(int width, int height) override {
    return std::make_unique<FakeRecorder>(width, height);
  }
  double ascent(const PageFont& font) override { return font.pixelSize * 0.9; }
  double advance(const PageFont& font, const std::string& text) override {
    return FakeRecorder::textWidth(font.pixelSize, text);
  }
};

// Null for a line or a drawing. The pointer refers into the item, so it must not outlive the
// page's item list.
const PlanText* asText(const PlanItem& item) {
  return std::get_if<PlanText>(&item);
}

// Every text of a page, in drawing order.
std::vector<std::string> pageTexts(const PlanPage& page) {
  // Text recorded inside a picture is not collected, only text placed directly on the page.
  std::vector<std::string> texts;
  for (const PlanItem& item : page.items)
    if (const PlanText* text = asText(item)) texts.push_back(text->text);
  return texts;
}

// The font has to match too, since the key repeats the same "Aufgabe" wording above its answers.
bool isHeading(const PlanItem& item, const PageFont& font) {
  const PlanText* text = asText(item);
  return text && text->font == font && text->text.starts_with("Aufgabe ");
}

TEST(WorksheetPlan, HoldsTheCodesExercisesHeadingsFooterAndKeyAsPrinted) {
  FakeMetrics metrics;
  const WorksheetPlan plan = planWorksheet({kAllKinds, 2718}, 8, metrics);

  // The exercises and the key of this code as the sheet tool lists and prints them.
  EXPECT_EQ(plan.kinds, (std::vector<int>{9, 14, 6, 7, 12, 3, 5, 14}));
  EXPECT_EQ(plan.code, "KER3-B8GA-XK");
  const std::vector<std::vector<std::string>> key = {{"Zeit in Minuten: 36,53"},
                                                     {"x = 1,419", "y = 0,02337"},
                                                     {"x = -2"},
                                                     {"x = -3,973"},
                                                     {"Strecke in km: 1,163"},
                                                     {"a= -1", "d= 0,5"},
                                                     {"a= -2", "b= 3"},
                                                     {"x = 0", "y = 6"}};

  ASSERT_GE(plan.pages.size(), 2u);
  ASSERT_EQ(plan.exercisePages.size(), 8u);
  // Page indices count from 0, while the footer prints them from 1.
  const std::size_t keyPage = static_cast<std::size_t>(plan.keyFirstPage);
  const std::string pageCount = std::to_string(plan.pages.size());
  std::vector<std::string> exerciseTexts;
  std::vector<std::string> keyTexts;
  for (std::size_t page = 0; page < plan.pages.size(); ++page) {
    SCOPED_TRACE(page);
    // A copy, from which footer and titles are stripped once checked, so that only headings and
    // answers remain to be compared.
    std::vector<std::string> texts = pageTexts(plan.pages[page]);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Tarvenkolm · Code KER3-B8GA-XK · Seite " + std::to_string(page + 1) +
                                " von " + pageCount);
    texts.pop_back();
    // The title block comes first in drawing order and only on the first page.
    if (page == 0) {
      const std::vector<std::string> title = {"Arbeitsblatt: Exponentialfunktionen",
                                              "Name:", "Datum:"};
      ASSERT_GE(texts.size(), 3u);
      EXPECT_TRUE(std::equal(title.begin(), title.end(), texts.begin()));
      texts.erase(texts.begin(), texts.begin() + 3);
    }
    // Only the first key page carries the title; texts of later key pages are appended as they
    // are.
    if (page == keyPage) {
      ASSERT_FALSE(texts.empty());
      EXPECT_EQ(texts.front(), "Lösungen");
      texts.erase(texts.begin());
    }
    (page < keyPage ? exerciseTexts : keyTexts)
        .insert((page < keyPage ? exerciseTexts : keyTexts).end(), texts.begin(), texts.end());
  }
  // The key repeats each heading before its answers, so exercise 2 contributes "Aufgabe 2", "x =
  // 1,419", "y = 0,02337".
  std::vector<std::string> headings;
  std::vector<std::string> wantedKey;
  for (std::size_t i = 0; i < key.size(); ++i) {
    headings.push_back("Aufgabe " + std::to_string(i + 1));
    wantedKey.push_back(headings.back());
    wantedKey.insert(wantedKey.end(), key[i].begin(), key[i].end());
  }
  EXPECT_EQ(exerciseTexts, headings) << "the exercise pages hold only headings of their own";
  EXPECT_EQ(keyTexts, wantedKey);
  // Each heading stands on the page its exercise is said to be on.
  for (std::size_t page = 0; page < keyPage; ++page)
    for (const PlanItem& item : plan.pages[page].items)
      if (isHeading(item, PageFont{"Arial", 15, true})) {
        // Skips the 8 characters of "Aufgabe " to reach the number: "Aufgabe 3" gives 3, which is
        // looked up at index 2.
        const int number = std::stoi(asText(item)->text.substr(8));
        EXPECT_EQ(plan.exercisePages[static_cast<std::size_t>(number - 1)], static_cast<int>(page));
      }
}

// The area an item prints on, in page units.
struct Box {
  double left = 1e9;
  double top = 1e9;
  double right = -1e9;
  double bottom = -1e9;

  void add(double x, double y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  // Needs a box that already holds a point: the corners of an empty one would stretch this box to
  // 1e9 both ways.
  void add(const Box& box) {
    add(box.left, box.top);
    add(box.right, box.bottom);
  }
  // Strict comparisons, so boxes that merely share an edge do not meet: 0 to 10 and 10 to 20 are
  // apart.
  bool meets(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

// Where a picture puts ink: a clipped one its printed part, else every step it recorded.
Box inkOf(const PlanDrawing& drawing) {
  Box box;
  // Converts picture pixels to page units: with the drawing at x = 100 and scale 0.5, pixel 40
  // lands at 120.
  const auto at = [&](int x, int y) {
    box.add(drawing.x + x * drawing.scale, drawing.y + y * drawing.scale);
  };
  // Steps outside the clip are not printed, so the recording is ignored here. Width and height are
  // already page units and take no scale.
  if (drawing.clipped) {
    box.add(drawing.x, drawing.y);
    box.add(drawing.x + drawing.width, drawing.y + drawing.height);
    return box;
  }
  for (const CanvasOp& op : drawing.recording.ops()) {
    // A text step has only its top left corner in the recording; the opposite corner comes from
    // the font height and the text.
    if (op.kind == CanvasOp::Kind::text) {
      at(op.at[0], op.at[1]);
      at(op.at[0] + FakeRecorder::textWidth(op.fontHeight, op.text),
         op.at[1] + CountingCanvas::cellHeight(op.fontHeight));
      continue;
    }
    // Both ends of a line, two corners of a rectangle or of an arc's box.
    at(op.at[0], op.at[1]);
    at(op.at[2], op.at[3]);
  }
  return box;
}

Box boxOf(const PlanItem& item, FakeMetrics& metrics) {
  Box box;
  if (const PlanText* text = asText(item)) {
    const double width = metrics.advance(text->font, text->text);
    // A centred text at x = 300 and 80 wide starts at 260; any other alignment is taken to start
    // at x.
    const double left = text->align == Align::centre ? text->x - width / 2 : text->x;
    box.add(left, text->top);
    // Allows a quarter of the font size for descenders, 5 units below the baseline at size 20.
    box.add(left + width, text->baseline + text->font.pixelSize * 0.25);
  } else if (const PlanLine* line = std::get_if<PlanLine>(&item)) {
    box.add(line->x1, line->y1);
    box.add(line->x2, line->y2);
  } else {
    box = inkOf(std::get<PlanDrawing>(item));
  }
  return box;
}

// Pages of every sort: one exercise, graphs only (pages drawn smaller), texts only (two
// columns), every kind mixed at length.
TEST(WorksheetPlan, EverythingStaysInsideTheMarginsAndExercisesNeverMeet) {
  struct Case {
    ClassCode code;
    int count;
  };
  const Case cases[] = {{{kAllKinds, 5}, 1},
                        {{kindMask(1), 4}, 7},
                        {{kindMask(6), 99}, 14},
                        {{kAllKinds, 31415}, 60}};
  FakeMetrics metrics;
  for (const Case& c : cases) {
    SCOPED_TRACE(classCodeText(c.code));
    const WorksheetPlan plan = planWorksheet(c.code, c.count, metrics);
    ASSERT_EQ(plan.kinds.size(), static_cast<std::size_t>(c.count));
    for (std::size_t page = 0; page < plan.pages.size(); ++page) {
      SCOPED_TRACE(page);
      const std::vector<PlanItem>& items = plan.pages[page].items;
      ASSERT_FALSE(items.empty());
      // The footer alone stands below the content, inside the page.
      const Box footer = boxOf(items.back(), metrics);
      EXPECT_GE(footer.top, kContentBottom);
      EXPECT_GE(footer.left, kContentLeft);
      EXPECT_LE(footer.right, kContentLeft + kContentWidth);
      EXPECT_LE(footer.bottom, kPageHeight - kMargin / 2);

      std::vector<Box> exercises;  // one per exercise heading and what follows it
      // Leaves out the last item, the footer, which lies below the content area and would fail
      // these bounds.
      for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        const Box box = boxOf(items[i], metrics);
        EXPECT_GE(box.left, kContentLeft - 1e-9) << i;
        EXPECT_LE(box.right, kContentLeft + kContentWidth + 1e-9) << i;
        EXPECT_GE(box.top, kContentTop - 1e-9) << i;
        EXPECT_LE(box.bottom, kContentBottom + 1e-9) << i;
        // Key pages are checked against the margins only; they have no exercise blocks to group.
        if (static_cast<int>(page) >= plan.keyFirstPage) continue;
        // Grouping relies on drawing order: a heading opens a new box, and everything up to the
        // next heading is added to it.
        if (isHeading(items[i], PageFont{"Arial", 15, true}))
          exercises.emplace_back();
        else if (exercises.empty())
          continue;  // the title block
        exercises.back().add(box);
      }
      // Compares each pair once, within one page, since the list starts afresh on every page.
      for (std::size_t a = 0; a < exercises.size(); ++a)
        for (std::size_t b = a + 1; b < exercises.size(); ++b)
          EXPECT_FALSE(exercises[a].meets(exercises[b])) << a << " and " << b;
    }
  }
}

}  // namespace
