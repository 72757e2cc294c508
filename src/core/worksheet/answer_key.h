#pragma once

#include <string>
#include <vector>

#include "exercise/problem.h"

// The key's lines for one exercise: each answer label with its expected value rounded as
// people write it ("x = 934,4").
std::vector<std::string> answerKeyLines(const TProblem& problem);
