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
  std::string text;  // a sentence, or one line of formula markup
  // The answer (index into answerValues) this step ends in, or -1. Such a step's text ends in
  // roundedText(value), after "=" or "≈".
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
// without facts.
WorkedSolution workedSolution(const TProblem& problem);
