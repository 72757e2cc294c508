// Every form of formula line the generators write, typeset on the real Qt canvas as the
// exercise display does it. The lines must stay inside the band that placement reserves for
// them and inside the exercise image.
//
// With TARVENKOLM_FORMULA_PICTURE set to a file name, the test also saves all lines in one
// PNG to look at (docs/pictures/formulas.png is made that way):
//   TARVENKOLM_FORMULA_PICTURE=docs/pictures/formulas.png build/tests/qt_tests
//     --gtest_filter='FormulaPicture.*'

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "exercise/problem.h"
#include "formula/draw_formula.h"
#include "numbers/random.h"
#include "qt_canvas.h"

namespace {

constexpr int kImage1Width = 313;  // the exercise image
constexpr int kFormulaLeft = 40;   // text margin 20 plus the formula indent 20
constexpr int kRightEdge = 300;
constexpr int kDrawsPerGenerator = 400;

struct Sample {
  std::string generator;
  std::string markup;
};

// The shape of a formula line: every digit run reads as 9, so that lines differing only in
// their numbers count once.
std::string formOf(const std::string& markup) {
  static const std::regex digits("[0-9]+");
  return std::regex_replace(markup, digits, "9");
}

// One line of each form, in the order the generators first wrote them.
std::vector<Sample> collectForms() {
  using Generator = std::unique_ptr<TProblem> (*)(Random&);
  const std::pair<const char*, Generator> generators[] = {
      {"CreateGraphAB", &TProblem::CreateGraphAB},
      {"CreateGraphBC", &TProblem::CreateGraphBC},
      {"CreateGraphAD", &TProblem::CreateGraphAD},
      {"CreatePoints", &TProblem::CreatePoints},
      {"CreateEquationExact", &TProblem::CreateEquationExact},
      {"CreateLogarithm", &TProblem::CreateLogarithm},
      {"CreateEquationCalc", &TProblem::CreateEquationCalc},
      {"CreateIntersection", &TProblem::CreateIntersection},
  };
  std::vector<Sample> samples;
  std::map<std::string, bool> seen;
  std::uint64_t seed = 1;
  for (const auto& [name, create] : generators) {
    SeededRandom random(seed++);
    for (int i = 0; i < kDrawsPerGenerator; ++i) {
      const auto problem = create(random);
      for (const std::string* line : {&problem->formula1, &problem->formula2}) {
        if (line->empty() || seen[formOf(*line)]) continue;
        seen[formOf(*line)] = true;
        samples.push_back({name, *line});
      }
    }
  }
  return samples;
}

// Where one formula line lands when typeset alone at the exercise's place.
struct Typeset {
  QImage image;
  int top = 0;
  int bottom = 0;  // the pen's y afterwards
  int penX = 0;
  QRect ink;
};

constexpr int kTop = 10;

Typeset typeset(const std::string& markup, int width = 360) {
  Typeset t{QImage(width, 160, QImage::Format_RGB32), kTop, 0, 0, QRect()};
  t.image.fill(Qt::white);
  QtCanvas canvas(t.image);
  // The canvas as the exercise text leaves it.
  canvas.setFontName("Arial");
  canvas.setFontSize(12);
  canvas.setPenWidth(2);
  canvas.moveTo(kFormulaLeft, kTop);
  drawFormula(canvas, markup, kRightEdge);
  t.bottom = canvas.penPos().y;
  t.penX = canvas.penPos().x;
  for (int y = 0; y < t.image.height(); ++y)
    for (int x = 0; x < t.image.width(); ++x)
      if (t.image.pixel(x, y) != qRgb(255, 255, 255)) t.ink |= QRect(x, y, 1, 1);
  return t;
}

// Features of the markup that a pupil sees as a distinct shape.
std::vector<std::string> featuresOf(const Sample& sample) {
  static const std::pair<const char*, std::regex> shapes[] = {
      {"bracketed fraction", std::regex(R"(\\\(\d+~\d+\\\))")},
      {"bracketed number", std::regex(R"(\\\(\d+(,\d+)?\\\))")},
      {"bracket with exponent group", std::regex(R"(\\\)\^\{)")},
      {"bracket to the x", std::regex(R"(\\\)\^x)")},
      {"round brackets as text", std::regex(R"((^|[^\\])\()")},
      {"fraction outside brackets", std::regex(R"((^|[ =])\d+~\d+)")},
      {"fraction alone on the left", std::regex(R"(^(- )?\d+~\d+ = )")},
      {"fraction of long numbers", std::regex(R"(\d{2,}~\d{2,})")},
      {"negative number on the left", std::regex(R"(^- \d+(,\d+)? = )")},
      {"fraction as factor", std::regex(R"(\d+~\d+ · )")},
      {"negative fraction", std::regex(R"(- \d+~\d+)")},
      {"log base with /", std::regex(R"(log_\{\d+/\d+\})")},
      {"log base whole", std::regex(R"(log_\{\d+\})")},
      {"log base decimal", std::regex(R"(log_\{\d+,\d+\})")},
      {"scientific number", std::regex(R"(\dE-?\d)")},
      {"big number", std::regex(R"(\d{6,})")},
      {"exponent x/d", std::regex(R"(\^\{x/d\})")},
      {"exponent x + n", std::regex(R"(\^\{x \+ )")},
      {"exponent x - n", std::regex(R"(\^\{x - )")},
      {"decimal base", std::regex(R"(\d,\d+\^)")},
      {"decimal base with exponent group", std::regex(R"(\d,\d+\^\{)")},
      {"whole base with exponent group", std::regex(R"((^|[ ·])\d+\^\{)")},
      {"negative factor", std::regex(R"(- \d+(,\d+)? · )")},
      {"bare minus before a power", std::regex(R"((^|[ =])-[\d\\])")},
      {"minus and blank before a power", std::regex(R"(= - (\\\(\d+~\d+\\\)|\d+(,\d+)?|b)\^)")},
      {"middle dot between letters", std::regex(R"(a·)")},
      {"middle dot between numbers", std::regex(R"( · )")},
      {"subtraction", std::regex(R"([\d}x)] - [\d\\])")},
      {"addition", std::regex(R"( \+ [\d\\c])")},
      {"power on the left", std::regex(R"(\^[^=]*=)")},
  };
  std::vector<std::string> features{"from " + sample.generator};
  for (const auto& [name, pattern] : shapes)
    if (std::regex_search(sample.markup, pattern)) features.push_back(name);
  return features;
}

// A few lines that together show every feature: the widest and the tallest line of each
// generator, then greedily the line that adds the most features not shown yet.
std::vector<Sample> representatives(const std::vector<Sample>& samples) {
  std::map<std::string, std::pair<int, const Sample*>> widest, tallest;
  for (const Sample& s : samples) {
    const Typeset t = typeset(s.markup, 600);
    auto& wide = widest[s.generator];
    if (t.ink.right() > wide.first) wide = {t.ink.right(), &s};
    auto& tall = tallest[s.generator];
    if (t.bottom - t.top > tall.first) tall = {t.bottom - t.top, &s};
  }
  std::vector<Sample> chosen;
  std::map<std::string, bool> covered;
  auto choose = [&](const Sample& s) {
    for (const Sample& c : chosen)
      if (c.markup == s.markup) return;
    chosen.push_back(s);
    for (const auto& f : featuresOf(s)) covered[f] = true;
  };
  for (const auto& [generator, entry] : widest) choose(*entry.second);
  for (const auto& [generator, entry] : tallest) choose(*entry.second);
  while (true) {
    const Sample* best = nullptr;
    int bestNew = 0;
    for (const Sample& s : samples) {
      int fresh = 0;
      for (const auto& f : featuresOf(s)) fresh += covered[f] ? 0 : 1;
      if (fresh > bestNew) bestNew = fresh, best = &s;
    }
    if (!best) break;
    choose(*best);
  }
  return chosen;
}

class FormulaPicture : public testing::Test {
 protected:
  static void SetUpTestSuite() { samples = new std::vector<Sample>(collectForms()); }
  static void TearDownTestSuite() { delete samples; }
  static inline std::vector<Sample>* samples = nullptr;
};

// Each line stays between the pen's start and end rows, so that the lines of an exercise do
// not run into each other, and inside the exercise image.
TEST_F(FormulaPicture, EveryFormStaysInItsBandAndInTheImage) {
  ASSERT_GT(samples->size(), 100u);
  for (const Sample& s : *samples) {
    SCOPED_TRACE(s.generator + ": " + s.markup);
    const Typeset t = typeset(s.markup);
    EXPECT_EQ(t.penX, kFormulaLeft);
    ASSERT_FALSE(t.ink.isEmpty());
    // A 2-pixel pen puts its extra pixel above and left of a stroke, and a text cell of odd
    // height reaches one row below the line's extent: one pixel of slack on those sides.
    EXPECT_GE(t.ink.top(), t.top - 1);
    EXPECT_LE(t.ink.bottom(), t.bottom);
    EXPECT_GE(t.ink.left(), kFormulaLeft - 1);
    EXPECT_LT(t.ink.right(), kImage1Width);
  }
}

// Draws the representative lines into one picture when asked to.
TEST_F(FormulaPicture, PictureOfEveryShape) {
  const QByteArray target = qgetenv("TARVENKOLM_FORMULA_PICTURE");
  if (target.isEmpty()) GTEST_SKIP() << "set TARVENKOLM_FORMULA_PICTURE to save the picture";
  const auto chosen = representatives(*samples);
  ASSERT_FALSE(chosen.empty());

  constexpr int kColumnWidth = 360;
  constexpr int kCaption = 14;
  constexpr int kGap = 12;
  std::vector<Typeset> lines;
  int total = 0;
  for (const Sample& s : chosen) {
    lines.push_back(typeset(s.markup, kColumnWidth));
    total += kCaption + (lines.back().bottom - lines.back().top) + kGap;
  }
  const int columnHeight = total / 2 + 80;
  QFont captionFont("DejaVu Sans");
  captionFont.setPixelSize(9);
  std::vector<QImage> columns;
  int y = columnHeight;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    const Typeset& t = lines[i];
    const int height = kCaption + (t.bottom - t.top) + kGap;
    if (y + height > columnHeight) {
      columns.emplace_back(kColumnWidth, columnHeight, QImage::Format_RGB32);
      columns.back().fill(Qt::white);
      // The formulas' right edge in blue, the exercise image's edge in red.
      QPainter guide(&columns.back());
      guide.setPen(QColor(170, 200, 255));
      guide.drawLine(kRightEdge, 0, kRightEdge, columnHeight);
      guide.setPen(QColor(255, 190, 190));
      guide.drawLine(kImage1Width, 0, kImage1Width, columnHeight);
      y = 8;
    }
    QPainter painter(&columns.back());
    painter.setFont(captionFont);
    painter.setPen(QColor(110, 110, 110));
    painter.drawText(QPoint(4, y + 9),
                     QString::fromStdString(chosen[i].generator + "   " + chosen[i].markup));
    // The line itself, pixel for pixel as typeset, with the pixel of slack on either side.
    for (int row = -1; row <= t.bottom - t.top; ++row)
      for (int x = 0; x < kColumnWidth; ++x) {
        const QRgb pixel = t.image.pixel(x, t.top + row);
        if (pixel != qRgb(255, 255, 255)) columns.back().setPixel(x, y + kCaption + row, pixel);
      }
    y += height;
  }
  QImage picture(kColumnWidth * static_cast<int>(columns.size()), columnHeight,
                 QImage::Format_RGB32);
  QPainter painter(&picture);
  for (std::size_t i = 0; i < columns.size(); ++i)
    painter.drawImage(static_cast<int>(i) * kColumnWidth, 0, columns[i]);
  painter.end();
  EXPECT_TRUE(picture.save(QString::fromLocal8Bit(target)));
  std::cout << chosen.size() << " lines of " << samples->size() << " forms in " << columns.size()
            << " columns\n";
}

}  // namespace
