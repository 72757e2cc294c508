#pragma once

#include <string>
#include <vector>

#include "exercise/problem.h"
#include "helps/helps.h"

// What the helps drew, as text for screen readers: read after the picture's own description
// (exerciseText), so that a pupil who cannot see the marks, the tip or the worked solution
// hears the same.

// An answer box's name: its label without the blanks after it ("a= " -> "a=").
std::string spokenBoxName(const std::string& label);

// After a check: "a= richtig" / "falsch" / "nicht lesbar" per box with the marks on, then the
// tip with the tips on.
std::vector<std::string> verdictLines(const TProblem& problem, const HelpsAfterCheck& verdict,
                                      HelpSwitches switches);

// With the worked solution: the expected value of each box ("a= 2", or "a= richtig: 2" where the
// box's answer is not right), then every step, formulas in linear form.
std::vector<std::string> solutionLines(const TProblem& problem);

// base, then each line, one per line; an empty base is left out.
std::string withLines(const std::string& base, const std::vector<std::string>& lines);
