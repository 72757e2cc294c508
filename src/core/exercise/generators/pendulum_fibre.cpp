// TEMPORARY: replaced by the real generator as it lands.
#include "exercise/problem.h"
std::unique_ptr<TProblem> TProblem::CreatePendulum(Random&) { return nullptr; }
std::unique_ptr<TProblem> TProblem::CreateFibre(Random&) { return nullptr; }
