/*
 * Checks the two steps that lead from a problem to a line of JSON: sheetRecord copies a TProblem
 * into a SheetRecord, and sheetJsonLine turns a record into text. The lines are compared whole, so
 * key order, spacing and number formatting are fixed here as well as the values.
 */
#include "sheet_writer.h"

#include <gtest/gtest.h>

#include <memory>

#include "sheet_record.h"

namespace {

TEST(SheetWriter, WritesKeysInOrderWithQtEscaping) {
  SheetRecord record;
  record.kind = 4;
  record.generator = "CreateDecay";
  record.taskText = "Er sagt \"Halbwertszeit\" \\ 5 °C\nneu\t·\x01";
  record.formula1 = "y = a·b^x";
  record.questionText = "Wie groß? 3 €";
  record.answerLabels = {"a= ", "b= "};
  record.answerValues = {"1,5", "-2"};
  // Whole numbers are expected without a decimal point: a base of 3 gives 3, not 3.0.
  record.graphs = {{-0.5, 3, 0, 1, 0}, {2, 0.25, 1.5, 0, -2}};
  EXPECT_EQ(sheetJsonLine(record).toStdString(),
            R"({"kind":4,"generator":"CreateDecay",)"
            R"("taskText":"Er sagt \"Halbwertszeit\" \\ 5 °C\nneu\t·\u0001",)"
            R"("formula1":"y = a·b^x","formula2":"","questionText":"Wie groß? 3 €",)"
            R"("answerLabels":["a= ","b= "],"answerValues":["1,5","-2"],)"
            R"("graphs":[{"factor":-0.5,"base":3,"offset":0,"divisor":1,"shift":0},)"
            R"({"factor":2,"base":0.25,"offset":1.5,"divisor":0,"shift":-2}]})");
}

// Fields left unset still appear, as "" or [], so a reader can count on finding all nine keys.
TEST(SheetWriter, EmptyRecordKeepsEveryKey) {
  SheetRecord record;
  record.kind = 6;
  record.generator = "CreateEquationExact";
  EXPECT_EQ(sheetJsonLine(record).toStdString(),
            R"({"kind":6,"generator":"CreateEquationExact","taskText":"","formula1":"",)"
            R"("formula2":"","questionText":"","answerLabels":[],"answerValues":[],"graphs":[]})");
}

TEST(SheetRecordFromProblem, CopiesTextsAnswersAndSetGraphs) {
  TProblem problem;
  problem.taskText = "Aufgabe";
  problem.formula1 = "f1";
  problem.formula2 = "f2";
  problem.questionText = "Frage";
  problem.setAnswerLabels({"x = ", "y = "});
  problem.answerValues = {"0", "2,5"};
  // Only graph2 is set, so it has to land at index 0 of the record's graphs.
  problem.graph2 = std::make_unique<TExpoFunction>(1.5L, 2, -1, 0, 3);

  const SheetRecord record = sheetRecord(14, problem);
  EXPECT_EQ(record.kind, 14);
  EXPECT_EQ(record.generator, "CreateIntersection");
  EXPECT_EQ(record.taskText, "Aufgabe");
  EXPECT_EQ(record.formula1, "f1");
  EXPECT_EQ(record.formula2, "f2");
  EXPECT_EQ(record.questionText, "Frage");
  EXPECT_EQ(record.answerLabels, (std::vector<std::string>{"x = ", "y = "}));
  EXPECT_EQ(record.answerValues, (std::vector<std::string>{"0", "2,5"}));
  ASSERT_EQ(record.graphs.size(), 1u);  // only the graph that is set
  EXPECT_EQ(record.graphs[0].factor, 1.5);
  EXPECT_EQ(record.graphs[0].base, 2);
  EXPECT_EQ(record.graphs[0].offset, -1);
  EXPECT_EQ(record.graphs[0].divisor, 0);
  EXPECT_EQ(record.graphs[0].shift, 3);
}

}  // namespace
