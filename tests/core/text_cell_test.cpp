#include <gtest/gtest.h>

#include "platform/text_cell.h"

namespace {

TEST(TextCell, RoundsTheTotalAndKeepsTheBaselineLowEnoughForTheTallestLetters) {
  struct Case {
    FontExtent extent;
    TextCell cell;
  };
  const Case cases[] = {
      {{10.2, 2.4}, {11, 13}},   // baseline rounded up, total rounded
      {{10.6, 0.3}, {11, 11}},   // both round up to the same row
      {{10.4, 0.05}, {10, 10}},  // the baseline never falls below the cell
      {{14.5, 0.0}, {15, 15}},   // halves round away from zero
      {{0.0, 0.0}, {0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(textCell(c.extent), c.cell) << c.extent.ascent << " + " << c.extent.descent;
  }
}

// A font that grows linearly with its pixel size, as outline fonts do.
auto linearFont(double ascentPerPixel, double descentPerPixel) {
  return [=](int pixels) { return FontExtent{ascentPerPixel * pixels, descentPerPixel * pixels}; };
}

TEST(SizedCell, ChoosesThePixelSizeWhoseCellComesClosestToTheAskedHeight) {
  struct Case {
    const char* what;
    double ascent;
    double descent;
    int height;
    SizedCell sized;
  };
  const Case cases[] = {
      // Liberation Sans' proportions: 14 px gives a cell of 16 (15.64).
      {"exact cell", 0.905, 0.212, 16, {14, {13, 16}}},
      // Cells of 14 and 16 for 7 and 8 px: a tie goes to the smaller size.
      {"tie", 1.5, 0.5, 15, {7, {11, 15}}},
      // 2 px per pixel: cells 2, 4, 6, ...; the asked 1 is closest to 1 px (cell 2), not 0 px.
      {"smallest", 1.5, 0.5, 1, {1, {1, 1}}},
      // Negative heights are the pixel size; the cell is the font's own.
      {"character height", 0.905, 0.212, -12, {12, {11, 13}}},
      {"height 0", 0.905, 0.212, 0, {1, {1, 1}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sizedCell(c.height, linearFont(c.ascent, c.descent)), c.sized) << c.what;
  }
}

TEST(SizedCell, KeepsTheBaselineInsideTheAskedCell) {
  // Cells of 3 px per pixel: for 5 the nearest is 2 px with a cell of 6, whose letters reach 7 px
  // above the baseline; the asked cell of 5 stays the cell and holds the baseline.
  EXPECT_EQ(sizedCell(5, linearFont(3.5, -0.5)), (SizedCell{2, {5, 5}}));
}

}  // namespace
