#include "trial.h"

#include <charconv>
#include <cmath>

#include "kernel/extended.h"

namespace valdrin::gb50936 {

namespace {
constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kMilli = 1000.0L;  // m to mm, kN·m / kN to mm
}  // namespace

MemberValues memberValues(const ColumnInput& in)
{
    requireAccepted(in);
    MemberValues m;
    // 6.1.3: e0 = M2 / N, the larger end moment by magnitude (its sign is only its
    // direction on a circular section).
    store(m.e0, (Ext(kMilli) * Ext(std::fabs(in.M2))) / Ext(in.N));
    m.moments.axial = in.M2 == 0;
    m.moments.sway = in.sway;
    m.moments.freeEnd = in.sway && in.M1 != 0;
    if (!m.moments.axial)
        store(m.moments.beta, Ext(in.M1) / Ext(in.M2));  // 6.1.6: β = M1/M2
    // 6.1.2: φ0 is φl of the member as an axially loaded column, k = 1 in (6.1.5).
    store(m.Le0, (Ext(in.mu) * Ext(in.L)) * Ext(kMilli));
    store(m.Le0OverD, Ext(m.Le0) / Ext(in.D));
    m.phi0 = slendernessFactor(m.Le0OverD);
    return m;
}

TrialRecord evaluateTrial(const ColumnInput& in, double t) { return evaluateTrial(in, memberValues(in), t); }

TrialRecord evaluateTrial(const ColumnInput& in, const MemberValues& m, double t)
{
    requireAccepted(in);
    TrialRecord r;
    r.t = t;
    store(r.rc, (Ext(0.5L) * Ext(in.D)) - Ext(t));
    if (!(r.rc > 0)) {
        r.status = TrialStatus::NoCoreRadius;
        return r;
    }
    const auto group = steelGroupOf(in.steel, t);
    if (!group) {
        r.status = TrialStatus::NoSteelStrength;
        return r;
    }
    r.status = TrialStatus::Evaluated;
    r.steelGroup = *group;
    r.f = group->f;
    r.fc = concreteStrength(in.concrete);
    store(r.As, (Ext(kPi) * (Ext(in.D) - Ext(t))) * Ext(t));
    store(r.Ac, (Ext(kPi) * Ext(r.rc)) * Ext(r.rc));
    // 6.1.2: θ = As f / (Ac fc)
    store(r.theta, (Ext(r.As) * Ext(r.f)) / (Ext(r.Ac) * Ext(r.fc)));
    r.alpha = confinementCoefficient(in.concrete);
    r.shortColumn = shortColumnStrength(r.Ac, r.fc, r.alpha, r.theta);
    r.e0 = m.e0;
    store(r.eccentricityRatio, Ext(r.e0) / Ext(r.rc));
    r.k = lengthFactor(m.moments, r.eccentricityRatio);
    // 6.1.5: Le = μ k L
    store(r.Le, ((Ext(in.mu) * Ext(r.k.k)) * Ext(in.L)) * Ext(kMilli));
    store(r.LeOverD, Ext(r.Le) / Ext(in.D));
    r.phil = slendernessFactor(r.LeOverD);
    r.phi0 = m.phi0;
    r.philPositive = r.phil.phil > 0;
    r.inFormulaRange = r.philPositive && r.phi0.phil > 0;
    if (!r.inFormulaRange)
        return r;
    r.phie = eccentricityFactor(r.eccentricityRatio, r.phil.phil);
    store(r.phiProduct, Ext(r.phil.phil) * Ext(r.phie.phie));
    // 6.1.2: in every case φl φe ≤ φ0.
    r.capBinds = r.phiProduct > r.phi0.phil;
    const double factor = r.capBinds ? r.phi0.phil : r.phiProduct;
    // 6.1.2: Nu = φl φe N0
    store(r.Nu, Ext(factor) * Ext(r.shortColumn.N0));
    if (r.Nu > 0)
        store(r.utilisation, Ext(in.N) / Ext(r.Nu));
    return r;
}

std::string wallNumber(double t)
{
    // The shortest fixed-notation text that reads back as t: a whole wall's digits are
    // those of its integer, as the whole-mm reports have always written them.
    char text[400];  // the longest fixed text of a double is 310 digits and a sign
    const auto end = std::to_chars(text, text + sizeof text, t, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

int wallDecimals(double t)
{
    const std::string text = wallNumber(t);
    const std::size_t stop = text.find('.');
    return stop == std::string::npos ? 0 : static_cast<int>(text.size() - stop - 1);
}

}  // namespace valdrin::gb50936
