#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercise/answer_check.h"
#include "exercise/problem.h"
#include "graph/expo_function.h"
#include "platform/canvas.h"

// The helps of the "Hilfen" menu, as the window uses them:
//  - after "Überprüfen" (the light and score as always): showHelpsAfterCheck;
//  - on "Lösung zeigen": eraseHelps (help_drawing.h) on the exercise image, and with
//    "Lösungsweg zeigen" on showSolutionWithHelps;
//  - on the next exercise: nothing, both images are wiped anyway.
// Every help that is off leaves both images untouched.

struct HelpSwitches {
  bool marks = false;           // "Teilergebnisse markieren"
  bool tips = false;            // "Tipps bei typischen Fehlern"
  bool ownCurve = false;        // "Eigene Lösung im Graphen zeigen"
  bool workedSolution = false;  // "Lösungsweg zeigen"
};

struct HelpImages {
  Canvas& exercise;  // Image1
  int exerciseWidth;
  int exerciseHeight;
  int textLeft;  // the margins display() was given
  int textRight;
  Canvas& graph;  // Image2
  int graphWidth;
  int graphHeight;
};

// What the helps make of one check.
struct HelpsAfterCheck {
  std::vector<AnswerResult> marks;     // one per box
  std::optional<std::string> tip;      // only when some answer is not accepted
  bool tipDrawn = false;               // false when the tip found no room on the image
  bool showsGraph = false;             // kinds 1-3 and 5 redraw the graph image
  std::optional<TExpoFunction> curve;  // the pupil's, when every parameter reads
};

// The texts in the answer boxes, in order (empty for a box that does not exist).
std::vector<std::string> typedAnswers(const TProblem& problem);

// The helps' verdict on the typed answers; draws nothing.
HelpsAfterCheck helpsAfterCheck(const TProblem& problem, const std::vector<std::string>& typed);

// Wipes the previous check's marks and tip, then draws what the switched-on helps show for
// the answers now in the boxes. Returns the verdict (e.g. for an accessible description).
HelpsAfterCheck showHelpsAfterCheck(const TProblem& problem, HelpSwitches switches,
                                    const HelpImages& images);

// "Lösung zeigen" with the worked solution on, after eraseHelps: the worked solution
// (showWorkedSolution) and, with the marks on, the marks of the answers left in the boxes.
// Neither image's pen, brush or font is changed for what is drawn later. Returns how many
// steps were drawn.
int showSolutionWithHelps(TProblem& problem, HelpSwitches switches, const HelpImages& images);
