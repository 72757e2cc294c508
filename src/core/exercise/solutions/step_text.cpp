/*
 * Typesets sentences that mix plain text with formulas between "$" signs. wordsOf cuts the text
 * into unbreakable words made of pieces; drawSentence measures the words, fills each line with as
 * many as fit and draws them on one common reference line. stepLinearText uses the same cutting
 * but joins the pieces into a string instead of drawing them.
 */
#include "exercise/solutions/step_text.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "exercise/solutions/extent_probe.h"
#include "formula/canvas_scopes.h"
#include "formula/linear_text.h"
#include "formula/parse_formula.h"

namespace {

struct Piece {
  bool isFormula = false;
  std::string text;  // plain text, or formula markup
};

// A run of pieces without a blank between them: the line never breaks inside it.
using Word = std::vector<Piece>;

// "($x = 0$). Dann" gives two words, the first with the pieces "(", the formula x = 0 and ").",
// since a blank ends a word only outside "$". Several blanks in a row make no empty word, because
// endWord stores only words that have pieces.
std::vector<Word> wordsOf(const std::string& text) {
  std::vector<Word> words;
  Word word;
  std::string plain;
  bool inFormula = false;
  auto endPlain = [&] {
    if (!plain.empty()) word.push_back({false, plain});
    plain.clear();
  };
  auto endWord = [&] {
    endPlain();
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '$') {
      if (inFormula) {
        word.push_back({true, plain});
        plain.clear();
      } else {
        endPlain();
      }
      inFormula = !inFormula;
    } else if (c == ' ' && !inFormula) {
      endWord();
    } else {
      plain += c;
    }
  }
  // A "$" left open makes the rest of the text a formula instead of dropping it.
  if (inFormula) {
    word.push_back({true, plain});
    plain.clear();
  }
  endWord();
  return words;
}

// piece points into the words of drawSentence, which must stay unchanged while this lives. formula
// is null for plain text, and the drawing loop tells the two kinds apart by that.
struct MeasuredPiece {
  const Piece* piece;
  std::unique_ptr<TFormelelement> formula;
  TExtent extent;
};

}  // namespace

void drawSentence(Canvas& canvas, const std::string& text, int right) {
  const int x0 = canvas.penPos().x;
  int top = canvas.penPos().y;
  const int cell = canvas.textHeight("A");
  const int half = halfTextHeight(canvas);
  const int gap = cell / 10;
  const int blank = canvas.textWidth(" ");
  const std::vector<Word> words = wordsOf(text);

  // Each word measured once: its pieces side by side on one reference line.
  std::vector<std::vector<MeasuredPiece>> measured;
  std::vector<TExtent> wordExtents;
  for (const Word& word : words) {
    std::vector<MeasuredPiece> pieces;
    TExtent all;
    for (const Piece& p : word) {
      MeasuredPiece m{&p, nullptr, {}};
      if (p.isFormula) {
        m.formula = parseFormula(p.text);
        // Measuring has to come before drawing: elements such as Tatom place their text by the
        // extents stored here.
        m.formula->measure(canvas, m.extent);
        // A bracket reaches past its formula's extents: the line makes room for all of it.
        ExtentProbe probe(canvas);
        probe.setFontName(canvas.fontName());
        probe.setFontHeight(canvas.fontHeight());
        probe.setPenWidth(canvas.penWidth());
        // Drawn at the origin, so a probe.top of -12 means 12 above the reference line.
        m.formula->draw(probe, 0, 0);
        if (probe.top != INT_MAX) {
          m.extent.above = std::max(m.extent.above, -probe.top);
          m.extent.below = std::max(m.extent.below, probe.bottom);
        }

      } else {
        // An odd cell height of 15 splits into 7 above and 8 below, so no pixel row is lost.
        m.extent = {half, cell - half, canvas.textWidth(p.text)};
      }
      all.above = std::max(all.above, m.extent.above);
      all.below = std::max(all.below, m.extent.below);
      all.width += m.extent.width;
      pieces.push_back(std::move(m));
    }
    measured.push_back(std::move(pieces));
    wordExtents.push_back(all);
  }

  std::size_t first = 0;
  // Runs at least once, so an empty sentence still moves the pen down by one line.
  do {
    // As many words as fit, at least one.
    std::size_t last = first;
    int width = first < words.size() ? wordExtents[first].width : 0;
    TExtent line{half, cell - half, 0};
    if (first < words.size()) {
      line.above = std::max(line.above, wordExtents[first].above);
      line.below = std::max(line.below, wordExtents[first].below);
    }
    // With x0 = 10, width 60, blank 4 and a next word of 30, the line would end at 104 and still
    // fit right = 104. The first word is taken without this test, which guarantees progress but
    // lets an overlong word pass right.
    while (last + 1 < words.size() && x0 + width + blank + wordExtents[last + 1].width <= right) {
      ++last;
      width += blank + wordExtents[last].width;
      line.above = std::max(line.above, wordExtents[last].above);
      line.below = std::max(line.below, wordExtents[last].below);
    }
    const int reference = top + line.above;
    // Plain text runs on as one string, as a line of drawText would; a formula after it
    // starts where the drawn string ends, which the words' own widths need not add up to.
    int x = x0;
    std::string run;
    int runX = x0;
    auto flush = [&] {
      if (run.empty()) return;
      canvas.textOut(runX, reference - half, run);
      x = runX + canvas.textWidth(run);
      run.clear();
    };
    for (std::size_t w = first; w < words.size() && w <= last; ++w) {
      bool blankBefore = w > first;
      for (MeasuredPiece& m : measured[w]) {
        if (m.formula) {
          // The waiting text goes out first, because that sets the x from which the formula
          // starts.
          flush();
          if (blankBefore) x += blank;
          m.formula->draw(canvas, x, reference);
          x += m.extent.width;
        } else if (run.empty()) {
          runX = x + (blankBefore ? blank : 0);
          run = m.piece->text;
        } else {
          run += (blankBefore ? " " : "") + m.piece->text;
        }
        blankBefore = false;
      }
    }
    flush();
    top = reference + line.below + gap;
    first = last + 1;
  } while (first < words.size());
  canvas.moveTo(x0, top);
}

std::string withoutFormulaMarks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '$') out += c;
  return out;
}

std::string stepLinearText(const SolutionStep& step) {
  if (step.type == SolutionStep::Type::Formula) return formulaLinearText(step.text);
  std::string out;
  for (const Word& word : wordsOf(step.text)) {
    if (!out.empty()) out += ' ';
    for (const Piece& p : word) out += p.isFormula ? formulaLinearText(p.text) : p.text;
  }
  return out;
}
