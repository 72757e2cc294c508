#pragma once

#include <memory>
#include <string>
#include <vector>

#include "formula/formula_element.h"

// The rows of a column or an integral while the parser collects them.
using TFormellist = std::vector<std::unique_ptr<TFormelelement>>;

// A text, centred on the reference line.
class Tatom : public TFormelelement {
 public:
  explicit Tatom(std::string text) : text(std::move(text)) {}
  std::string text;

 protected:
  void measureOwn(Canvas& canvas) override;
  void drawOwn(Canvas& canvas, int x, int y) override;
  void writeLinearOwn(std::string& out) const override;
};

// One letter drawn in the "symbol" font, whose Latin letters are Greek ("p" is pi).
class Tgreek : public TFormelelement {
 public:
  explicit Tgreek(std::string text) : text(std::move(text)) {}
  std::string text;

 protected:
  void measureOwn(Canvas& canvas) override;
  void drawOwn(Canvas& canvas, int x, int y) override;
  void writeLinearOwn(std::string& out) const override;
};

// A body with a line over or under it, or an arrow over it. decoration is "overarrow",
// "overline" or "underline".
class Taddon : public TFormelelement {
 public:
  Taddon(std::unique_ptr<TFormelelement> body, std::string decoration)
      : body(std::move(body)), decoration(std::move(decoration)) {}
  std::unique_ptr<TFormelelement> body;
  std::string decoration;

 protected:
  void measureOwn(Canvas& canvas) override;
  void drawOwn(Canvas& canvas, int x, int y) override;
  void writeLinearOwn(std::string& out) const override;
};

// Numerator over denominator, with a bar one pixel below the reference line.
class TFraction : public TFormelelement {
 public:
  TFraction(std::unique_ptr<TFormelelement> numer, std::unique_ptr<TFormelelement> denom)
      : numer(std::move(numer)), denom(std::move(denom)) {}
  std::unique_ptr<TFormelelement> numer;
  std::unique_ptr<TFormelelement> denom;
  int numerX = 0;
  int numerY = 0;
  int denomX = 0;
  int denomY = 0;

 protected:
  void measureOwn(Canvas& canvas) override;
  void drawOwn(Canvas& canvas, int x, int y) override;
  void writeLinearOwn(std::string& out) const override;
};

// An integral sign: row 0 the integrand, row 1 the lower limit, row 2 the upper limit.
class TOperatorExpression : public TFormelelement {
 public:
  explicit TOperatorExpression(TFormellist rows);
  TFormellist rows;
  std::vector<Point> rowOffsets;
  int rowCount = 0;

 protected:
  void measureOwn(Canvas& canvas) override;
  void drawOwn(Canvas& canvas, int x, int y) override;
  void writeLinearOwn(std::string& out) const override;
};

// Rows stacked top to bottom, each centred, the whole centred on the reference line.
class Tcolumn : public TFormelelement {
 public:
  explicit Tcolumn(TFormellist rows);
  TFormellist rows;
  std::vector<Point> rowOffsets;
  int rowCount = 0;

 protected:
  void measureOwn(Canvas& canvas) override;
  void drawOwn(Canvas& canvas, int x, int y) override;
  void writeLinearOwn(std::string& out) const override;
};

// A base with superscripts and subscripts at script size; either script chain may be absent.
class TIndexedPower : public TFormelelement {
 public:
  explicit TIndexedPower(std::unique_ptr<TFormelelement> baseItem)
      : baseItem(std::move(baseItem)) {}
  std::unique_ptr<TFormelelement> baseItem;
  std::unique_ptr<TFormelelement> superscripts;
  std::unique_ptr<TFormelelement> subscripts;
  int supX = 0;
  int supY = 0;
  int subX = 0;
  int subY = 0;

 protected:
  void measureOwn(Canvas& canvas) override;
  void drawOwn(Canvas& canvas, int x, int y) override;
  void writeLinearOwn(std::string& out) const override;
};

class Tsquareroot : public TFormelelement {
 public:
  explicit Tsquareroot(std::unique_ptr<TFormelelement> radicand) : radicand(std::move(radicand)) {}
  std::unique_ptr<TFormelelement> radicand;

 protected:
  void measureOwn(Canvas& canvas) override;
  void drawOwn(Canvas& canvas, int x, int y) override;
  void writeLinearOwn(std::string& out) const override;
};

// Round brackets drawn as arcs to the height of the body.
class Tparanthesis : public TFormelelement {
 public:
  explicit Tparanthesis(std::unique_ptr<TFormelelement> body) : body(std::move(body)) {}
  std::unique_ptr<TFormelelement> body;

 protected:
  void measureOwn(Canvas& canvas) override;
  void drawOwn(Canvas& canvas, int x, int y) override;
  void writeLinearOwn(std::string& out) const override;
};
