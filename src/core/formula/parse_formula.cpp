#include "formula/parse_formula.h"

#include <algorithm>
#include <utility>

#include "formula/formula_elements.h"
#include "formula/formula_lexer.h"

namespace {

using Chain = std::unique_ptr<TFormelelement>;

// A parsed chain and the height of its tree (1 for a chain of atoms).
struct Parsed {
  Chain chain;
  int height = 0;
};

TFormelelement* lastOf(TFormelelement* chain) {
  while (chain->next) chain = chain->next.get();
  return chain;
}

// Appends item after tail, or makes it the chain when there is none yet; returns the new
// last element.
TFormelelement* append(Chain& head, TFormelelement* tail, Chain item) {
  TFormelelement* first = item.get();
  if (tail)
    tail->next = std::move(item);
  else
    head = std::move(item);
  return lastOf(first);
}

bool isDecoration(const std::string& token) {
  return token == "\\overarrow" || token == "\\overline" || token == "\\underline";
}

// Tokens with which parsePrimary opens a nested level.
bool opensLevel(const std::string& token) {
  return token == "\\sqrt" || isDecoration(token) || token == "\\int" || token == "\\vec" ||
         token == "\\(" || token == "{";
}

// Recursive descent over the markup. depth_ counts the elements above the one being parsed;
// a level opens and a fraction forms only while the tree stays within kMaxFormulaDepth.
class FormulaParser {
 public:
  explicit FormulaParser(const std::string& markup) : lexer_(markup) {
    lexer_.nextChar();
    lexer_.nextToken();
  }

  Parsed parseExpression() {
    Parsed result = parseSequence();
    while (token() == "\\over") {
      lexer_.nextToken();
      if (depth_ + result.height < kMaxFormulaDepth) {
        result = makeFraction(std::move(result), [this] { return parseSequence(); });
      } else {
        // Too deep for another fraction: the "\over" is text and the sequence goes on.
        clean_ = false;
        TFormelelement* tail =
            append(result.chain, lastOf(result.chain.get()), std::make_unique<Tatom>("\\over"));
        Parsed rest = parseSequence();
        result.height = std::max(result.height, rest.height);
        append(result.chain, tail, std::move(rest.chain));
      }
    }
    return result;
  }

  // Whether the tokens read so far were all taken as written, and the whole markup was read.
  bool readCleanly() const { return clean_ && token() == "\\\\" && lexer_.pastEnd(); }

 private:
  const std::string& token() const { return lexer_.token(); }
  bool startsWith(char c) const { return lexer_.tokenStart().is(c); }

  template <typename ParseDenominator>
  Parsed makeFraction(Parsed numer, ParseDenominator parseDenom) {
    ++depth_;
    Parsed denom = parseDenom();
    --depth_;
    return {std::make_unique<TFraction>(std::move(numer.chain), std::move(denom.chain)),
            1 + std::max(numer.height, denom.height)};
  }

  // A closer or "\over" ends a sequence unless it belongs to an opener read as text; the end
  // of the markup always does.
  bool endsSequence() const {
    const bool closer =
        startsWith('}') || token() == "\\)" || token() == "\\over" || token() == "\\\\";
    return closer && (textOpeners_ == 0 || (token() == "\\\\" && lexer_.pastEnd()));
  }

  Parsed parseSequence() {
    Parsed result = parseInlineFraction();
    TFormelelement* tail = lastOf(result.chain.get());
    while (!endsSequence()) {
      Parsed item = parseInlineFraction();
      result.height = std::max(result.height, item.height);
      tail = append(result.chain, tail, std::move(item.chain));
    }
    return result;
  }

  Parsed parseInlineFraction() {
    Parsed result = parseScripts();
    if (startsWith('~') && depth_ + result.height >= kMaxFormulaDepth) clean_ = false;
    while (startsWith('~') && depth_ + result.height < kMaxFormulaDepth) {
      lexer_.nextToken();
      result = makeFraction(std::move(result), [this] { return parseScripts(); });
    }
    return result;
  }

  Parsed parseScripts() {
    Parsed item = parsePrimary();
    if (!startsWith('^') && !startsWith('_')) return item;
    auto power = std::make_unique<TIndexedPower>(std::move(item.chain));
    int height = item.height;
    TFormelelement* supTail = nullptr;
    TFormelelement* subTail = nullptr;
    ++depth_;
    while (startsWith('^') || startsWith('_')) {
      const bool super = startsWith('^');
      lexer_.nextToken();
      Parsed script = parsePrimary();
      height = std::max(height, script.height);
      if (super)
        supTail = append(power->superscripts, supTail, std::move(script.chain));
      else
        subTail = append(power->subscripts, subTail, std::move(script.chain));
    }
    --depth_;
    return {std::move(power), height + 1};
  }

  Parsed parsePrimary() {
    const std::string command = token();
    if (command == "\\greek") return parseGreek();
    if (!opensLevel(command) || depth_ >= kMaxFormulaDepth) {
      if (isRecovery(command) || opensLevel(command)) clean_ = false;
      countTextOpener(command);
      lexer_.nextToken();
      return {std::make_unique<Tatom>(command), 1};
    }
    lexer_.nextToken();
    ++depth_;
    // Closers inside this level are its own, not those of text openers around it.
    const int outerTextOpeners = std::exchange(textOpeners_, 0);
    Parsed result;
    if (command == "\\sqrt") {
      Parsed radicand = parsePrimary();
      result = {std::make_unique<Tsquareroot>(std::move(radicand.chain)), radicand.height + 1};
    } else if (isDecoration(command)) {
      Parsed body = parsePrimary();
      result = {std::make_unique<Taddon>(std::move(body.chain), command.substr(1)),
                body.height + 1};
    } else if (command == "\\int") {
      int height = 0;
      TFormellist rows = parseRows(height);
      result = {std::make_unique<TOperatorExpression>(std::move(rows)), height + 1};
    } else if (command == "\\vec") {
      int height = 0;
      ++depth_;  // the column sits inside the bracket
      TFormellist rows = parseRows(height);
      --depth_;
      result = {std::make_unique<Tparanthesis>(std::make_unique<Tcolumn>(std::move(rows))),
                height + 2};
    } else if (command == "\\(") {
      Parsed body = parseExpression();
      takeOrSkipToEnd(token() == "\\)");
      result = {std::make_unique<Tparanthesis>(std::move(body.chain)), body.height + 1};
    } else {
      // "{": the group is its expression's chain, with no element of its own. It still counts
      // as a level, so that braces alone cannot nest without bound.
      result = parseExpression();
      takeOrSkipToEnd(startsWith('}'));
    }
    textOpeners_ = outerTextOpeners;
    --depth_;
    return result;
  }

  // "\greek" skips one blank and takes the first character of the next token.
  Parsed parseGreek() {
    lexer_.nextToken();
    if (startsWith(' ')) lexer_.nextToken();
    auto greek = std::make_unique<Tgreek>(std::string(lexer_.tokenStart().bytes));
    lexer_.nextToken();
    return {std::move(greek), 1};
  }

  // Past the depth limit "{" and "\(" are text; the first "}" or "\)" after one closes it as
  // text too, as it would have closed the level.
  void countTextOpener(const std::string& token) {
    if (token == "{" || token == "\\(")
      ++textOpeners_;
    else if ((token == "}" || token == "\\)") && textOpeners_ > 0)
      --textOpeners_;
  }

  // Takes the expected token; without it the rest of the markup is dropped.
  void takeOrSkipToEnd(bool found) {
    if (found) {
      lexer_.nextToken();
    } else {
      clean_ = false;
      lexer_.skipToEnd();
    }
  }

  // An atom of such a token stands for markup the grammar could not take as meant: an unknown
  // command, a closer or script mark with nothing to close or raise, the end read as an operand.
  static bool isRecovery(const std::string& token) {
    if (token.empty()) return false;
    const char c = token[0];
    return c == '\\' || c == '}' || c == '~' || c == '^' || c == '_';
  }

  // Rows separated by "\\" up to "}". The end of the markup reads as "\\" for ever, so the
  // list also ends where the markup ends: it holds the rows read up to there (at least one),
  // and a "\\" followed only by the end adds no row, as one before "}" does not.
  TFormellist parseRows(int& height) {
    takeOrSkipToEnd(startsWith('{'));
    TFormellist rows;
    std::size_t n = 1;
    do {
      rows.resize(n);
      // A stray "\)" stops a row without ending it: the row is read again from there, and
      // what was read for it before is dropped.
      Parsed row = parseExpression();
      height = std::max(height, row.height);
      rows[n - 1] = std::move(row.chain);
      if (token() == "\\\\") {
        if (lexer_.pastEnd()) break;
        lexer_.nextToken();
        ++n;
      }
    } while (!startsWith('}'));
    lexer_.nextToken();
    return rows;
  }

  FormulaLexer lexer_;
  int depth_ = 0;
  int textOpeners_ = 0;  // "{" and "\(" read as text whose closer has not come yet
  bool clean_ = true;
};

}  // namespace

std::unique_ptr<TFormelelement> parseFormula(const std::string& markup) {
  FormulaParser parser(markup);
  return parser.parseExpression().chain;
}

bool parsesCleanly(const std::string& markup) {
  FormulaParser parser(markup);
  parser.parseExpression();
  return parser.readCleanly();
}
