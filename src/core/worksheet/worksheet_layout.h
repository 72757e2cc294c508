#pragma once

#include <vector>

// Where the parts of a worksheet go on A4 pages. Page units are 1/96 inch, the logical pixels
// the exercises are drawn in; an exercise is drawn at kExerciseScale, so its 12-point text
// prints at about 10 points, a graph fits beside its text and three graph exercises fit on a
// page.
namespace worksheet {

inline constexpr double kMillimetre = 96.0 / 25.4;
inline constexpr double kPageWidth = 210 * kMillimetre;
inline constexpr double kPageHeight = 297 * kMillimetre;
inline constexpr double kMargin = 15 * kMillimetre;
inline constexpr double kContentLeft = kMargin;
inline constexpr double kContentWidth = kPageWidth - 2 * kMargin;
inline constexpr double kContentTop = 12 * kMillimetre;
// Below this line only the footer.
inline constexpr double kContentBottom = kPageHeight - 18 * kMillimetre;
inline constexpr double kFooterTop = kPageHeight - 12 * kMillimetre;

inline constexpr double kExerciseScale = 0.8;
// A page that would stay less than this full takes the next row too, its exercises drawn
// smaller, down to kSmallestScale: paper is not wasted on a gap no exercise fits in.
inline constexpr double kLeastPageFill = 0.75;
inline constexpr double kSmallestScale = 0.64;
// The exercise as the window draws it: text from (20, 20), wrapped at 293, formulas up to 300;
// the graph picture beside it.
inline constexpr int kTextLeft = 20;
inline constexpr int kTextTop = 20;
inline constexpr int kTextRight = 293;
inline constexpr int kTextWidth = 300 - kTextLeft;
inline constexpr int kGraphWidth = 449;
inline constexpr int kGraphHeight = 369;

inline constexpr double kTitleBlockHeight = 92;  // title, then the lines for name and date
inline constexpr double kExerciseHeading = 26;   // "Aufgabe N" above each exercise
inline constexpr double kRowGap = 20;
inline constexpr double kKeyTitleHeight = 44;  // "Lösungen"
inline constexpr double kKeyLineHeight = 18;
inline constexpr double kKeyEntryGap = 10;
inline constexpr int kKeyColumns = 3;

// An exercise's size as drawn, in logical pixels: its text part from kTextTop down to the
// bottom of the last answer line, and whether a graph stands beside it.
struct ExerciseExtent {
  int textHeight = 0;
  bool graph = false;
  int answers = 1;
};

// Top-left corner of a block on a page, in page units, and the scale its drawing is shown at.
struct Placement {
  int page = 0;  // 0-based
  double x = 0;
  double y = 0;
  double scale = kExerciseScale;
};

struct Layout {
  std::vector<Placement> exercises;   // heading of exercise i; its drawing starts below
  std::vector<Placement> keyEntries;  // "Aufgabe N" of the key for exercise i
  int keyFirstPage = 0;
  int pageCount = 0;
};

// Rows top to bottom: an exercise with a graph has a row of its own, its graph at the right
// edge; two exercises without one share a row in two columns. A row never breaks across pages.
// Every page but the last is at least kLeastPageFill full where the next row, drawn smaller,
// fits. The key starts on a page of its own and runs down kKeyColumns columns.
Layout layoutWorksheet(const std::vector<ExerciseExtent>& exercises);

// Height in page units of an exercise with its heading.
double exerciseBlockHeight(const ExerciseExtent& extent, double scale = kExerciseScale);

}  // namespace worksheet
