#include "trial_conditions.h"

#include "kernel/fixed_point.h"

namespace valdrin {

namespace {

bool withinUnitInterval(double x) { return x > 0.0 && x <= 1.0; }

}  // namespace

Conditions trialConditions(const DesignState& s)
{
    return {
        {"φl", s.phil, 4, "0 < φl ≤ 1", withinUnitInterval(s.phil), kOwnCheck},
        {"φe", s.phie, 4, "0 < φe ≤ 1", withinUnitInterval(s.phie), kOwnCheck},
        {"Nu", s.Nu, 1, "0 < Nu ≤ N0 = " + formatFixed(s.N0, 1) + " kN", s.Nu > 0.0 && s.Nu <= s.N0, kOwnCheck},
    };
}

}  // namespace valdrin
