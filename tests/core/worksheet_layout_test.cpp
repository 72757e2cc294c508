#include "worksheet/worksheet_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace worksheet;

namespace {

// A run of exercises as the generators make them: graph exercises, short and long texts.
std::vector<ExerciseExtent> mixedRun(int count) {
  std::vector<ExerciseExtent> run;
  for (int i = 0; i < count; ++i) {
    const bool graph = i % 3 == 0;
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
      EXPECT_GE(at.y, at.page == 0 ? kContentTop + kTitleBlockHeight : kContentTop);
      EXPECT_LE(at.y + exerciseBlockHeight(run[i], at.scale), kContentBottom + 1e-9);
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
  EXPECT_TRUE(at[4].page > at[3].page || at[4].y > at[3].y);
}

// Two graph exercises below the title leave a quarter of the page: the third comes too, all
// three a little smaller. The pages after the first take three at full size.
TEST(WorksheetLayout, ThreeGraphExercisesShareEveryPage) {
  const std::vector<ExerciseExtent> graphs(7, ExerciseExtent{kGraphHeight, true, 2});
  const Layout layout = layoutWorksheet(graphs);
  const int pages[] = {0, 0, 0, 1, 1, 1, 2};
  for (std::size_t i = 0; i < graphs.size(); ++i) {
    const Placement& at = layout.exercises[i];
    EXPECT_EQ(at.page, pages[i]) << i;
    if (at.page == 0) {
      EXPECT_LT(at.scale, kExerciseScale) << i;
      EXPECT_GE(at.scale, kSmallestScale) << i;
    } else {
      EXPECT_EQ(at.scale, kExerciseScale) << i;
    }
  }
  // The squeezed page ends at its bottom.
  EXPECT_NEAR(layout.exercises[2].y + exerciseBlockHeight(graphs[2], layout.exercises[2].scale),
              kContentBottom, 1e-6);
  EXPECT_EQ(layout.keyFirstPage, 3);
}

// How far down the last block of each exercise page reaches, as a share of the content height.
std::vector<double> pageFills(const std::vector<ExerciseExtent>& run, const Layout& layout) {
  std::vector<double> bottom(static_cast<std::size_t>(layout.keyFirstPage), kContentTop);
  for (std::size_t i = 0; i < run.size(); ++i) {
    const Placement& at = layout.exercises[i];
    double& b = bottom[static_cast<std::size_t>(at.page)];
    b = std::max(b, at.y + exerciseBlockHeight(run[i], at.scale));
  }
  std::vector<double> fills;
  for (const double b : bottom) fills.push_back((b - kContentTop) / (kContentBottom - kContentTop));
  return fills;
}

// Runs drawn at random from the sizes the generators make: graph exercises with 150 to 330
// pixels of text, others 110 to 420, in any order, as mixes of every kind give them.
TEST(WorksheetLayout, EveryPageButTheLastIsThreeQuartersFull) {
  std::mt19937 random(20261215);
  for (int run = 0; run < 500; ++run) {
    const int graphPercent = std::uniform_int_distribution<int>(0, 100)(random);
    const int count = std::uniform_int_distribution<int>(1, 60)(random);
    std::vector<ExerciseExtent> exercises;
    for (int i = 0; i < count; ++i) {
      const bool graph = std::uniform_int_distribution<int>(0, 99)(random) < graphPercent;
      const int text = graph ? std::uniform_int_distribution<int>(150, 330)(random)
                             : std::uniform_int_distribution<int>(110, 420)(random);
      exercises.push_back({text, graph, 2});
    }
    const Layout layout = layoutWorksheet(exercises);
    const std::vector<double> fills = pageFills(exercises, layout);
    for (std::size_t page = 0; page + 1 < fills.size(); ++page)
      EXPECT_GE(fills[page], kLeastPageFill) << "run " << run << ", page " << page + 1;
    for (const Placement& at : layout.exercises) {
      EXPECT_LE(at.scale, kExerciseScale);
      EXPECT_GE(at.scale, kSmallestScale);
    }
  }
}

// Full pages are left as they are: nothing is drawn smaller where everything fits.
TEST(WorksheetLayout, RowsThatFitKeepTheirSize) {
  const std::vector<ExerciseExtent> texts(12, ExerciseExtent{150, false, 1});
  const Layout layout = layoutWorksheet(texts);
  for (const Placement& at : layout.exercises) EXPECT_EQ(at.scale, kExerciseScale);
}

TEST(WorksheetLayout, TheKeyStartsOnAPageOfItsOwnAndFitsItsColumns) {
  const std::vector<ExerciseExtent> run = mixedRun(200);
  const Layout layout = layoutWorksheet(run);
  EXPECT_EQ(layout.keyFirstPage, layout.exercises.back().page + 1);
  EXPECT_EQ(layout.pageCount, layout.keyEntries.back().page + 1);
  EXPECT_GT(layout.pageCount, layout.keyFirstPage + 1) << "200 answers fill more than a page";
  for (std::size_t i = 0; i < run.size(); ++i) {
    const Placement& at = layout.keyEntries[i];
    EXPECT_GE(at.page, layout.keyFirstPage);
    EXPECT_GE(at.y, kContentTop + kKeyTitleHeight);
    EXPECT_LE(at.y + kKeyLineHeight * (1 + run[i].answers), kContentBottom);
  }
}

}  // namespace
