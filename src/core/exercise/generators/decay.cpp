// TEMPORARY: replaced by the real generator as it lands.
#include "exercise/problem.h"
std::unique_ptr<TProblem> TProblem::CreateDecay(Random&) { return nullptr; }
