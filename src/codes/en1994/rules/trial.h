#pragma once
// One trial of the EN 1994-1-1 design: a tube of the given wall thickness checked under
// the design forces, with every intermediate figure kept.
//
// Every formula runs in extended precision (valdrin::Ext: each operation checked) in
// the order written in trial.cpp; each result is stored rounded to a double, and later
// steps read the stored double. Units: mm, N/mm², N·mm² for stiffness, kN, kN·m.

#include <optional>

#include "buckling.h"
#include "inputs.h"
#include "interaction.h"
#include "kernel/condition.h"
#include "section.h"

namespace valdrin::en1994 {

// Whether the confinement of the concrete by the tube is taken into account
// (EN 1994-1-1 6.7.3: only for λ̄ ≤ 0.5 and e/d < 0.1), and why not.
enum class Confinement {
    Applies,
    SlendernessAbove,     // λ̄ > 0.5
    EccentricityAtOrAbove,  // λ̄ ≤ 0.5 but e/d ≥ 0.1
};

enum class Check {
    Compression,  // NEd ≤ χ Npl,Rd, EN 1994-1-1 6.7.3.5(2)
    Combined,     // MEd ≤ αM μd Mpl,Rd, EN 1994-1-1 6.7.3.6
};

struct Trial {
    // The design forces.
    double NEd = 0.0;     // kN
    double MEdAbs = 0.0;  // kN·m, |MEd|: its sign is only its direction

    // Materials.
    double fy = 0.0, fyd = 0.0, fck = 0.0, fcd = 0.0, Ecm = 0.0, Ea = 0.0;  // N/mm²
    Section section;

    // Local buckling.
    double dOverT = 0.0;              // d / t
    double localBucklingLimit = 0.0;  // 90 × 235 / fy

    // Plastic resistance without confinement, steel contribution, stiffness, slenderness.
    double NplRk = 0.0;   // kN
    double NplRd0 = 0.0;  // kN, without confinement
    double delta = 0.0;
    double NGEd = 0.0;    // kN, the permanent part used
    double phiT = 0.0;
    double EcEff = 0.0;   // N/mm²
    double EIeff = 0.0;   // N·mm²
    double Ncr = 0.0;     // kN
    double lambdaBar = 0.0;

    // Confinement.
    double e = 0.0;       // mm, |MEd| / NEd
    double eOverD = 0.0;
    Confinement confinement = Confinement::SlendernessAbove;
    double etaA0 = 0.0, etaC0 = 0.0;  // confinement factors at e = 0 for this λ̄
    double etaA = 1.0, etaC = 0.0;    // as used: with e/d, or 1 and 0 without confinement
    double NplRd = 0.0;   // kN, cross-section resistance: with confinement, else NplRd0

    // Resistance of the member in axial compression.
    double rhoS = 0.0;    // reinforcement ratio As / Ac: the section has no bars
    CurveChoice curve;
    double Phi = 0.0, chi = 0.0;
    double chiNplRd = 0.0;  // kN
    double compressionUtilisation = 0.0;
    bool compressionHolds = false;

    // Second-order moments.
    double L = 0.0;       // mm
    double e0 = 0.0;      // member imperfection, mm
    double EIeffII = 0.0; // N·mm²
    double NcrEff = 0.0;  // kN
    double r = 0.0;       // M1 / MEd (1 when MEd = 0)
    double betaEnd = 0.0, betaImperfection = 1.0;
    bool belowCritical = false;  // NEd < Ncr,eff: the amplification exists
    double kEnd = 0.0, kImperfection = 0.0;  // +∞ when not below critical
    double MEdFirst = 0.0;   // kN·m, |MEd| + NEd e0
    double MEdSecond = 0.0;  // kN·m, kEnd |MEd| + kImperfection NEd e0 (+∞ when not below critical)

    // Combined compression and bending.
    Polygon polygon;
    double muD = 0.0;       // from the polygon at NEd
    double muDUsed = 0.0;   // μd, but at most 1.0
    double alphaM = 0.0;
    double MplNRd = 0.0;    // kN·m, μd Mpl,Rd
    double MRd = 0.0;       // kN·m, αM μd Mpl,Rd
    double combinedUtilisation = 0.0;  // MEd / (αM μd Mpl,Rd); +∞ without resistance
    bool combinedHolds = false;

    Conditions conditions;
    // The resistance check with the larger utilisation and that utilisation (the curve of
    // resistance against the wall thickness); criteria.h weighs the conditions of use too.
    Check governing = Check::Compression;
    double utilisation = 0.0;
    bool passes = false;  // both checks and every condition hold
};

// The trial for the given section and nominal yield strength (the rules proper; the
// section's properties may come from a table). The inputs must not be refused.
Trial evaluateSection(const Inputs& in, const Section& section, double fy);

// The trial of a wall t ≥ 1 mm, whole (the search's) or not (a catalogue's 6.3 mm): the
// section from d and t, fy from t's thickness band. Nothing when the tube has no room for
// the wall (d/2 - t ≤ 0) or when no fy is tabulated for t. The inputs must not be
// refused (InternalError otherwise).
std::optional<Trial> evaluateTrial(const Inputs& in, double t);

// The conditions of use of the trial's formulas (trial_conditions.cpp).
Conditions conditionsOf(const Trial& trial);

}  // namespace valdrin::en1994
