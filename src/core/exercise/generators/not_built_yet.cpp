// TEMPORARY while the generators are being written; each is removed from here as it lands.
#include "exercise/problem.h"

// These placeholders draw nothing and return a null pointer, so a caller has to test the result
// before using it, and the state of the random generator stays as it was. A program may define
// each member function only once, which is why a placeholder has to go when the full generator of
// the same name is linked in.
std::unique_ptr<TProblem> TProblem::CreateGraphAB(Random&) { return nullptr; }
std::unique_ptr<TProblem> TProblem::CreateGraphBC(Random&) { return nullptr; }
std::unique_ptr<TProblem> TProblem::CreateGraphAD(Random&) { return nullptr; }
std::unique_ptr<TProblem> TProblem::CreateDecay(Random&) { return nullptr; }
std::unique_ptr<TProblem> TProblem::CreatePoints(Random&) { return nullptr; }
std::unique_ptr<TProblem> TProblem::CreateEquationExact(Random&) { return nullptr; }
std::unique_ptr<TProblem> TProblem::CreateEquationCalc(Random&) { return nullptr; }
std::unique_ptr<TProblem> TProblem::CreateLogarithm(Random&) { return nullptr; }
std::unique_ptr<TProblem> TProblem::CreatePendulum(Random&) { return nullptr; }
std::unique_ptr<TProblem> TProblem::CreateInterest(Random&) { return nullptr; }
std::unique_ptr<TProblem> TProblem::CreatePressure(Random&) { return nullptr; }
std::unique_ptr<TProblem> TProblem::CreateFibre(Random&) { return nullptr; }
std::unique_ptr<TProblem> TProblem::CreateCooling(Random&) { return nullptr; }
std::unique_ptr<TProblem> TProblem::CreateIntersection(Random&) { return nullptr; }
