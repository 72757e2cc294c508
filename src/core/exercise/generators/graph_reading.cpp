// TEMPORARY: replaced by the real generator as it lands.
#include "exercise/problem.h"
std::unique_ptr<TProblem> TProblem::CreateGraphAB(Random&) { return nullptr; }
std::unique_ptr<TProblem> TProblem::CreateGraphBC(Random&) { return nullptr; }
std::unique_ptr<TProblem> TProblem::CreateGraphAD(Random&) { return nullptr; }
