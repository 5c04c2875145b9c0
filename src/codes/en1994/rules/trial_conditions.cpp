#include "kernel/extended.h"
#include "kernel/fixed_point.h"
#include "references.h"
#include "trial.h"

namespace valdrin::en1994 {

// The conditions of use the rules attach to the formulas of a trial, each with the
// clause that states it.
Conditions conditionsOf(const Trial& trial)
{
    Conditions c;
    const Ext delta(trial.delta);
    c.push_back({"δ", trial.delta, 4, "0.2 ≤ δ ≤ 0.9", Ext(0.2L) <= delta && delta <= Ext(0.9L),
                 std::string(ref::kContributionLimits)});
    c.push_back({"λ̄", trial.lambdaBar, 4, "≤ 2.0", Ext(trial.lambdaBar) <= Ext(2), std::string(ref::kSlendernessLimit)});
    c.push_back({"d/t", trial.dOverT, 2, "≤ 90 × 235/fy = " + formatFixed(trial.localBucklingLimit, 2),
                 Ext(trial.dOverT) <= Ext(trial.localBucklingLimit), std::string(ref::kLocalBuckling)});
    c.push_back({"ρs", trial.rhoS * 100.0, 1, "≤ 6 %", trial.rhoS <= 0.06, std::string(ref::kBucklingCurve)});
    // The amplification k = β / (1 - NEd / Ncr,eff) of (6.43) exists only below Ncr,eff.
    c.push_back({"NEd/Ncr,eff", (Ext(trial.NEd) / Ext(trial.NcrEff)).value(), 4, "< 1", trial.belowCritical,
                 std::string(ref::kAmplification)});
    return c;
}

}  // namespace valdrin::en1994
