#include "worksheet/worksheet_layout.h"

#include <algorithm>

namespace worksheet {

namespace {

// The height an exercise is drawn in, before scaling.
int drawnHeight(const ExerciseExtent& extent) {
  return extent.graph ? std::max(extent.textHeight, kGraphHeight) : extent.textHeight;
}

// One row of the page: an exercise with a graph, or one or two without.
struct Row {
  std::size_t first = 0;
  std::size_t count = 1;
  int drawn = 0;  // the taller drawing of the row

  double height(double scale) const { return kExerciseHeading + drawn * scale; }
};

std::vector<Row> makeRows(const std::vector<ExerciseExtent>& exercises) {
  std::vector<Row> rows;
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    const bool pairs = !exercises[i].graph && i + 1 < exercises.size() && !exercises[i + 1].graph;
    Row row{i, pairs ? 2u : 1u, drawnHeight(exercises[i])};
    if (pairs) row.drawn = std::max(row.drawn, drawnHeight(exercises[++i]));
    rows.push_back(row);
  }
  return rows;
}

// How many rows from 'first' on go onto a page whose content starts at 'top', and at what scale.
struct PageRows {
  std::size_t count = 0;
  double scale = kExerciseScale;
};

PageRows fillPage(const std::vector<Row>& rows, std::size_t first, double top) {
  PageRows page;
  double y = top;
  // As many rows as fit at full size; the first one in any case.
  for (std::size_t r = first; r < rows.size(); ++r) {
    const double height = rows[r].height(kExerciseScale);
    if (page.count > 0 && y + height > kContentBottom) break;
    y += height + kRowGap;
    ++page.count;
  }
  const std::size_t next = first + page.count;
  const double filled = (y - kRowGap - kContentTop) / (kContentBottom - kContentTop);
  if (next == rows.size() || filled >= kLeastPageFill) return page;
  // Too much paper left: the next row comes too, and every drawing of the page shrinks alike
  // until all end at the bottom. Headings and gaps keep their size.
  double fixed = 0;
  double drawn = 0;
  for (std::size_t r = first; r <= next; ++r) {
    fixed += kExerciseHeading + (r > first ? kRowGap : 0);
    drawn += rows[r].drawn;
  }
  const double scale = (kContentBottom - top - fixed) / drawn;
  if (scale >= kSmallestScale) page = {page.count + 1, scale};
  return page;
}

std::vector<Placement> placeExercises(const std::vector<ExerciseExtent>& exercises, int& lastPage) {
  std::vector<Placement> placed(exercises.size());
  const std::vector<Row> rows = makeRows(exercises);
  int page = 0;
  double top = kContentTop + kTitleBlockHeight;
  for (std::size_t r = 0; r < rows.size(); ++page, top = kContentTop) {
    const PageRows onPage = fillPage(rows, r, top);
    double y = top;
    for (const std::size_t end = r + onPage.count; r < end; ++r) {
      for (std::size_t k = 0; k < rows[r].count; ++k)
        placed[rows[r].first + k] = {
            page, kContentLeft + static_cast<double>(k) * kContentWidth / 2, y, onPage.scale};
      y += rows[r].height(onPage.scale) + kRowGap;
    }
    lastPage = page;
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
    const double height = kKeyLineHeight * (1 + exercises[i].answers);
    if (y > top && y + height > kContentBottom) {
      y = top;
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

double exerciseBlockHeight(const ExerciseExtent& extent, double scale) {
  return kExerciseHeading + drawnHeight(extent) * scale;
}

Layout layoutWorksheet(const std::vector<ExerciseExtent>& exercises) {
  Layout layout;
  int lastPage = 0;
  layout.exercises = placeExercises(exercises, lastPage);
  layout.keyFirstPage = lastPage + 1;
  layout.keyEntries = placeKey(exercises, layout.keyFirstPage);
  layout.pageCount =
      (layout.keyEntries.empty() ? layout.keyFirstPage : layout.keyEntries.back().page) + 1;
  return layout;
}

}  // namespace worksheet
