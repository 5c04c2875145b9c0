#pragma once
// The GB 50936-2014 calculation written out step by step in the rules' own order, each
// step with its clause: the figures of the member, then those of one trial.

#include <vector>

#include "codes/gb50936/rules/trial.h"
#include "report/report.h"

namespace valdrin::report {

// e0, β (with end moments), μL, μL/D and φ0: the figures that do not depend on t.
std::vector<CalculationStep> memberSteps(const gb50936::ColumnInput& input, const gb50936::MemberValues& member);

// One evaluated trial: f and fc, rc, As, Ac, θ, [θ], N0, e0/rc, k, Le, Le/D, φl, φe,
// the φ0 cap, Nu, and the check of Nu against N.
std::vector<CalculationStep> trialSteps(const gb50936::ColumnInput& input, const gb50936::MemberValues& member,
                                        const gb50936::TrialRecord& trial);

// "t ≤ 16 mm", "t = 17–40 mm": the steel thickness group in whole millimetres, as the
// search's walls read it; with wholeWalls false, by its bounds ("16 < t ≤ 40 mm"), as a
// wall that is not whole (16.5 mm) reads it.
std::string groupText(const gb50936::SteelThicknessGroup& group, bool wholeWalls = true);

// "44 mm", "6.3 mm": a wall as the report writes it.
inline std::string wallMm(double t) { return gb50936::wallNumber(t) + " mm"; }

}  // namespace valdrin::report
