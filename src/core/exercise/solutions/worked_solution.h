#pragma once

#include <string>
#include <vector>

#include "exercise/problem.h"
#include "numbers/real.h"

// A worked solution: how the expected answers follow from the exercise's own numbers, as a
// short list of German sentences and formula lines in the trainer's markup. Written from the
// exercise's facts, never from its texts.

struct SolutionStep {
  enum class Type { Sentence, Formula };
  Type type = Type::Sentence;
  std::string text;  // a sentence (formulas in it between "$"), or one line of formula markup
  // The answer (index into answerValues) this step ends in, or -1. Such a step's text ends in
  // the value, after "=" or "≈" (with at least four significant digits after "≈"), then the
  // unit of the answer if it has one.
  int answer = -1;
  Real value = 0;
};

// A point of a graph, in the function's own coordinates.
struct GraphPoint {
  double x = 0;
  double y = 0;
};

struct WorkedSolution {
  std::vector<SolutionStep> steps;
  // For the exercises with a plotted graph: the points read off it (or, for the intersection
  // of two graphs, the point found), to be marked on the graph.
  std::vector<GraphPoint> readOffPoints;
};

// The worked solution of an exercise made by one of the generators; empty for a record
// without facts. A step ending in an answer ends in its value and the unit of its box's label.
WorkedSolution workedSolution(const TProblem& problem);

// The unit an answer label names ("Zeit in Tagen:" -> "Tage", "Betrag in € " -> "€"), or "".
std::string unitOfLabel(const std::string& label);
