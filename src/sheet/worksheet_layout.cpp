/*
 * Computes where each exercise and each answer key entry goes, without drawing anything. Exercises
 * fill pages from the top, the key follows on a page of its own in columns, and pages count from
 * 0.
 */
#include "worksheet_layout.h"

#include <algorithm>

namespace worksheet {

double exerciseBlockHeight(const ExerciseExtent& extent) {
  // The taller of text and graph decides. The scale applies to this part only, not to the heading.
  const int drawn = extent.graph ? std::max(extent.textHeight, kGraphHeight) : extent.textHeight;
  return kExerciseHeading + drawn * kExerciseScale;
}

namespace {

// Fills pages from the top; a block that does not fit below the last one starts a new page.
class PageFlow {
 public:
  PageFlow(int page, double top) : page_(page), y_(top) {}

  Placement place(double height) {
    // A block already at the top is placed even if it is too tall, since a new page would give it
    // no more room.
    if (y_ > kContentTop && y_ + height > kContentBottom) {
      ++page_;
      y_ = kContentTop;
    }
    const Placement at{page_, kContentLeft, y_};
    y_ += height;
    return at;
  }
  void skip(double gap) { y_ += gap; }
  int page() const { return page_; }

 private:
  int page_;
  double y_;
};

std::vector<Placement> placeExercises(const std::vector<ExerciseExtent>& exercises,
                                      PageFlow& flow) {
  std::vector<Placement> placed(exercises.size());
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    // Two neighbours without a graph share a row. For text, text, graph, text the first two share
    // one, and the graph and the last text get a row each.
    const bool pairs = !exercises[i].graph && i + 1 < exercises.size() && !exercises[i + 1].graph;
    const double height =
        pairs ? std::max(exerciseBlockHeight(exercises[i]), exerciseBlockHeight(exercises[i + 1]))
              : exerciseBlockHeight(exercises[i]);
    placed[i] = flow.place(height);
    if (pairs) {
      placed[i + 1] = placed[i];
      placed[i + 1].x += kContentWidth / 2;
      ++i;
    }
    flow.skip(kRowGap);
  }
  return placed;
}

std::vector<Placement> placeKey(const std::vector<ExerciseExtent>& exercises, int firstPage) {
  std::vector<Placement> placed(exercises.size());
  const double columnWidth = kContentWidth / kKeyColumns;
  const double top = kContentTop + kKeyTitleHeight;
  int page = firstPage;
  int column = 0;
  double y = top;
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    // One line for the entry itself and one per answer: three answers take four lines.
    const double height = kKeyLineHeight * (1 + exercises[i].answers);
    if (y > top && y + height > kContentBottom) {
      y = top;
      // Columns fill from left to right, and a page ends after its last column.
      if (++column == kKeyColumns) {
        column = 0;
        ++page;
      }
    }
    placed[i] = {page, kContentLeft + column * columnWidth, y};
    y += height + kKeyEntryGap;
  }
  return placed;
}

}  // namespace

Layout layoutWorksheet(const std::vector<ExerciseExtent>& exercises) {
  Layout layout;
  PageFlow flow(0, kContentTop + kTitleBlockHeight);
  layout.exercises = placeExercises(exercises, flow);
  layout.keyFirstPage = flow.page() + 1;
  layout.keyEntries = placeKey(exercises, layout.keyFirstPage);
  // The last page's number plus one. Without exercises the key page is still counted: it is page
  // 1, so the count is 2.
  layout.pageCount =
      (layout.keyEntries.empty() ? layout.keyFirstPage : layout.keyEntries.back().page) + 1;
  return layout;
}

}  // namespace worksheet
