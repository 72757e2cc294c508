#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "fake_canvas.h"
#include "formula/draw_formula.h"
#include "formula/formula_elements.h"
#include "formula/formula_tree_text.h"
#include "formula/parse_formula.h"

namespace {

std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

int chainDepth(const TFormelelement* chain);

// Elements from this one down to the deepest leaf.
int elementDepth(const TFormelelement& e) {
  int below = 0;
  auto deeper = [&](const TFormelelement* child) { below = std::max(below, chainDepth(child)); };
  if (const auto* a = dynamic_cast<const Taddon*>(&e)) deeper(a->body.get());
  if (const auto* f = dynamic_cast<const TFraction*>(&e)) {
    deeper(f->numer.get());
    deeper(f->denom.get());
  }
  if (const auto* o = dynamic_cast<const TOperatorExpression*>(&e))
    for (const auto& row : o->rows) deeper(row.get());
  if (const auto* c = dynamic_cast<const Tcolumn*>(&e))
    for (const auto& row : c->rows) deeper(row.get());
  if (const auto* p = dynamic_cast<const TIndexedPower*>(&e)) {
    deeper(p->baseItem.get());
    deeper(p->superscripts.get());
    deeper(p->subscripts.get());
  }
  if (const auto* s = dynamic_cast<const Tsquareroot*>(&e)) deeper(s->radicand.get());
  if (const auto* b = dynamic_cast<const Tparanthesis*>(&e)) deeper(b->body.get());
  return below + 1;
}

int chainDepth(const TFormelelement* chain) {
  int depth = 0;
  for (const TFormelelement* e = chain; e; e = e->next.get())
    depth = std::max(depth, elementDepth(*e));
  return depth;
}

// Parses, measures and draws, and checks what every formula line must leave behind.
void typesetSafely(const std::string& markup) {
  const auto tree = parseFormula(markup);
  ASSERT_NE(tree, nullptr);
  EXPECT_LE(chainDepth(tree.get()), kMaxFormulaDepth + 3);

  FakeCanvas canvas;
  canvas.setFontName("Arial");
  canvas.setFontHeight(-16);
  canvas.setPenWidth(2);
  canvas.moveTo(20, 100);
  drawFormula(canvas, markup, 300);
  EXPECT_EQ(canvas.penPos().x, 20);
  EXPECT_GT(canvas.penPos().y, 100);
  EXPECT_EQ(canvas.fontName(), "Arial");
  EXPECT_EQ(canvas.fontHeight(), -16);
  // A root or decoration at script size sets the width to 0 (-11 div 15) and leaves it.
  EXPECT_TRUE(canvas.penWidth() == 2 || canvas.penWidth() == 0) << canvas.penWidth();
  EXPECT_FALSE(canvas.texts().empty());
}

TEST(FormulaRobustness, HostileMarkup) {
  const std::vector<std::string> hostile = {
      "", "\\", "\\\\\\\\", "{", "}", "{{{", "}}}", "\\(", "\\)", "\\(\\(\\)", "^^^^", "____",
      "~~~~", "x^_^_", "\\over", "\\over\\over", "\\vec", "\\vec{", "\\vec{\\\\\\\\\\\\}",
      "\\vec{\\)\\)\\)}", "\\int{\\int{\\int{", "\\sqrt\\sqrt\\sqrt", "\\greek", "\\greek  ",
      "\\overarrow\\overline\\underline", "\\(}{\\)", "{\\)}", "\\vec{a\\over}", "\\int{\\over",
      std::string("a\0b\0", 4), "\xFF\xFE\x80\xC3", "\\\xC3", "\\greek\xE2\x82",
      // Long and deep.
      repeat("{", 10000), repeat("\\(", 10000), repeat("{", 10000) + "a" + repeat("}", 10000),
      repeat("\\sqrt", 5000), repeat("x^", 5000), repeat("x^{", 3000), "1" + repeat("~1", 5000),
      repeat("a \\over ", 3000), repeat("\\vec{", 3000), repeat("\\int{", 3000),
      repeat("\\(1~", 2000), repeat("\\overline", 5000), repeat("\\vec{a\\\\", 2000),
      repeat("{a}~", 3000), repeat("2^", 3000) + repeat("~3", 3000), repeat("a ", 10000)};
  for (const auto& markup : hostile) {
    SCOPED_TRACE(markup.substr(0, 40));
    typesetSafely(markup);
  }
}

TEST(FormulaRobustness, NestingBeyondTheLimitIsReadAsTextAndLosesNothing) {
  const int over = 10000 - kMaxFormulaDepth;
  const auto inGroups = [](int levels, const std::string& inside) {
    return repeat("{", levels) + inside + repeat("}", levels);
  };
  struct Case {
    std::string markup;
    std::string tree;
  };
  const Case cases[] = {
      // One brace too many: it and its closer are text, and the tail stays.
      {inGroups(kMaxFormulaDepth + 1, "a") + " tail", "'{' 'a' '}' ' ' 'tail'"},
      {inGroups(10000, "a"), repeat("'{' ", over) + "'a'" + repeat(" '}'", over)},
      {repeat("\\(", kMaxFormulaDepth + 1) + "a" + repeat("\\)", kMaxFormulaDepth + 1) + "b",
       repeat("paren(", kMaxFormulaDepth) + "'\\(' 'a' '\\)'" + repeat(")", kMaxFormulaDepth) +
           " 'b'"},
      // "\over" and "\\" inside an opener read as text are text as well.
      {inGroups(kMaxFormulaDepth + 1, "a \\over b") + "c", "'{' 'a' ' ' '\\over' ' ' 'b' '}' 'c'"},
      {inGroups(kMaxFormulaDepth, "\\vec{a \\\\ b}") + "c",
       "'\\vec' '{' 'a' ' ' '\\\\' ' ' 'b' '}' 'c'"},
      // A fraction too deep to form: its "\over" is text in the sequence.
      {inGroups(kMaxFormulaDepth, "a \\over b") + " c", "'a' ' ' '\\over' ' ' 'b' ' ' 'c'"},
      // A level opened after a text brace closes with its own "}"; the next is the text one's.
      {inGroups(kMaxFormulaDepth - 1, "x^{{a} b}") + "c", "pow('x' ^ '{') 'a' ' ' 'b' '}' 'c'"},
      // The end of the markup still ends a text brace that is never closed.
      {repeat("{", kMaxFormulaDepth + 1) + "a", "'{' 'a'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup.substr(c.markup.size() > 300 ? c.markup.size() - 60 : 0));
    EXPECT_EQ(formulaTreeText(parseFormula(c.markup).get()), c.tree);
  }

  // A chain of fractions nests only as deep as the limit; then a "~" is an atom.
  const auto fractions = parseFormula("1" + repeat("~1", kMaxFormulaDepth + 5));
  const std::string text = formulaTreeText(fractions.get());
  EXPECT_EQ(chainDepth(fractions.get()), kMaxFormulaDepth);
  EXPECT_NE(text.find("'~'"), std::string::npos);
}

TEST(FormulaRobustness, SeededRandomMarkup) {
  const std::vector<std::string> pieces = {
      "\\",         "{",           "}",           "^",      "_",      "~",      "\\(",
      "\\)",        "\\\\",        "\\over",      "\\vec{", "\\int{", "\\sqrt", "\\greek ",
      "\\overline", "\\overarrow", "\\underline", " ",      "a",      "xy",     "1",
      "23",         "·",           "ä",           "ß",      ",",      "-",      "="};
  std::mt19937 engine(20240601);
  for (int i = 0; i < 3000; ++i) {
    const int length = static_cast<int>(engine() % 120);
    std::string markup;
    for (int k = 0; k < length; ++k) {
      if (engine() % 4 == 0)
        markup += static_cast<char>(engine() % 256);  // any byte, UTF-8 or not
      else
        markup += pieces[engine() % pieces.size()];
    }
    SCOPED_TRACE(testing::Message() << "case " << i);
    typesetSafely(markup);
    if (testing::Test::HasFailure()) break;
  }
}

}  // namespace
