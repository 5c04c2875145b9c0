#include "trial.h"

#include <cmath>
#include <limits>


namespace valdrin::en1994 {

namespace {

constexpr long double kKilo = 1000.0L;   // N per kN; mm per m
constexpr long double kMega = 1.0e6L;    // N·mm per kN·m
constexpr double kInfinity = std::numeric_limits<double>::infinity();

Ext larger(Ext a, Ext b) { return a < b ? b : a; }
Ext smaller(Ext a, Ext b) { return b < a ? b : a; }

// Materials, section ratios, the unconfined resistances, stiffness and slenderness.
void evaluateStiffness(Trial& x, const Inputs& in)
{
    const Section& s = x.section;
    store(x.fyd, Ext(x.fy) / Ext(kGammaM0));                                  // fyd = fy / γM0
    store(x.fcd, (Ext(kConcreteFactor) * Ext(x.fck)) / Ext(kGammaC));          // fcd = 1.0 fck / γc
    store(x.dOverT, Ext(s.d) / Ext(s.t));
    store(x.localBucklingLimit, Ext(90) * (Ext(235) / Ext(x.fy)));            // EN 1994-1-1 Table 6.3
    // EN 1994-1-1 (6.30) with characteristic strengths, 6.7.3.3(2)
    store(x.NplRk, ((Ext(s.Aa) * Ext(x.fy)) + (Ext(s.Ac) * Ext(x.fck))) / Ext(kKilo));
    // EN 1994-1-1 (6.30), coefficient 1.0 for filled sections, 6.7.3.2(1)
    store(x.NplRd0, ((Ext(s.Aa) * Ext(x.fyd)) + ((Ext(kConcreteFactor) * Ext(s.Ac)) * Ext(x.fcd))) / Ext(kKilo));
    // δ = Aa fyd / Npl,Rd with Npl,Rd of 6.7.3.2(1), EN 1994-1-1 6.7.3.3(1)
    store(x.delta, (Ext(s.Aa) * Ext(x.fyd)) / (Ext(kKilo) * Ext(x.NplRd0)));
    // Ec,eff = Ecm / (1 + (NG,Ed / NEd) φt), EN 1994-1-1 (6.41)
    store(x.EcEff, Ext(x.Ecm) / (Ext(1) + ((Ext(x.NGEd) / Ext(x.NEd)) * Ext(x.phiT))));
    // (EI)eff = Ea Ia + Ke Ec,eff Ic, Ke = 0.6, EN 1994-1-1 (6.40)
    store(x.EIeff, (Ext(x.Ea) * Ext(s.Ia)) + ((Ext(0.6L) * Ext(x.EcEff)) * Ext(s.Ic)));
    store(x.L, Ext(kKilo) * Ext(in.L));
    // Ncr = π² (EI)eff / L²
    store(x.Ncr, (((Ext(kPi) * Ext(kPi)) * Ext(x.EIeff)) / (Ext(x.L) * Ext(x.L))) / Ext(kKilo));
    // λ̄ = √(Npl,Rk / Ncr), EN 1994-1-1 (6.39)
    store(x.lambdaBar, sqrt(Ext(x.NplRk) / Ext(x.Ncr)));
}

// The confinement factors and the cross-section's axial resistance Npl,Rd.
void evaluateConfinement(Trial& x)
{
    const Section& s = x.section;
    const Ext lam(x.lambdaBar);
    store(x.e, (Ext(kKilo) * Ext(x.MEdAbs)) / Ext(x.NEd));          // e = MEd / NEd
    store(x.eOverD, Ext(x.e) / Ext(s.d));
    // ηa0 = 0.25 (3 + 2 λ̄) ≤ 1.0, EN 1994-1-1 (6.34)
    store(x.etaA0, smaller(Ext(0.25L) * (Ext(3) + (Ext(2) * lam)), Ext(1)));
    // ηc0 = 4.9 - 18.5 λ̄ + 17 λ̄² ≥ 0, EN 1994-1-1 (6.35)
    store(x.etaC0, larger((Ext(4.9L) - (Ext(18.5L) * lam)) + ((Ext(17) * lam) * lam), Ext(0)));

    if (!(lam <= Ext(0.5L)))
        x.confinement = Confinement::SlendernessAbove;
    else if (!(Ext(x.eOverD) < Ext(0.1L)))
        x.confinement = Confinement::EccentricityAtOrAbove;
    else
        x.confinement = Confinement::Applies;

    if (x.confinement != Confinement::Applies) {
        x.etaA = 1.0;
        x.etaC = 0.0;
        x.NplRd = x.NplRd0;
        return;
    }
    const Ext tenEOverD = Ext(10) * Ext(x.eOverD);
    // ηa = ηa0 + (1 - ηa0) 10 e/d, EN 1994-1-1 (6.36)
    store(x.etaA, Ext(x.etaA0) + ((Ext(1) - Ext(x.etaA0)) * tenEOverD));
    // ηc = ηc0 (1 - 10 e/d), EN 1994-1-1 (6.37)
    store(x.etaC, Ext(x.etaC0) * (Ext(1) - tenEOverD));
    // Npl,Rd = ηa Aa fyd + Ac fcd (1 + ηc (t/d) (fy/fck)), EN 1994-1-1 (6.33)
    store(x.NplRd, (((Ext(x.etaA) * Ext(s.Aa)) * Ext(x.fyd)) +
                    ((Ext(s.Ac) * Ext(x.fcd)) *
                     (Ext(1) + ((Ext(x.etaC) * (Ext(s.t) / Ext(s.d))) * (Ext(x.fy) / Ext(x.fck)))))) /
                       Ext(kKilo));
}

// The member in axial compression, EN 1994-1-1 6.7.3.5.
void evaluateCompression(Trial& x)
{
    x.rhoS = 0.0;  // ρs = As / Ac with As = 0
    x.curve = *curveFor(x.rhoS);  // EN 1994-1-1 Table 6.5: curve a
    const Reduction red = reductionFactor(x.lambdaBar, x.curve.alpha);
    x.Phi = red.Phi;
    x.chi = red.chi;
    // χ Npl,Rd with Npl,Rd of 6.7.3.2(1), fyd with γM1 = 1.0, EN 1994-1-1 6.7.3.5(2)
    store(x.chiNplRd, Ext(x.chi) * Ext(x.NplRd0));
    store(x.compressionUtilisation, Ext(x.NEd) / Ext(x.chiNplRd));           // (6.44)
    x.compressionHolds = Ext(x.NEd) <= Ext(x.chiNplRd);
}

// Member imperfection and second-order amplification, EN 1994-1-1 6.7.3.4.
void evaluateSecondOrder(Trial& x, const Inputs& in)
{
    const Section& s = x.section;
    // e0 = L / 300 (curve a), EN 1994-1-1 Table 6.5
    store(x.e0, Ext(x.L) / Ext(x.curve.imperfectionDivisor));
    // (EI)eff,II = K0 (Ea Ia + Ke,II Ec,eff Ic), K0 = 0.9, Ke,II = 0.5, EN 1994-1-1 (6.42)
    store(x.EIeffII, Ext(0.9L) * ((Ext(x.Ea) * Ext(s.Ia)) + ((Ext(0.5L) * Ext(x.EcEff)) * Ext(s.Ic))));
    store(x.NcrEff, (((Ext(kPi) * Ext(kPi)) * Ext(x.EIeffII)) / (Ext(x.L) * Ext(x.L))) / Ext(kKilo));
    if (in.MEd == 0.0)
        x.r = 1.0;  // no end moments: r has no meaning and multiplies nothing
    else
        store(x.r, Ext(in.M1) / Ext(in.MEd));
    // β = 0.66 + 0.44 r ≥ 0.44 for end moments, 1.0 for the imperfection, EN 1994-1-1 Table 6.4
    store(x.betaEnd, larger(Ext(0.66L) + (Ext(0.44L) * Ext(x.r)), Ext(0.44L)));
    x.betaImperfection = 1.0;

    const Ext absMEd(x.MEdAbs);
    const Ext imperfectionMoment = (Ext(x.NEd) * Ext(x.e0)) / Ext(kKilo);   // kN·m
    store(x.MEdFirst, absMEd + imperfectionMoment);
    x.belowCritical = Ext(x.NEd) < Ext(x.NcrEff);
    if (!x.belowCritical) {
        x.kEnd = x.kImperfection = x.MEdSecond = kInfinity;
        return;
    }
    const Ext amplifier = Ext(1) - (Ext(x.NEd) / Ext(x.NcrEff));
    // k = β / (1 - NEd / Ncr,eff) ≥ 1.0, EN 1994-1-1 (6.43)
    store(x.kEnd, larger(Ext(x.betaEnd) / amplifier, Ext(1)));
    store(x.kImperfection, larger(Ext(x.betaImperfection) / amplifier, Ext(1)));
    store(x.MEdSecond, (Ext(x.kEnd) * absMEd) + (Ext(x.kImperfection) * imperfectionMoment));
}

// Combined compression and uniaxial bending, EN 1994-1-1 6.7.3.6.
void evaluateCombined(Trial& x, const Inputs& in)
{
    x.polygon = interactionPolygon(x.section, x.fyd, x.fcd, x.NplRd);
    x.muD = momentRatio(x.polygon, x.NEd);
    x.muDUsed = x.muD > 1.0 ? 1.0 : x.muD;  // μd above 1.0 not used, 6.7.3.6(2)
    x.alphaM = alphaM(in.steel);
    store(x.MplNRd, Ext(x.muDUsed) * Ext(x.polygon.MplRd));
    store(x.MRd, Ext(x.alphaM) * Ext(x.MplNRd));
    if (!x.belowCritical || !(Ext(x.MRd) > Ext(0))) {
        x.combinedUtilisation = kInfinity;
        x.combinedHolds = false;
        return;
    }
    store(x.combinedUtilisation, Ext(x.MEdSecond) / Ext(x.MRd));
    x.combinedHolds = Ext(x.MEdSecond) <= Ext(x.MRd);                           // (6.46)
}

}  // namespace

Trial evaluateSection(const Inputs& in, const Section& section, double fy)
{
    requireAccepted(in);
    Trial x;
    x.NEd = in.NEd;
    x.MEdAbs = std::fabs(in.MEd);
    x.fy = fy;
    x.fck = characteristicStrength(in.concrete);
    x.Ecm = concreteModulus(in);
    x.Ea = kEa;
    x.NGEd = permanentForce(in);
    x.phiT = *in.phiT;
    x.section = section;

    evaluateStiffness(x, in);
    evaluateConfinement(x);
    evaluateCompression(x);
    evaluateSecondOrder(x, in);
    evaluateCombined(x, in);

    x.conditions = conditionsOf(x);
    if (x.combinedUtilisation > x.compressionUtilisation) {
        x.governing = Check::Combined;
        x.utilisation = x.combinedUtilisation;
    } else {
        x.governing = Check::Compression;
        x.utilisation = x.compressionUtilisation;
    }
    x.passes = x.compressionHolds && x.combinedHolds && allHold(x.conditions);
    return x;
}

std::optional<Trial> evaluateTrial(const Inputs& in, int t)
{
    requireAccepted(in);
    if (t < 1 || !((Ext(0.5L) * Ext(in.d)) - Ext(t) > Ext(0)))
        return std::nullopt;
    const std::optional<double> fy = yieldStrength(in.steel, t);
    if (!fy)
        return std::nullopt;
    return evaluateSection(in, circularSection(in.d, t), *fy);
}

}  // namespace valdrin::en1994
