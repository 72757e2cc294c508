#pragma once

#include "exercise/facts.h"
#include "exercise/solutions/worked_solution.h"
#include "numbers/real.h"

// One writer per exercise family; workedSolution picks the one that fits the facts.
WorkedSolution solveGraphAB(const GraphABFacts& facts);
WorkedSolution solveGraphBC(const GraphBCFacts& facts);
WorkedSolution solveGraphAD(const GraphADFacts& facts);
WorkedSolution solveTwoPoints(const TwoPointsFacts& facts);
WorkedSolution solveEquationExact(const EquationExactFacts& facts);
WorkedSolution solveEquationCalc(const EquationCalcFacts& facts);
WorkedSolution solveLogarithm(const LogarithmFacts& facts);
WorkedSolution solveDecay(const DecayFacts& facts, int kind);
WorkedSolution solveInterest(const InterestFacts& facts);
WorkedSolution solvePressure(const PressureFacts& facts);
WorkedSolution solveCooling(const CoolingFacts& facts);
WorkedSolution solveIntersection(const IntersectionFacts& facts);

// The y range a graph image of the usual size shows, with a margin: a point to be read off
// lies within it.
bool readableOnGraph(Real y);
