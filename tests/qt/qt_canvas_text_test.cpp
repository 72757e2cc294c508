/*
 * Checks how QtCanvas measures and draws text: the size of the cell, the brush behind the glyphs,
 * and the Greek letters of the symbol font. useFont sets a name and a height for the calls that
 * follow; textWidth and textHeight then give the cell that textOut fills, and textOut moves the
 * pen by the same width. The expected families and sizes depend on Liberation Sans and DejaVu Sans
 * being installed.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <cstdlib>
#include <string>
#include <utility>

#include "canvas_fixture.h"
#include "qt_canvas.h"
#include "symbol_font.h"

namespace {

using namespace canvas_test;

// Text cells, fonts and their metrics.

TEST_F(QtCanvasTest, ArialTwelvePointHasTheExpectedCell) {
  useFont("Arial", -16);
  EXPECT_EQ(canvas.textHeight("A"), 18);
  EXPECT_EQ(canvas.textWidth("A"), 11);
  // Empty text keeps the height of the font's cell but takes up no width.
  EXPECT_EQ(canvas.textHeight(""), 18);
  EXPECT_EQ(canvas.textWidth(""), 0);
}

TEST_F(QtCanvasTest, FontsResolveToInstalledFamiliesByPixelSize) {
  struct FontCase {
    std::string name;
    QString family;
  };
  const FontCase cases[] = {{"Arial", "Liberation Sans"},
                            {"MS Sans Serif", "Liberation Sans"},
                            {"symbol", "DejaVu Sans"},
                            {"Symbol", "DejaVu Sans"}};
  for (const FontCase& c : cases) {
    SCOPED_TRACE(c.name);
    useFont(c.name, -16);
    const QFont font = canvas.currentFont();
    // QFontInfo tells which font was really found, while QFont::family() would only repeat the
    // name asked for.
    EXPECT_EQ(QFontInfo(font).family(), c.family);
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_GT(canvas.textWidth("Ab"), 0);
    EXPECT_GT(canvas.textHeight("Ab"), 16);
  }
}

TEST_F(QtCanvasTest, HeightSignChoosesCharacterOrCellHeight) {
  // A negative height sets the character size: -16 gives 16 pixels and a cell 18 high. A positive
  // one sets the whole cell: 16 gives a cell of exactly 16, so the font itself has to be smaller.
  for (int size : {11, 16, 24}) {
    SCOPED_TRACE(size);
    useFont("Arial", -size);
    const int byCharacter = canvas.textHeight("A");
    EXPECT_EQ(canvas.currentFont().pixelSize(), size);
    useFont("Arial", size);
    const int byCell = canvas.textHeight("A");
    EXPECT_EQ(byCell, size);
    EXPECT_LT(canvas.currentFont().pixelSize(), size);
    EXPECT_GT(byCharacter, byCell);
  }
}

TEST_F(QtCanvasTest, WidthsAddUpAndMoveThePen) {
  useFont("Arial", -16);
  const int one = canvas.textWidth("A");
  // One width is a whole number of pixels, so its rounding counts four times here: 4 * 11 = 44,
  // and 42 to 46 passes.
  EXPECT_NEAR(canvas.textWidth("AAAA"), 4 * one, 2);
  canvas.textOut(7, 9, "AAAA");
  // The pen ends at the right of the cell but stays at its top, y = 9, not on the baseline.
  EXPECT_EQ(canvas.penPos(), (Point{7 + canvas.textWidth("AAAA"), 9}));
}

TEST_F(QtCanvasTest, TextCellIsFilledWithTheBrushBeforeTheGlyphs) {
  useFont("Arial", -16);
  canvas.setBrushColor(colors::lime);
  const std::string text = "Ag";
  const QRect cell(5, 6, canvas.textWidth(text), canvas.textHeight(text));
  canvas.textOut(cell.left(), cell.top(), text);

  int lime = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x) {
      // No pixel of the cell may keep the old background, whether it ends up as brush, ink or a
      // blend of the two.
      EXPECT_NE(image.pixel(x, y), kWhite) << x << "," << y;
      lime += image.pixel(x, y) == kLime;
    }
  EXPECT_GT(lime, cell.width() * cell.height() / 2);
  EXPECT_EQ(image.pixel(cell.left() + 1, cell.bottom()), kLime) << "no ink below the letters";
  // The columns directly beside the cell must stay white over the full height of the image, so
  // neither fill nor glyphs spill sideways.
  for (int y = 0; y < kHeight; ++y) {
    EXPECT_EQ(image.pixel(cell.left() - 1, y), kWhite);
    EXPECT_EQ(image.pixel(cell.right() + 1, y), kWhite);
  }
  for (int x = 0; x < kWidth; ++x) EXPECT_EQ(image.pixel(x, cell.top() - 1), kWhite);
}

TEST_F(QtCanvasTest, GlyphInkLiesInsideItsCell) {
  const std::string texts[] = {"A", "H", "Ä", "W", "0"};
  for (int height : {-11, -16, -24, 16, 24}) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(text + " at " + std::to_string(height));
      image.fill(Qt::white);
      useFont("Arial", height);
      const QRect cell(10, 10, canvas.textWidth(text), canvas.textHeight(text));
      canvas.textOut(cell.left(), cell.top(), text);
      const QRect ink = inkBox(image);
      ASSERT_FALSE(ink.isEmpty());
      EXPECT_TRUE(cell.contains(ink))
          << ink.left() << "," << ink.top() << " " << ink.width() << "x" << ink.height();
      // Capitals fill most of the character height: the baseline sits low in the cell.
      EXPECT_GE(ink.height(), std::abs(height) * 55 / 100);
      // For -16 the cell covers rows 10 to 27, so the ink has to reach row 21 or lower.
      EXPECT_GE(ink.bottom(), cell.bottom() - cell.height() / 3);
    }
  }
}

// --- The symbol font -----------------------------------------------------------------------

TEST(SymbolFontTest, LatinLettersBecomeGreekAndOtherCharactersStay) {
  // Both alphabets are checked in full because some letters do not follow the sound: j and v give
  // the variants ϕ and ϖ, J and V give ϑ and ς.
  EXPECT_EQ(toSymbolText("abcdefghijklmnopqrstuvwxyz"),
            QString::fromUtf8("αβχδεφγηιϕκλμνοπθρστυϖωξψζ"));
  EXPECT_EQ(toSymbolText("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
            QString::fromUtf8("ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ"));
  EXPECT_EQ(toSymbolText(QString::fromUtf8("óõ")), QString::fromUtf8("\u2320\u2321"));
  EXPECT_EQ(toSymbolText(QString::fromUtf8("1+(ä·€) π")), QString::fromUtf8("1+(ä·€) π"));
}

TEST_F(QtCanvasTest, SymbolFontMeasuresAndDrawsTheGreekLetter) {
  useFont("symbol", -16);
  // The second text of each pair is already the mapped character and passes through unchanged, so
  // both must agree in width and in pixels.
  const std::pair<std::string, std::string> cases[] = {
      {"p", "π"}, {"a", "α"}, {"W", "Ω"}, {"j", "ϕ"}, {"ó", "\u2320"}, {"õ", "\u2321"}};
  for (const auto& [latin, shown] : cases) {
    SCOPED_TRACE(latin);
    EXPECT_EQ(canvas.textWidth(latin), canvas.textWidth(shown));
    image.fill(Qt::white);
    canvas.textOut(10, 10, latin);
    // The pixels are copied now because the same image is wiped and drawn on again for the second
    // text.
    const QImage mapped = image.copy();
    image.fill(Qt::white);
    canvas.textOut(10, 10, shown);
    EXPECT_EQ(mapped, image);
    EXPECT_FALSE(inkBox(image).isEmpty());
  }
  // The Greek font has the integral halves itself: no fallback glyph.
  const QFontMetricsF metrics(canvas.currentFont());
  EXPECT_TRUE(metrics.inFontUcs4(0x2320));
  EXPECT_TRUE(metrics.inFontUcs4(0x2321));
}

TEST_F(QtCanvasTest, SymbolMappingBelongsToTheSymbolFontOnly) {
  useFont("Arial", -16);
  canvas.textOut(10, 10, "p");
  const QImage latin = image.copy();
  image.fill(Qt::white);
  // The upper-case spelling must select the symbol font too; the same p at the same place then
  // looks different.
  useFont("SYMBOL", -16);
  canvas.textOut(10, 10, "p");
  EXPECT_NE(latin, image);
  // Going back to Arial has to end both the mapping and the Greek family; nothing of the symbol
  // font may stick to the canvas.
  useFont("Arial", -16);
  EXPECT_NE(canvas.textWidth("ó"), 0);
  EXPECT_EQ(QFontInfo(canvas.currentFont()).family(), "Liberation Sans");
}

}  // namespace
