#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/kinds.h"
#include "fake_host.h"
#include "helps/answer_marks.h"
#include "helps/help_drawing.h"
#include "helps/helps.h"
#include "helps/mistake_catalogue.h"
#include "helps/mistake_tips.h"
#include "numbers/random.h"

namespace {

constexpr int kImageWidth = 313;
constexpr int kImageHeight = 369;

// An exercise with two answers shown on the fake window, as on Image1.
class HelpsOnImage : public testing::Test {
 protected:
  void SetUp() override {
    problem.taskText = "Aufgabe";
    problem.setAnswerLabels({"a= ", "Anzahl in Millionen:"});
    problem.answerValues = {"-0,5", "1,5"};
    problem.display(canvas, host, 20, 20, kImageWidth - 20);
    canvas.records.clear();
  }
  void type(const std::string& first, const std::string& second) {
    host.boxes[0].text = first;
    host.boxes[1].text = second;
  }
  HelpsAfterCheck show(HelpSwitches switches) {
    return showHelpsAfterCheck(
        problem, switches,
        {canvas, kImageWidth, kImageHeight, 20, kImageWidth - 20, host.graph, 449, 369});
  }

  FakeCanvas canvas;
  FakeHost host;
  TProblem problem;
};

TEST_F(HelpsOnImage, MarksStandEightPixelsRightOfEachBoxCentredOnIt) {
  type("-1/2", "7");
  const auto result = show({.marks = true});
  ASSERT_EQ(result.marks, (std::vector{AnswerResult::Accepted, AnswerResult::Wrong}));
  for (std::size_t box = 0; box < 2; ++box) {
    const Point at = problem.answerBoxes[box];
    const Rect area = markArea(at, kImageWidth);
    // A box is 100 by 30 pixels; the 14-pixel mark starts 8 pixels right of it.
    EXPECT_EQ(area, (Rect{at.x + 108, at.y + 8, at.x + 122, at.y + 22}));
    const Color colour = box == 0 ? Color{0, 150, 0} : colors::red;
    int strokes = 0;
    for (const auto& line : canvas.lines()) {
      if (line.penColor != colour) continue;
      ++strokes;
      for (int i : {0, 2}) {
        EXPECT_GE(line.args[i], area.left - 1);
        EXPECT_LE(line.args[i], area.right);
        EXPECT_GE(line.args[i + 1], area.top - 1);
        EXPECT_LE(line.args[i + 1], area.bottom);
      }
    }
    EXPECT_EQ(strokes, 2) << box;  // a tick or a cross: two strokes
  }
  // The pen is given back as the exercise left it.
  EXPECT_EQ(canvas.penColor(), colors::black);
  EXPECT_TRUE(canvas.texts().empty());  // no tip when only the marks are on
}

TEST_F(HelpsOnImage, MarkNearTheRightEdgeStaysInsideTheImage) {
  struct Case {
    Point box;
    Rect mark;
  };
  // The image is 313 pixels wide: a mark right of x = 191 is pulled in to end at its edge.
  const Case cases[] = {{{20, 100}, {128, 108, 142, 122}},
                        {{180, 200}, {288, 208, 302, 222}},
                        {{191, 0}, {299, 8, 313, 22}},
                        {{250, 40}, {299, 48, 313, 62}}};
  for (const Case& c : cases)
    EXPECT_EQ(markArea(c.box, kImageWidth), c.mark) << c.box.x << "," << c.box.y;
}

TEST_F(HelpsOnImage, TipGoesBelowTheLastBoxWrappedInsideTheImage) {
  type("-0,5", "1,5 Millionen");
  const auto result = show({.tips = true});
  ASSERT_TRUE(result.tip);
  const auto texts = canvas.texts();
  ASSERT_GE(texts.size(), 2u);  // wrapped on this narrow image
  std::string joined;
  for (const auto& t : texts) {
    EXPECT_EQ(t.args[0], 20);
    EXPECT_GE(t.args[1], problem.answerBoxes[1].y + kAnswerBoxHeight);
    EXPECT_LE(t.args[0] + canvas.textWidth(t.text), kImageWidth - 20);
    EXPECT_LE(t.args[1] + canvas.textHeight(t.text), kImageHeight);
    joined += (joined.empty() ? "" : " ") + t.text;
  }
  EXPECT_EQ(joined, *result.tip);
  EXPECT_TRUE(canvas.lines().empty());  // no marks when only the tips are on
}

TEST_F(HelpsOnImage, NothingIsDrawnWithEveryHelpOffOrAfterARightCheck) {
  type("x", "y");
  show({});
  EXPECT_TRUE(canvas.records.empty());
  EXPECT_TRUE(host.graph.records.empty());
  type("-0,5", "3/2");
  const auto result = show({.tips = true});
  EXPECT_FALSE(result.tip);
  EXPECT_TRUE(canvas.texts().empty());
}

TEST_F(HelpsOnImage, EachCheckWipesTheLastMarksAndTip) {
  type("-0,5", "1,5 Millionen");
  show({.marks = true, .tips = true});
  canvas.records.clear();
  type("-0,5", "1,5");
  show({.marks = true, .tips = true});
  // White rectangles over both marks and the tip area first, then two ticks and no text.
  ASSERT_GE(canvas.records.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(canvas.records[i].op, FakeCanvas::Op::Rectangle);
    EXPECT_EQ(canvas.records[i].penColor, colors::white);
  }
  const auto& tipArea = canvas.records[2].args;
  const int boxesBottom = problem.answerBoxes[1].y + kAnswerBoxHeight;
  EXPECT_EQ(tipArea, (std::vector<int>{0, boxesBottom + 1, kImageWidth, kImageHeight}));
  EXPECT_TRUE(canvas.texts().empty());
}

// Over many real exercises the marks stay on the image, and every tip the exercise can get
// is drawn whole between the boxes and the image's bottom. Only the intersection exercise,
// with two formulas and a long question, may leave no room; its tip is then left out, never
// cut.
TEST(HelpsPlacement, MarksAndTipsFitTheImageForEveryKind) {
  for (int kind = 1; kind <= kKindCount; ++kind) {
    std::vector<std::string> tips = {kNumberAloneTip, kRoundingTip};
    for (const auto& entry : mistakeCatalogue())
      if (entry.kinds & kindBit(kind)) tips.push_back(entry.tip);
    int left = 0;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
      SeededRandom random(seed);
      FakeCanvas canvas;
      FakeHost host;
      auto problem = createProblem(kind, random);
      problem->display(canvas, host, 20, 20, kImageWidth - 20);
      for (const Point& box : problem->answerBoxes)
        ASSERT_LE(markArea(box, kImageWidth).right, kImageWidth) << kind;
      const int boxesBottom = problem->answerBoxes.back().y + kAnswerBoxHeight;
      for (const auto& tip : tips) {
        canvas.records.clear();
        const bool drawn =
            drawMistakeTip(canvas, *problem, tip, 20, kImageWidth - 20, kImageHeight);
        left += drawn ? 0 : 1;
        EXPECT_EQ(canvas.texts().empty(), !drawn);
        for (const auto& t : canvas.texts()) {
          ASSERT_GT(t.args[1], boxesBottom) << kind << " " << seed;
          ASSERT_LE(t.args[1] + canvas.textHeight(t.text), kImageHeight) << kind << " " << seed;
        }
      }
    }
    if (kind != 14) {
      EXPECT_EQ(left, 0) << kind;
    }
  }
}

}  // namespace
