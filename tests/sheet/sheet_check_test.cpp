/*
 * Passes JSON lines to sheetLineProblem, which returns nothing for a sound line and a description
 * for a broken one. The bad lines start from the same good object and are spoiled in one respect,
 * so a failure points at a single rule. The number of graphs allowed per kind is also tested
 * directly through graphCountFits.
 */
#include "sheet_check.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

namespace {

QJsonObject graph() {
  return {{"factor", 2}, {"base", 0.5}, {"offset", 0}, {"divisor", 1}, {"shift", 0}};
}

// The parts depend on each other: kind 1 goes with this generator and one graph, and there are as
// many values as labels. Values are strings with a decimal comma.
QJsonObject goodLine() {
  return {{"kind", 1},
          {"generator", "CreateGraphAB"},
          {"taskText", "t"},
          {"formula1", "y = a·b^x"},
          {"formula2", ""},
          {"questionText", "q"},
          {"answerLabels", QJsonArray{"a= ", "b= "}},
          {"answerValues", QJsonArray{"2", "0,5"}},
          {"graphs", QJsonArray{graph()}}};
}

// Compact output has no line breaks, so the object stays a single line.
QByteArray text(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

TEST(SheetCheck, AcceptsAGoodLine) {
  EXPECT_EQ(sheetLineProblem(text(goodLine())), std::nullopt);
  QJsonObject twoGraphs = goodLine();
  // Kind, generator and graph count have to change together; kind 14 with the single graph is
  // rejected below.
  twoGraphs["kind"] = 14;
  twoGraphs["generator"] = "CreateIntersection";
  twoGraphs["answerValues"] = QJsonArray{"-1,5E-7", "1E20"};
  twoGraphs["graphs"] = QJsonArray{graph(), graph()};
  EXPECT_EQ(sheetLineProblem(text(twoGraphs)), std::nullopt);
  QJsonObject zero = goodLine();
  // A tiny value next to a zero can be genuine: -1,5E-9 passes, while the -7,03339209207812E-19
  // below is refused as a leftover.
  zero["answerValues"] = QJsonArray{"0", "-1,5E-9"};
  EXPECT_EQ(sheetLineProblem(text(zero)), std::nullopt);
}

// The function edits the object in place, and the name appears in the failure message.
struct BadCase {
  const char* name;
  std::function<void(QJsonObject&)> spoil;
};

TEST(SheetCheck, NamesTheBrokenInvariant) {
  const BadCase cases[] = {
      {"missing key", [](QJsonObject& o) { o.remove("formula2"); }},
      {"extra key", [](QJsonObject& o) { o["seed"] = 1; }},
      {"kind 0", [](QJsonObject& o) { o["kind"] = 0; }},
      {"kind 15", [](QJsonObject& o) { o["kind"] = 15; }},
      {"kind not whole", [](QJsonObject& o) { o["kind"] = 1.5; }},
      {"kind as text", [](QJsonObject& o) { o["kind"] = "1"; }},
      {"generator of another kind", [](QJsonObject& o) { o["generator"] = "CreateGraphBC"; }},
      {"text not a string", [](QJsonObject& o) { o["questionText"] = 3; }},
      {"no answers", [](QJsonObject& o) { o["answerLabels"] = o["answerValues"] = QJsonArray{}; }},
      {"fewer values", [](QJsonObject& o) { o["answerValues"] = QJsonArray{"2"}; }},
      {"value not a string",
       [](QJsonObject& o) {
         // Still two entries, so only the type of the first one is wrong.
         o["answerValues"] = QJsonArray{2, "1"};
       }},
      {"decimal point",
       [](QJsonObject& o) {
         o["answerValues"] = QJsonArray{"0.5", "1"};
       }},
      {"empty value",
       [](QJsonObject& o) {
         o["answerValues"] = QJsonArray{"", "1"};
       }},
      {"leftover next to zero",
       [](QJsonObject& o) {
         o["answerValues"] = QJsonArray{"-7,03339209207812E-19", "1"};
       }},
      {"overflowing value",
       [](QJsonObject& o) {
         // Well formed, but beyond the largest double, about 1.8E308.
         o["answerValues"] = QJsonArray{"1E99999", "1"};
       }},
      {"graph kind without graph", [](QJsonObject& o) { o["graphs"] = QJsonArray{}; }},
      {"graph on a word problem",
       [](QJsonObject& o) {
         // The generator changes along with the kind, which leaves the graph as the only fault.
         o["kind"] = 4;
         o["generator"] = "CreateDecay";
       }},
      {"intersection with one graph",
       [](QJsonObject& o) {
         o["kind"] = 14;
         o["generator"] = "CreateIntersection";
       }},
      {"graph without shift",
       [](QJsonObject& o) {
         QJsonObject g = graph();
         // Removed from a copy, which then replaces the whole array.
         g.remove("shift");
         o["graphs"] = QJsonArray{g};
       }},
      {"graph number as text",
       [](QJsonObject& o) {
         QJsonObject g = graph();
         g["base"] = "0,5";
         o["graphs"] = QJsonArray{g};
       }},
  };
  for (const BadCase& c : cases) {
    // A fresh object per case, so no damage carries over to the next.
    QJsonObject object = goodLine();
    c.spoil(object);
    const auto problem = sheetLineProblem(text(object));
    ASSERT_TRUE(problem.has_value()) << c.name;
    EXPECT_FALSE(problem->isEmpty()) << c.name;
  }
  // Input that is no JSON object at all: empty, an array, cut short, or plain words.
  for (const char* line : {"", "[1]", "{\"kind\":1", "not json"})
    EXPECT_TRUE(sheetLineProblem(line).has_value()) << line;
}

// Kinds 1 to 3 need exactly one graph and the others may have none. Kind 14 accepts zero or two
// but not one.
TEST(SheetCheck, GraphCountsPerKind) {
  for (int kind = 1; kind <= 14; ++kind) {
    const bool graphReading = kind <= 3;
    EXPECT_EQ(graphCountFits(kind, 0), !graphReading) << kind;
    EXPECT_EQ(graphCountFits(kind, 1), graphReading) << kind;
    EXPECT_EQ(graphCountFits(kind, 2), kind == 14) << kind;
  }
}

}  // namespace
