#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/kinds.h"
#include "exercise/problem.h"
#include "numbers/random.h"
#include "session/next_exercise.h"

// One exercise as a sheet lists it: its kind, the generator that made it, the texts and
// expected answers of the record and the numbers of the functions it plots. Plain C++ so the
// drawing side stays free of the writer.

struct SheetGraph {
  double factor = 0;
  double base = 0;
  double offset = 0;
  double divisor = 0;
  double shift = 0;
};

struct SheetRecord {
  int kind = 0;
  std::string_view generator;
  std::string taskText;
  std::string formula1;
  std::string formula2;
  std::string questionText;
  std::vector<std::string> answerLabels;
  std::vector<std::string> answerValues;
  std::vector<SheetGraph> graphs;  // graph1 then graph2, those that are set
};

SheetRecord sheetRecord(int kind, const TProblem& problem);

// The next exercise as "Nächste Aufgabe" makes it (drawNextProblem). enabledKinds must hold at
// least one kind.
DrawnProblem nextProblem(Random& random, KindSet enabledKinds);
SheetRecord nextSheetRecord(Random& random, KindSet enabledKinds);
