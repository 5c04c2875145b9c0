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
void evaluateStiffness(Trial& trial, const Inputs& in)
{
    const Section& s = trial.section;
    store(trial.fyd, Ext(trial.fy) / Ext(kGammaM0));                                  // fyd = fy / γM0
    store(trial.fcd, (Ext(kConcreteFactor) * Ext(trial.fck)) / Ext(kGammaC));          // fcd = 1.0 fck / γc
    store(trial.dOverT, Ext(s.d) / Ext(s.t));
    store(trial.localBucklingLimit, Ext(90) * (Ext(235) / Ext(trial.fy)));            // d/t limit of the steel tube
    // Npl,Rk: Npl,Rd of EN 1994-1-1 6.7.3.2(1) with characteristic strengths
    store(trial.NplRk, ((Ext(s.Aa) * Ext(trial.fy)) + (Ext(s.Ac) * Ext(trial.fck))) / Ext(kKilo));
    // EN 1994-1-1 6.7.3.2(1), coefficient 1.0 for filled sections
    store(trial.NplRd0, ((Ext(s.Aa) * Ext(trial.fyd)) + ((Ext(kConcreteFactor) * Ext(s.Ac)) * Ext(trial.fcd))) / Ext(kKilo));
    // δ = Aa fyd / Npl,Rd with Npl,Rd of EN 1994-1-1 6.7.3.2(1)
    store(trial.delta, (Ext(s.Aa) * Ext(trial.fyd)) / (Ext(kKilo) * Ext(trial.NplRd0)));
    // Ec,eff = Ecm / (1 + (NG,Ed / NEd) φt), EN 1994-1-1 (6.41)
    store(trial.EcEff, Ext(trial.Ecm) / (Ext(1) + ((Ext(trial.NGEd) / Ext(trial.NEd)) * Ext(trial.phiT))));
    // (EI)eff = Ea Ia + Ke Ec,eff Ic, Ke = 0.6, EN 1994-1-1 (6.40)
    store(trial.EIeff, (Ext(trial.Ea) * Ext(s.Ia)) + ((Ext(0.6L) * Ext(trial.EcEff)) * Ext(s.Ic)));
    store(trial.L, Ext(kKilo) * Ext(in.L));
    // Ncr = π² (EI)eff / L²
    store(trial.Ncr, (((Ext(kPi) * Ext(kPi)) * Ext(trial.EIeff)) / (Ext(trial.L) * Ext(trial.L))) / Ext(kKilo));
    // λ̄ = √(Npl,Rk / Ncr)
    store(trial.lambdaBar, sqrt(Ext(trial.NplRk) / Ext(trial.Ncr)));
}

// The confinement factors and the cross-section's axial resistance Npl,Rd.
void evaluateConfinement(Trial& trial)
{
    const Section& s = trial.section;
    const Ext lam(trial.lambdaBar);
    store(trial.e, (Ext(kKilo) * Ext(trial.MEdAbs)) / Ext(trial.NEd));          // e = MEd / NEd
    store(trial.eOverD, Ext(trial.e) / Ext(s.d));
    // ηa0 = 0.25 (3 + 2 λ̄) ≤ 1.0
    store(trial.etaA0, smaller(Ext(0.25L) * (Ext(3) + (Ext(2) * lam)), Ext(1)));
    // ηc0 = 4.9 - 18.5 λ̄ + 17 λ̄² ≥ 0
    store(trial.etaC0, larger((Ext(4.9L) - (Ext(18.5L) * lam)) + ((Ext(17) * lam) * lam), Ext(0)));

    if (!(lam <= Ext(0.5L)))
        trial.confinement = Confinement::SlendernessAbove;
    else if (!(Ext(trial.eOverD) < Ext(0.1L)))
        trial.confinement = Confinement::EccentricityAtOrAbove;
    else
        trial.confinement = Confinement::Applies;

    if (trial.confinement != Confinement::Applies) {
        trial.etaA = 1.0;
        trial.etaC = 0.0;
        trial.NplRd = trial.NplRd0;
        return;
    }
    const Ext tenEOverD = Ext(10) * Ext(trial.eOverD);
    // ηa = ηa0 + (1 - ηa0) 10 e/d
    store(trial.etaA, Ext(trial.etaA0) + ((Ext(1) - Ext(trial.etaA0)) * tenEOverD));
    // ηc = ηc0 (1 - 10 e/d)
    store(trial.etaC, Ext(trial.etaC0) * (Ext(1) - tenEOverD));
    // Npl,Rd = ηa Aa fyd + Ac fcd (1 + ηc (t/d) (fy/fck)), with the confinement
    store(trial.NplRd, (((Ext(trial.etaA) * Ext(s.Aa)) * Ext(trial.fyd)) +
                    ((Ext(s.Ac) * Ext(trial.fcd)) *
                     (Ext(1) + ((Ext(trial.etaC) * (Ext(s.t) / Ext(s.d))) * (Ext(trial.fy) / Ext(trial.fck)))))) /
                       Ext(kKilo));
}

// The member in axial compression, EN 1994-1-1 6.7.3.5.
void evaluateCompression(Trial& trial)
{
    trial.rhoS = 0.0;  // ρs = As / Ac with As = 0
    trial.curve = *curveFor(trial.rhoS);  // EN 1994-1-1 Table 6.5: curve a
    const Reduction red = reductionFactor(trial.lambdaBar, trial.curve.alpha);
    trial.Phi = red.Phi;
    trial.chi = red.chi;
    // χ Npl,Rd with Npl,Rd of 6.7.3.2(1), fyd with γM1 = 1.0, EN 1994-1-1 6.7.3.5(2)
    store(trial.chiNplRd, Ext(trial.chi) * Ext(trial.NplRd0));
    store(trial.compressionUtilisation, Ext(trial.NEd) / Ext(trial.chiNplRd));           // (6.44)
    trial.compressionHolds = Ext(trial.NEd) <= Ext(trial.chiNplRd);
}

// Member imperfection and second-order amplification, EN 1994-1-1 6.7.3.4.
void evaluateSecondOrder(Trial& trial, const Inputs& in)
{
    const Section& s = trial.section;
    // e0 = L / 300 (curve a), EN 1994-1-1 Table 6.5
    store(trial.e0, Ext(trial.L) / Ext(trial.curve.imperfectionDivisor));
    // (EI)eff,II = K0 (Ea Ia + Ke,II Ec,eff Ic), K0 = 0.9, Ke,II = 0.5, EN 1994-1-1 (6.42)
    store(trial.EIeffII, Ext(0.9L) * ((Ext(trial.Ea) * Ext(s.Ia)) + ((Ext(0.5L) * Ext(trial.EcEff)) * Ext(s.Ic))));
    store(trial.NcrEff, (((Ext(kPi) * Ext(kPi)) * Ext(trial.EIeffII)) / (Ext(trial.L) * Ext(trial.L))) / Ext(kKilo));
    if (in.MEd == 0.0)
        trial.r = 1.0;  // no end moments: r has no meaning and multiplies nothing
    else
        store(trial.r, Ext(in.M1) / Ext(in.MEd));
    // β = 0.66 + 0.44 r ≥ 0.44 for end moments, 1.0 for the imperfection, EN 1994-1-1 Table 6.4
    store(trial.betaEnd, larger(Ext(0.66L) + (Ext(0.44L) * Ext(trial.r)), Ext(0.44L)));
    trial.betaImperfection = 1.0;

    const Ext absMEd(trial.MEdAbs);
    const Ext imperfectionMoment = (Ext(trial.NEd) * Ext(trial.e0)) / Ext(kKilo);   // kN·m
    store(trial.MEdFirst, absMEd + imperfectionMoment);
    trial.belowCritical = Ext(trial.NEd) < Ext(trial.NcrEff);
    if (!trial.belowCritical) {
        trial.kEnd = trial.kImperfection = trial.MEdSecond = kInfinity;
        return;
    }
    const Ext amplifier = Ext(1) - (Ext(trial.NEd) / Ext(trial.NcrEff));
    // k = β / (1 - NEd / Ncr,eff) ≥ 1.0, EN 1994-1-1 (6.43)
    store(trial.kEnd, larger(Ext(trial.betaEnd) / amplifier, Ext(1)));
    store(trial.kImperfection, larger(Ext(trial.betaImperfection) / amplifier, Ext(1)));
    store(trial.MEdSecond, (Ext(trial.kEnd) * absMEd) + (Ext(trial.kImperfection) * imperfectionMoment));
}

// Combined compression and uniaxial bending, EN 1994-1-1 6.7.3.6.
void evaluateCombined(Trial& trial, const Inputs& in)
{
    trial.polygon = interactionPolygon(trial.section, trial.fyd, trial.fcd, trial.NplRd);
    trial.muD = momentRatio(trial.polygon, trial.NEd);
    trial.muDUsed = trial.muD > 1.0 ? 1.0 : trial.muD;  // μd above 1.0 not used, EN 1994-1-1 6.7.3.6
    trial.alphaM = alphaM(in.steel);
    store(trial.MplNRd, Ext(trial.muDUsed) * Ext(trial.polygon.MplRd));
    store(trial.MRd, Ext(trial.alphaM) * Ext(trial.MplNRd));
    if (!trial.belowCritical || !(Ext(trial.MRd) > Ext(0))) {
        trial.combinedUtilisation = kInfinity;
        trial.combinedHolds = false;
        return;
    }
    store(trial.combinedUtilisation, Ext(trial.MEdSecond) / Ext(trial.MRd));
    trial.combinedHolds = Ext(trial.MEdSecond) <= Ext(trial.MRd);
}

}  // namespace

Trial evaluateSection(const Inputs& in, const Section& section, double fy)
{
    requireAccepted(in);
    Trial trial;
    trial.NEd = in.NEd;
    trial.MEdAbs = std::fabs(in.MEd);
    trial.fy = fy;
    trial.fck = characteristicStrength(in.concrete);
    trial.Ecm = concreteModulus(in);
    trial.Ea = kEa;
    trial.NGEd = permanentForce(in);
    trial.phiT = *in.phiT;
    trial.section = section;

    evaluateStiffness(trial, in);
    evaluateConfinement(trial);
    evaluateCompression(trial);
    evaluateSecondOrder(trial, in);
    evaluateCombined(trial, in);

    trial.conditions = conditionsOf(trial);
    if (trial.combinedUtilisation > trial.compressionUtilisation) {
        trial.governing = Check::Combined;
        trial.utilisation = trial.combinedUtilisation;
    } else {
        trial.governing = Check::Compression;
        trial.utilisation = trial.compressionUtilisation;
    }
    trial.passes = trial.compressionHolds && trial.combinedHolds && allHold(trial.conditions);
    return trial;
}

std::optional<Trial> evaluateTrial(const Inputs& in, double t)
{
    requireAccepted(in);
    // Ext(t) of a whole wall is the same number as of the int the search counts in, so a
    // whole wall gives the same trial as ever.
    if (!(t >= 1) || !((Ext(0.5L) * Ext(in.d)) - Ext(t) > Ext(0)))
        return std::nullopt;
    const std::optional<double> fy = yieldStrength(in.steel, t);
    if (!fy)
        return std::nullopt;
    return evaluateSection(in, circularSection(in.d, t), *fy);
}

}  // namespace valdrin::en1994
