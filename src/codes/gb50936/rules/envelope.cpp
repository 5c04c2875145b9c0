#include "envelope.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "failure/failure.h"
#include "kernel/extended.h"
#include "trial.h"

namespace valdrin::gb50936 {

namespace {

// e0 / rc as a trial stores it.
double ratioOf(double e0, double rc)
{
    double ratio = 0;
    store(ratio, Ext(e0) / Ext(rc));
    return ratio;
}

// The largest e0 whose stored ratio is at most bound, and the next e0 above it.
void addBothSides(std::vector<double>& e0s, double rc, double bound)
{
    double below = 0;
    store(below, Ext(bound) * Ext(rc));
    while (ratioOf(below, rc) > bound)
        below = std::nextafter(below, 0.0);
    while (ratioOf(std::nextafter(below, std::numeric_limits<double>::infinity()), rc) <= bound)
        below = std::nextafter(below, std::numeric_limits<double>::infinity());
    e0s.push_back(below);
    e0s.push_back(std::nextafter(below, std::numeric_limits<double>::infinity()));
}

EnvelopePoint pointAt(const ColumnInput& input, MemberValues member, double t, double e0)
{
    member.e0 = e0;
    // No moment is the axially loaded column of 6.1.6. A design input without end
    // moments gives no ratio β, so a no-sway column keeps k = 1 along the envelope; a
    // sway column takes k from e0/rc.
    member.moments.axial = e0 == 0 || (input.M2 == 0 && !input.sway);
    const TrialRecord trial = evaluateTrial(input, member, t);
    EnvelopePoint p;
    p.e0 = e0;
    p.N = trial.Nu;
    store(p.M, (Ext(p.N) * Ext(e0)) * Ext(0.001L));
    p.phieFormula = trial.phie.formula;
    p.kCase = trial.k.kCase;
    p.capBinds = trial.capBinds;
    return p;
}

}  // namespace

NmEnvelope nmEnvelope(const ColumnInput& input, double t, double maxRatio, int steps)
{
    const MemberValues member = memberValues(input);
    const TrialRecord design = evaluateTrial(input, member, t);
    if (design.status != TrialStatus::Evaluated)
        throw Failure(FailureKind::InternalError, "N–M envelope at a thickness without a trial");

    std::vector<double> e0s;
    for (int i = 0; i <= steps; ++i) {
        double ratio = 0;
        store(ratio, (Ext(maxRatio) * Ext(i)) / Ext(steps));
        double e0 = 0;
        store(e0, Ext(ratio) * Ext(design.rc));
        e0s.push_back(e0);
    }
    addBothSides(e0s, design.rc, 1.55);  // 6.1.3
    if (input.sway)
        addBothSides(e0s, design.rc, 0.8);  // 6.1.6
    e0s.push_back(member.e0);
    std::sort(e0s.begin(), e0s.end());
    e0s.erase(std::unique(e0s.begin(), e0s.end()), e0s.end());

    NmEnvelope envelope;
    envelope.t = t;
    for (double e0 : e0s)
        envelope.points.push_back(pointAt(input, member, t, e0));
    envelope.onDesignRay = pointAt(input, member, t, member.e0);
    envelope.utilisation = design.utilisation;
    return envelope;
}

}  // namespace valdrin::gb50936
