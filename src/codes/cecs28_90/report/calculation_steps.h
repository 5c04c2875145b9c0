#pragma once
// The calculation written out step by step in the program's own order: each formula in
// symbols, then with the numbers put in, then the result with its unit.

#include <vector>

#include "codes/cecs28_90/rules/trial_figures.h"
#include "report/report.h"

namespace valdrin::report {

// The steps before the trials, from the record the search left: Le in mm, Le/d, φl, e0.
std::vector<CalculationStep> designSteps(const TrialFigures& record);

// One trial (a record holding that trial): fa and its group, rc, e0/rc and the φe formula
// it chooses, φe, Aa, Ac, θ, N0, Nu, and the check of Nu against N.
std::vector<CalculationStep> trialSteps(const TrialFigures& trial);

// The pass of an insufficient section that ended the search: rc <= 0.
CalculationStep radiusRunsOut(const TrialFigures& record);

}  // namespace valdrin::report
