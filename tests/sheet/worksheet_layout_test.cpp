/*
 * Gives layoutWorksheet lists of exercise extents and checks the placements it returns against the
 * page constants. Nothing is drawn or measured: the heights are made up here, so the tests cover
 * only how blocks are spread over rows and pages.
 */
#include "worksheet_layout.h"

#include <gtest/gtest.h>

using namespace worksheet;

namespace {

// A run of exercises as the generators make them: graph exercises, short and long texts.
std::vector<ExerciseExtent> mixedRun(int count) {
  std::vector<ExerciseExtent> run;
  for (int i = 0; i < count; ++i) {
    const bool graph = i % 3 == 0;
    // Text heights step through 140, 177, 214, 251 and 288. Every third exercise is a graph with
    // one answer, and the two texts after it have two and three.
    run.push_back({graph ? 180 : 140 + 37 * (i % 5), graph, 1 + i % 3});
  }
  return run;
}

TEST(WorksheetLayout, EveryExerciseLiesWholeOnAPageInReadingOrder) {
  for (const int count : {1, 2, 7, 40, 200}) {
    SCOPED_TRACE(count);
    const std::vector<ExerciseExtent> run = mixedRun(count);
    const Layout layout = layoutWorksheet(run);
    ASSERT_EQ(layout.exercises.size(), run.size());
    for (std::size_t i = 0; i < run.size(); ++i) {
      const Placement& at = layout.exercises[i];
      EXPECT_LT(at.page, layout.keyFirstPage);
      // Only the first page gives up height at its top to the title block.
      EXPECT_GE(at.y, at.page == 0 ? kContentTop + kTitleBlockHeight : kContentTop);
      EXPECT_LE(at.y + exerciseBlockHeight(run[i]), kContentBottom);
      // A graph takes the full width and a text half of it; the 1e-9 below absorbs rounding.
      const double width = run[i].graph ? kContentWidth : kContentWidth / 2;
      EXPECT_GE(at.x, kContentLeft);
      EXPECT_LE(at.x + width, kContentLeft + kContentWidth + 1e-9);
      if (i == 0) continue;
      const Placement& before = layout.exercises[i - 1];
      // Later means a later page, further down, or to the right in the same row.
      const bool later = at.page > before.page || (at.page == before.page && at.y > before.y) ||
                         (at.page == before.page && at.y == before.y && at.x > before.x);
      EXPECT_TRUE(later) << i;
    }
  }
}

TEST(WorksheetLayout, GraphsGetARowOfTheirOwnAndTextsPair) {
  const std::vector<ExerciseExtent> run = {
      {150, false, 1}, {200, false, 2}, {150, true, 2}, {120, false, 1}, {150, true, 1}};
  const Layout layout = layoutWorksheet(run);
  const auto& at = layout.exercises;
  EXPECT_EQ(at[1].y, at[0].y);  // the two texts share a row
  EXPECT_GT(at[1].x, at[0].x);
  EXPECT_GE(at[2].y, at[1].y + exerciseBlockHeight(run[1]));  // below the taller of the pair
  EXPECT_EQ(at[3].x, kContentLeft);  // a text alone between two graphs keeps its row
  EXPECT_EQ(at[4].x, kContentLeft);
  // On a new page y may be smaller again, so either a later page or a lower position will do.
  EXPECT_TRUE(at[4].page > at[3].page || at[4].y > at[3].y);
}

TEST(WorksheetLayout, ThreeGraphExercisesShareAPageAfterTheFirst) {
  const std::vector<ExerciseExtent> graphs(7, ExerciseExtent{kGraphHeight, true, 2});
  const Layout layout = layoutWorksheet(graphs);
  // Pages count from 0. The title block leaves room for two graphs on the first page and later
  // pages take three: 2 + 3 + 2 = 7.
  const int pages[] = {0, 0, 1, 1, 1, 2, 2};
  for (std::size_t i = 0; i < graphs.size(); ++i)
    EXPECT_EQ(layout.exercises[i].page, pages[i]) << i;
}

TEST(WorksheetLayout, TheKeyStartsOnAPageOfItsOwnAndFitsItsColumns) {
  const std::vector<ExerciseExtent> run = mixedRun(200);
  const Layout layout = layoutWorksheet(run);
  // With pages counted from 0, the last exercise on page 9 would put the key on page 10.
  EXPECT_EQ(layout.keyFirstPage, layout.exercises.back().page + 1);
  EXPECT_EQ(layout.pageCount, layout.keyEntries.back().page + 1);
  EXPECT_GT(layout.pageCount, layout.keyFirstPage + 1) << "200 answers fill more than a page";
  for (std::size_t i = 0; i < run.size(); ++i) {
    const Placement& at = layout.keyEntries[i];
    EXPECT_GE(at.page, layout.keyFirstPage);
    EXPECT_GE(at.y, kContentTop + kKeyTitleHeight);
    // An entry is a heading line and one line per answer, so three answers need four lines.
    EXPECT_LE(at.y + kKeyLineHeight * (1 + run[i].answers), kContentBottom);
  }
}

}  // namespace
