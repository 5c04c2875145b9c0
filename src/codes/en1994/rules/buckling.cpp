#include "buckling.h"

#include "kernel/extended.h"

namespace valdrin::en1994 {

std::optional<CurveChoice> curveFor(double rhoS)
{
    // EN 1994-1-1 Table 6.5; α from EN 1993-1-1 Table 6.1 (a: 0.21, b: 0.34).
    if (rhoS <= 0.03)
        return CurveChoice{BucklingCurve::A, 0.21, 300};
    if (rhoS <= 0.06)
        return CurveChoice{BucklingCurve::B, 0.34, 200};
    return std::nullopt;
}

std::string curveName(BucklingCurve curve) { return curve == BucklingCurve::A ? "a" : "b"; }

Reduction reductionFactor(double lambdaBar, double alpha)
{
    Reduction r;
    const Ext lam(lambdaBar);
    // EN 1993-1-1 6.3.1.2(1)
    store(r.Phi, Ext(0.5L) * ((Ext(1) + (Ext(alpha) * (lam - Ext(0.2L)))) + (lam * lam)));
    const Ext Phi(r.Phi);
    const Ext chi = Ext(1) / (Phi + sqrt((Phi * Phi) - (lam * lam)));  // eq. (6.49)
    store(r.chi, chi > Ext(1) ? Ext(1) : chi);                            // χ ≤ 1.0
    return r;
}

}  // namespace valdrin::en1994
