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

// "t ≤ 16 mm", "t = 17–40 mm": the steel thickness group in whole millimetres.
std::string groupText(const gb50936::SteelThicknessGroup& group);

}  // namespace valdrin::report
