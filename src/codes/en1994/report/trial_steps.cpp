#include "trial_steps.h"

#include <cmath>

#include "codes/en1994/design_run.h"
#include "codes/en1994/rules/references.h"
#include "codes/en1994/rules/section.h"
#include "step_text.h"

namespace valdrin::codes::en1994 {

namespace {

using report::CalculationStep;
using report::Operand;
using V = std::vector<long double>;
using rules::kPi;
namespace ref = rules::ref;

std::string text(std::string_view s) { return std::string(s); }

Operand number(long double value, int decimals) { return {value, decimals}; }
// The wall with the decimals of its own text: none for a whole wall, one for 6.3 mm.
Operand wall(const rules::Trial& trial)
{
    const std::string digits = wallNumber(trial.section.t);
    const std::size_t stop = digits.find('.');
    return {trial.section.t, stop == std::string::npos ? 0 : static_cast<int>(digits.size() - stop - 1)};
}
Operand diameter(const rules::Trial& trial) { return {trial.section.d, 1}; }
Operand length(const rules::Inputs& in) { return {in.L, 2}; }
Operand axialForce(const rules::Trial& trial) { return {trial.NEd, 1}; }

std::vector<CalculationStep> materialSteps(const rules::Inputs& in, const rules::Trial& trial)
{
    const std::string grade = rules::steelName(in.steel);
    const std::string concrete = rules::concreteName(in.concrete);
    return {
        givenStep(trial, "fy", "nominal yield strength of the wall",
                  "fy: " + grade + ", " + rules::thicknessBand(in.steel, trial.section.t),
                  rules::yieldStrengthSource(in.steel)),
        step(
            trial, "fyd", "design yield strength", "fyd = fy / γM0", "= {0} / 1.0", {operand(trial, "fy")},
            [](const V& v) { return v[0] / 1.0L; }, text(ref::kSteelFactor) + ", γM0 = 1.0 (recommended value)"),
        givenStep(trial, "fck", "characteristic cylinder strength of the concrete", "fck: " + concrete,
                  text(ref::kConcreteTable)),
        step(
            trial, "fcd", "design strength of the concrete in a filled tube", "fcd = 1.0 × fck / γc", "= 1.0 × {0} / 1.5",
            {operand(trial, "fck")}, [](const V& v) { return 1.0L * v[0] / 1.5L; },
            remarks({"1.0 in place of 0.85 for a filled section: " + text(ref::kFilledConcreteFactor),
                     "γc = 1.5: " + text(ref::kConcreteFactor)})),
        in.Ecm ? givenStep(trial, "Ecm", "secant modulus of the concrete", "Ecm: given",
                           "replaces the value of " + text(ref::kConcreteTable) + ": " + text(ref::kEcmOverride))
               : givenStep(trial, "Ecm", "secant modulus of the concrete", "Ecm: " + concrete, text(ref::kConcreteTable)),
    };
}

std::vector<CalculationStep> sectionSteps(const rules::Trial& trial)
{
    return {
        step(
            trial, "di", "inner diameter", "di = d − 2 × t", "= {0} − 2 × {1}", {diameter(trial), wall(trial)},
            [](const V& v) { return v[0] - 2 * v[1]; }, ""),
        step(
            trial, "Aa", "area of the steel tube", "Aa = π × t × (d − t)", "= π × {1} × ({0} − {1})",
            {diameter(trial), wall(trial)}, [](const V& v) { return kPi * v[1] * (v[0] - v[1]); }, ""),
        step(
            trial, "Ac", "area of the concrete core", "Ac = π × di² / 4", "= π × {0}² / 4", {operand(trial, "di")},
            [](const V& v) { return kPi * v[0] * v[0] / 4; }, ""),
        step(
            trial, "Ia", "second moment of area of the tube", "Ia = π × t × (d − t) × (d² + di²) / 16",
            "= π × {1} × ({0} − {1}) × ({0}² + {2}²) / 16", {diameter(trial), wall(trial), operand(trial, "di")},
            [](const V& v) { return kPi * v[1] * (v[0] - v[1]) * (v[0] * v[0] + v[2] * v[2]) / 16; }, ""),
        step(
            trial, "Ic", "second moment of area of the uncracked core", "Ic = π × di⁴ / 64", "= π × {0}⁴ / 64",
            {operand(trial, "di")}, [](const V& v) { return kPi * (v[0] * v[0] * v[0] * v[0]) / 64; }, ""),
        step(
            trial, "Wpa", "plastic modulus of the tube", "Wpa = t × (d² + d × di + di²) / 3",
            "= {1} × ({0}² + {0} × {2} + {2}²) / 3", {diameter(trial), wall(trial), operand(trial, "di")},
            [](const V& v) { return v[1] * (v[0] * v[0] + v[0] * v[2] + v[2] * v[2]) / 3; }, ""),
        step(
            trial, "Wpc", "plastic modulus of the core", "Wpc = di³ / 6", "= {0}³ / 6", {operand(trial, "di")},
            [](const V& v) { return v[0] * v[0] * v[0] / 6; }, ""),
        step(
            trial, "d_t", "diameter-to-thickness ratio", "d/t", "= {0} / {1}", {diameter(trial), wall(trial)},
            [](const V& v) { return v[0] / v[1]; },
            "limit 90 × 235/fy = " + printedNumber(trial, "d_t_limit") +
                " (conditions of use): " + text(ref::kLocalBuckling)),
    };
}

std::vector<CalculationStep> resistanceSteps(const rules::Inputs& in, const rules::Trial& trial)
{
    std::vector<CalculationStep> steps = {
        step(
            trial, "Npl_Rk", "characteristic plastic resistance", "Npl,Rk = (Aa × fy + Ac × fck) / 1000",
            "= ({0} × {1} + {2} × {3}) / 1000",
            {operand(trial, "Aa"), operand(trial, "fy"), operand(trial, "Ac"), operand(trial, "fck")},
            [](const V& v) { return (v[0] * v[1] + v[2] * v[3]) / 1000; },
            remarks({text(ref::kPlasticResistance), "characteristic strengths: " + text(ref::kSlenderness)})),
        step(
            trial, "Npl_Rd", "plastic resistance of the section", "Npl,Rd = (Aa × fyd + 1.0 × Ac × fcd) / 1000",
            "= ({0} × {1} + 1.0 × {2} × {3}) / 1000",
            {operand(trial, "Aa"), operand(trial, "fyd"), operand(trial, "Ac"), operand(trial, "fcd")},
            [](const V& v) { return (v[0] * v[1] + 1.0L * v[2] * v[3]) / 1000; }, text(ref::kPlasticResistance)),
        step(
            trial, "delta", "steel contribution ratio", "δ = Aa × fyd / (1000 × Npl,Rd)", "= {0} × {1} / (1000 × {2})",
            {operand(trial, "Aa"), operand(trial, "fyd"), operand(trial, "Npl_Rd")},
            [](const V& v) { return v[0] * v[1] / (1000 * v[2]); },
            remarks({text(ref::kContributionRatio), "limits 0.2 ≤ δ ≤ 0.9 (conditions of use)"})),
        step(
            trial, "Ec_eff", "effective modulus of the concrete under long-term load",
            "Ec,eff = Ecm / (1 + (NG,Ed / NEd) × φt)", "= {0} / (1 + ({1} / {2}) × {3})",
            {operand(trial, "Ecm"), operand(trial, "NG_Ed"), axialForce(trial), number(trial.phiT, 2)},
            [](const V& v) { return v[0] / (1 + (v[1] / v[2]) * v[3]); },
            remarks({text(ref::kLongTerm), in.NGEd ? "" : "NG,Ed = NEd (Note 4)"})),
        step(
            trial, "EI_eff", "effective flexural stiffness", "(EI)eff = (Ea × Ia + 0.6 × Ec,eff × Ic) / 10⁹",
            "= (210000 × {0} + 0.6 × {1} × {2}) / 10⁹", {operand(trial, "Ia"), operand(trial, "Ec_eff"), operand(trial, "Ic")},
            [](const V& v) { return (210000 * v[0] + 0.6L * v[1] * v[2]) / 1.0e9L; },
            remarks({text(ref::kStiffness), "Ea = 210000 N/mm²: " + text(ref::kSteelModulus), "kN·m² (Note 2)"})),
        step(
            trial, "Ncr", "elastic critical force", "Ncr = π² × (EI)eff / L²", "= π² × {0} / {1}²",
            {operand(trial, "EI_eff"), length(in)}, [](const V& v) { return kPi * kPi * v[0] / (v[1] * v[1]); },
            text(ref::kSlenderness)),
        step(
            trial, "lambda_bar", "relative slenderness", "λ̄ = √(Npl,Rk / Ncr)", "= √({0} / {1})",
            {operand(trial, "Npl_Rk"), operand(trial, "Ncr")}, [](const V& v) { return std::sqrt(v[0] / v[1]); },
            remarks({text(ref::kSlenderness), "limit λ̄ ≤ 2.0 (conditions of use)"})),
    };
    return steps;
}

std::vector<CalculationStep> confinementSteps(const rules::Inputs& in, const rules::Trial& trial)
{
    std::vector<CalculationStep> steps = {
        step(
            trial, "e", "eccentricity of the axial force", "e = 1000 × |MEd| / NEd", "= 1000 × {0} / {1}",
            {number(trial.MEdAbs, 2), axialForce(trial)}, [](const V& v) { return 1000 * v[0] / v[1]; },
            remarks({in.MEd < 0 ? "MEd < 0: its sign gives only its direction (Note 5)" : "",
                     text(ref::kConfinementEccentric)})),
        step(
            trial, "e_d", "relative eccentricity", "e/d", "= {0} / {1}", {operand(trial, "e"), diameter(trial)},
            [](const V& v) { return v[0] / v[1]; },
            "confinement only for e/d < 0.1: " + text(ref::kConfinementEccentric)),
    };
    if (trial.confinement != rules::Confinement::Applies) {
        const std::string why = trial.confinement == rules::Confinement::SlendernessAbove
            ? "λ̄ = " + printedNumber(trial, "lambda_bar") + " > 0.5"
            : "e/d = " + printedNumber(trial, "e_d") + " ≥ 0.1";
        steps.push_back(givenStep(trial, "Npl_Rd_conf", "plastic resistance with the confinement of the core",
                                  "Npl,Rd,conf = Npl,Rd (ηa = 1, ηc = 0)",
                                  remarks({why + ": no confinement", text(ref::kConfinement)})));
        return steps;
    }
    const long double lam = trial.lambdaBar;
    const Operand lambda = operand(trial, "lambda_bar");
    steps.push_back(boundedStep(
        trial, "eta_a0", "steel factor for confinement at e = 0", "ηa0 = 0.25 × (3 + 2 × λ̄) ≤ 1.0",
        "= 0.25 × (3 + 2 × {0})", {lambda}, [](const V& v) { return 0.25L * (3 + 2 * v[0]); },
        0.25L * (3 + 2 * lam) > 1, 0.25L * (3 + 2 * lam), text(ref::kConfinement)));
    const long double etaC0 = 4.9L - 18.5L * lam + 17 * lam * lam;
    steps.push_back(boundedStep(
        trial, "eta_c0", "concrete factor for confinement at e = 0", "ηc0 = 4.9 − 18.5 × λ̄ + 17 × λ̄² ≥ 0",
        "= 4.9 − 18.5 × {0} + 17 × {0}²", {lambda}, [](const V& v) { return 4.9L - 18.5L * v[0] + 17 * v[0] * v[0]; },
        etaC0 < 0, etaC0, text(ref::kConfinement)));
    steps.push_back(step(
        trial, "eta_a", "steel factor for confinement", "ηa = ηa0 + (1 − ηa0) × 10 × e/d", "= {0} + (1 − {0}) × 10 × {1}",
        {operand(trial, "eta_a0"), operand(trial, "e_d")}, [](const V& v) { return v[0] + (1 - v[0]) * 10 * v[1]; },
        text(ref::kConfinementEccentric)));
    steps.push_back(step(
        trial, "eta_c", "concrete factor for confinement", "ηc = ηc0 × (1 − 10 × e/d)", "= {0} × (1 − 10 × {1})",
        {operand(trial, "eta_c0"), operand(trial, "e_d")}, [](const V& v) { return v[0] * (1 - 10 * v[1]); },
        text(ref::kConfinementEccentric)));
    steps.push_back(step(
        trial, "Npl_Rd_conf", "plastic resistance with the confinement of the core",
        "Npl,Rd,conf = (ηa × Aa × fyd + Ac × fcd × (1 + ηc × t/d × fy/fck)) / 1000",
        "= ({0} × {1} × {2} + {3} × {4} × (1 + {5} × {6}/{7} × {8}/{9})) / 1000",
        {operand(trial, "eta_a"), operand(trial, "Aa"), operand(trial, "fyd"), operand(trial, "Ac"), operand(trial, "fcd"),
         operand(trial, "eta_c"), wall(trial), diameter(trial), operand(trial, "fy"), operand(trial, "fck")},
        [](const V& v) { return (v[0] * v[1] * v[2] + v[3] * v[4] * (1 + v[5] * v[6] / v[7] * v[8] / v[9])) / 1000; },
        remarks({"λ̄ ≤ 0.5 and e/d < 0.1: confinement applies", text(ref::kConfinement)})));
    return steps;
}

CalculationStep verdict(CalculationStep s, bool holds)
{
    s.result += holds ? " ≤ 1.0: satisfied" : " > 1.0: not satisfied";
    return s;
}

CalculationStep compressionCheck(const rules::Trial& trial)
{
    return verdict(step(
                       trial, "u_compression", checkLabel(rules::Check::Compression), "NEd / (χ·Npl,Rd) ≤ 1.0",
                       "= {0} / {1}", {axialForce(trial), operand(trial, "chi_Npl_Rd")}, [](const V& v) { return v[0] / v[1]; },
                       text(ref::kCompressionCheck)),
                   trial.compressionHolds);
}

std::vector<CalculationStep> compressionSteps(const rules::Trial& trial)
{
    const long double lam = trial.lambdaBar;
    const long double Phi = trial.Phi;
    const long double chi = 1 / (Phi + std::sqrt(Phi * Phi - lam * lam));
    return {
        givenStep(trial, "alpha", "imperfection factor",
                  "α: curve " + rules::curveName(trial.curve.curve) + " (ρs = 0 %, no bars: ρs ≤ 3 %)",
                  remarks({text(ref::kBucklingCurve), text(ref::kReduction)})),
        step(
            trial, "Phi", "auxiliary value of the buckling curve", "Φ = 0.5 × (1 + α × (λ̄ − 0.2) + λ̄²)",
            "= 0.5 × (1 + {0} × ({1} − 0.2) + {1}²)", {operand(trial, "alpha"), operand(trial, "lambda_bar")},
            [](const V& v) { return 0.5L * (1 + v[0] * (v[1] - 0.2L) + v[1] * v[1]); }, text(ref::kReduction)),
        boundedStep(
            trial, "chi", "reduction factor for flexural buckling", "χ = 1 / (Φ + √(Φ² − λ̄²)) ≤ 1.0",
            "= 1 / ({0} + √({0}² − {1}²))", {operand(trial, "Phi"), operand(trial, "lambda_bar")},
            [](const V& v) { return 1 / (v[0] + std::sqrt(v[0] * v[0] - v[1] * v[1])); }, chi > 1, chi,
            text(ref::kReduction)),
        step(
            trial, "chi_Npl_Rd", "resistance of the member in axial compression", "χ·Npl,Rd = χ × Npl,Rd", "= {0} × {1}",
            {operand(trial, "chi"), operand(trial, "Npl_Rd")}, [](const V& v) { return v[0] * v[1]; },
            remarks({"Npl,Rd without confinement, γM1 = 1.0", text(ref::kCompressionCheck)})),
        compressionCheck(trial),
    };
}

std::vector<CalculationStep> secondOrderSteps(const rules::Inputs& in, const rules::Trial& trial)
{
    std::vector<CalculationStep> steps = {
        step(
            trial, "e0", "member imperfection", "e0 = 1000 × L / 300", "= 1000 × {0} / 300", {length(in)},
            [](const V& v) { return 1000 * v[0] / 300; }, "curve a: L/300, " + text(ref::kImperfection)),
        step(
            trial, "EI_eff_II", "flexural stiffness for second-order effects",
            "(EI)eff,II = 0.9 × (Ea × Ia + 0.5 × Ec,eff × Ic) / 10⁹", "= 0.9 × (210000 × {0} + 0.5 × {1} × {2}) / 10⁹",
            {operand(trial, "Ia"), operand(trial, "Ec_eff"), operand(trial, "Ic")},
            [](const V& v) { return 0.9L * (210000 * v[0] + 0.5L * v[1] * v[2]) / 1.0e9L; },
            text(ref::kSecondOrderStiffness)),
        step(
            trial, "Ncr_eff", "critical force for second-order effects", "Ncr,eff = π² × (EI)eff,II / L²",
            "= π² × {0} / {1}²", {operand(trial, "EI_eff_II"), length(in)},
            [](const V& v) { return kPi * kPi * v[0] / (v[1] * v[1]); },
            "the column length L: " + text(ref::kAmplification)),
    };
    if (in.MEd == 0.0)
        steps.push_back(givenStep(trial, "r", "ratio of the end moments", "r = 1",
                                  remarks({"MEd = 0: no end moments to amplify", text(ref::kAmplification)})));
    else
        steps.push_back(step(
            trial, "r", "ratio of the end moments", "r = M1 / MEd", "= {0} / {1}", {number(in.M1, 2), number(in.MEd, 2)},
            [](const V& v) { return v[0] / v[1]; }, text(ref::kAmplification)));
    const long double beta = 0.66L + 0.44L * trial.r;
    steps.push_back(boundedStep(
        trial, "beta", "equivalent moment factor of the end moments", "β = 0.66 + 0.44 × r ≥ 0.44", "= 0.66 + 0.44 × {0}",
        {operand(trial, "r")}, [](const V& v) { return 0.66L + 0.44L * v[0]; }, beta < 0.44L, beta,
        "β = 1.0 for the imperfection moment: " + text(ref::kAmplification)));
    if (!trial.belowCritical) {
        steps.push_back({"k1, k2", "amplification of the moments", "k = β / (1 − NEd / Ncr,eff)", "",
                         "none: NEd = " + report::oneDecimal(trial.NEd) + " kN ≥ Ncr,eff = " + printed(trial, "Ncr_eff"),
                         remarks({"outside the range of the formula, the column fails (conditions of use); a shorter "
                                  "member or a larger diameter raises Ncr,eff",
                                  text(ref::kAmplification)})});
        return steps;
    }
    const long double amplifier = 1 - trial.NEd / static_cast<long double>(trial.NcrEff);
    steps.push_back(boundedStep(
        trial, "k1", "amplification of the end moments", "k1 = β / (1 − NEd / Ncr,eff) ≥ 1.0", "= {0} / (1 − {1} / {2})",
        {operand(trial, "beta"), axialForce(trial), operand(trial, "Ncr_eff")}, [](const V& v) { return v[0] / (1 - v[1] / v[2]); },
        trial.betaEnd / amplifier < 1, trial.betaEnd / amplifier, text(ref::kAmplification)));
    steps.push_back(boundedStep(
        trial, "k2", "amplification of the imperfection moment", "k2 = 1.0 / (1 − NEd / Ncr,eff) ≥ 1.0",
        "= 1.0 / (1 − {0} / {1})", {axialForce(trial), operand(trial, "Ncr_eff")},
        [](const V& v) { return 1.0L / (1 - v[0] / v[1]); }, 1 / amplifier < 1, 1 / amplifier,
        text(ref::kAmplification)));
    steps.push_back(step(
        trial, "MEd_max", "largest design moment with second-order effects", "MEd,max = k1 × |MEd| + k2 × NEd × e0 / 1000",
        "= {0} × {1} + {2} × {3} × {4} / 1000",
        {operand(trial, "k1"), number(trial.MEdAbs, 2), operand(trial, "k2"), axialForce(trial), operand(trial, "e0")},
        [](const V& v) { return v[0] * v[1] + v[2] * v[3] * v[4] / 1000; }, text(ref::kAmplification)));
    return steps;
}

CalculationStep momentRatioStep(const rules::Trial& trial)
{
    const std::string meaning = "moment ratio at NEd from the polygon";
    const std::string clause = text(ref::kCombinedCheck);
    const Operand A = operand(trial, "Npl_Rd_conf"), N = axialForce(trial), C = operand(trial, "Npm_Rd"),
                  Mpl = operand(trial, "Mpl_Rd"), Mmax = operand(trial, "Mmax_Rd");
    const bool capped = trial.muD > 1.0;
    const auto polygonStep = [&](std::string formula, const std::string& pattern, std::vector<Operand> operands,
                                 const report::Formula& f, std::string branch) {
        return boundedStep(trial, "mu_d", meaning, std::move(formula), pattern, operands, f, capped, trial.muD,
                           remarks({branch, capped ? "μd above 1.0 is not used" : "", clause}));
    };
    if (trial.NEd >= trial.polygon.NplRd)
        return {std::string(quantity("mu_d").symbol), meaning, "μd from the polygon for Npl,Rd,conf > NEd", "",
                "none: NEd = " + report::oneDecimal(trial.NEd) + " kN ≥ Npl,Rd,conf = " + printed(trial, "Npl_Rd_conf") +
                    ", beyond point A: outside the range of the polygon",
                remarks({"the cross-section cannot carry NEd; a larger diameter (or a thicker wall, a stronger grade) "
                         "raises Npl,Rd,conf",
                         clause})};
    if (trial.NEd >= trial.polygon.NpmRd)
        return polygonStep(
            "μd = (Npl,Rd,conf − NEd) / (Npl,Rd,conf − Npm,Rd)", "= ({0} − {1}) / ({0} − {2})", {A, N, C},
            [](const V& v) { return (v[0] - v[1]) / (v[0] - v[2]); }, "Npm,Rd ≤ NEd: between C and A");
    if (trial.NEd >= trial.polygon.NpmHalf)
        return polygonStep(
            "μd = (Mmax,Rd + (Mpl,Rd − Mmax,Rd) × (NEd − Npm,Rd/2) / (Npm,Rd/2)) / Mpl,Rd",
            "= ({0} + ({1} − {0}) × ({2} − {3}/2) / ({3}/2)) / {1}", {Mmax, Mpl, N, C},
            [](const V& v) { return (v[0] + (v[1] - v[0]) * (v[2] - v[3] / 2) / (v[3] / 2)) / v[1]; },
            "Npm,Rd/2 ≤ NEd < Npm,Rd: between D and C");
    return polygonStep(
        "μd = (Mpl,Rd + (Mmax,Rd − Mpl,Rd) × NEd / (Npm,Rd/2)) / Mpl,Rd", "= ({0} + ({1} − {0}) × {2} / ({3}/2)) / {0}",
        {Mpl, Mmax, N, C}, [](const V& v) { return (v[0] + (v[1] - v[0]) * v[2] / (v[3] / 2)) / v[0]; },
        "NEd < Npm,Rd/2: between B and D");
}

CalculationStep combinedCheck(const rules::Trial& trial)
{
    if (!trial.belowCritical || !(trial.MRd > 0.0))
        return {std::string(quantity("u_combined").symbol),
                checkLabel(rules::Check::Combined),
                "MEd,max / (αM·μd·Mpl,Rd) ≤ 1.0",
                "",
                trial.belowCritical ? "no moment resistance at NEd (NEd ≥ Npl,Rd,conf): not satisfied"
                                    : "no finite MEd,max (NEd ≥ Ncr,eff): not satisfied",
                text(ref::kCombinedCheck)};
    return verdict(step(
                       trial, "u_combined", checkLabel(rules::Check::Combined), "MEd,max / (αM·μd·Mpl,Rd) ≤ 1.0",
                       "= {0} / {1}", {operand(trial, "MEd_max"), operand(trial, "M_Rd")},
                       [](const V& v) { return v[0] / v[1]; }, text(ref::kCombinedCheck)),
                   trial.combinedHolds);
}

std::vector<CalculationStep> polygonSteps(const rules::Trial& trial)
{
    const Operand rc = number(trial.section.di / 2.0L, 2), ra = number(trial.section.d / 2.0L, 2), hn = operand(trial, "hn");
    return {
        step(
            trial, "Npm_Rd", "axial force of points C and D", "Npm,Rd = Ac × fcd / 1000", "= {0} × {1} / 1000",
            {operand(trial, "Ac"), operand(trial, "fcd")}, [](const V& v) { return v[0] * v[1] / 1000; }, text(ref::kPolygon)),
        step(
            trial, "Mmax_Rd", "moment of point D", "Mmax,Rd = (Wpa × fyd + 0.5 × Wpc × fcd) / 10⁶",
            "= ({0} × {1} + 0.5 × {2} × {3}) / 10⁶",
            {operand(trial, "Wpa"), operand(trial, "fyd"), operand(trial, "Wpc"), operand(trial, "fcd")},
            [](const V& v) { return (v[0] * v[1] + 0.5L * v[2] * v[3]) / 1.0e6L; }, text(ref::kPolygon)),
        givenStep(trial, "hn", "plastic neutral axis of point B from the centre",
                  "Ac × fcd = Acn(hn) × fcd + 2 × Aan(hn) × fyd",
                  remarks({"the band |y| ≤ hn carries Npm,Rd; root found by bisection (Note 9)", text(ref::kPolygon)})),
        step(
            trial, "Wpcn", "plastic modulus of the core within the band",
            "Wpcn = 4/3 × (ρc³ − (ρc² − hn²) × √(ρc² − hn²)), ρc = di/2",
            "= 4/3 × ({0}³ − ({0}² − {1}²) × √({0}² − {1}²))", {rc, hn},
            [](const V& v) {
                const long double s2 = v[0] * v[0] - v[1] * v[1];
                return 4.0L / 3 * (v[0] * v[0] * v[0] - s2 * std::sqrt(s2));
            },
            text(ref::kPolygon)),
        step(
            trial, "Wpan", "plastic modulus of the tube within the band",
            "Wpan = 4/3 × (ρa³ − (ρa² − hn²) × √(ρa² − hn²)) − Wpcn, ρa = d/2",
            "= 4/3 × ({0}³ − ({0}² − {1}²) × √({0}² − {1}²)) − {2}", {ra, hn, operand(trial, "Wpcn")},
            [](const V& v) {
                const long double s2 = v[0] * v[0] - v[1] * v[1];
                return 4.0L / 3 * (v[0] * v[0] * v[0] - s2 * std::sqrt(s2)) - v[2];
            },
            text(ref::kPolygon)),
        step(
            trial, "Mn_Rd", "moment of the band", "Mn,Rd = (Wpan × fyd + 0.5 × Wpcn × fcd) / 10⁶",
            "= ({0} × {1} + 0.5 × {2} × {3}) / 10⁶",
            {operand(trial, "Wpan"), operand(trial, "fyd"), operand(trial, "Wpcn"), operand(trial, "fcd")},
            [](const V& v) { return (v[0] * v[1] + 0.5L * v[2] * v[3]) / 1.0e6L; }, text(ref::kPolygon)),
        step(
            trial, "Mpl_Rd", "plastic moment of points B and C", "Mpl,Rd = Mmax,Rd − Mn,Rd", "= {0} − {1}",
            {operand(trial, "Mmax_Rd"), operand(trial, "Mn_Rd")}, [](const V& v) { return v[0] - v[1]; }, text(ref::kPolygon)),
    };
}

std::vector<CalculationStep> combinedSteps(const rules::Inputs& in, const rules::Trial& trial)
{
    const CalculationStep alphaM = givenStep(trial, "alpha_M", "moment factor",
                                             "αM: " + rules::steelName(in.steel) + " (S235–S355: 0.9; S420–S460: 0.8)",
                                             text(ref::kCombinedCheck));
    if (!hasValue(trial, "M_Rd"))
        return {momentRatioStep(trial), alphaM,
                {std::string(quantity("M_Rd").symbol), "moment resistance at NEd", "αM·μd·Mpl,Rd = αM × μd × Mpl,Rd", "",
                 "none: μd has no value (NEd ≥ Npl,Rd,conf)", text(ref::kCombinedCheck)},
                combinedCheck(trial)};
    return {
        momentRatioStep(trial),
        alphaM,
        step(
            trial, "M_Rd", "moment resistance at NEd", "αM·μd·Mpl,Rd = αM × μd × Mpl,Rd", "= {0} × {1} × {2}",
            {operand(trial, "alpha_M"), operand(trial, "mu_d"), operand(trial, "Mpl_Rd")},
            [](const V& v) { return v[0] * v[1] * v[2]; }, text(ref::kCombinedCheck)),
        combinedCheck(trial),
    };
}

}  // namespace

std::vector<StepGroup> trialSteps(const rules::Inputs& in, const rules::Trial& trial)
{
    return {
        {"Materials", materialSteps(in, trial)},
        {"Cross-section", sectionSteps(trial)},
        {"Plastic resistance, stiffness and slenderness", resistanceSteps(in, trial)},
        {"Confinement of the concrete", confinementSteps(in, trial)},
        {"Resistance in axial compression", compressionSteps(trial)},
        {"Second-order moments", secondOrderSteps(in, trial)},
        {"N–M interaction polygon", polygonSteps(trial)},
        {"Compression and bending", combinedSteps(in, trial)},
    };
}

CalculationStep criterionStep(const rules::Trial& trial, const rules::CriterionRatio& c)
{
    using rules::Criterion;
    if (c.criterion == Criterion::Compression)
        return compressionCheck(trial);
    if (c.criterion == Criterion::Combined)
        return combinedCheck(trial);
    std::string pattern;
    std::vector<Operand> operands;
    std::string reference;
    switch (c.criterion) {
    case Criterion::Contribution:
        pattern = c.upper ? "= {0} / 0.9" : "= 0.2 / {0}";
        operands = {operand(trial, "delta")};
        reference = text(ref::kContributionLimits);
        break;
    case Criterion::Slenderness:
        pattern = "= {0} / 2.0";
        operands = {operand(trial, "lambda_bar")};
        reference = text(ref::kSlendernessLimit);
        break;
    case Criterion::LocalBuckling:
        pattern = "= {0} / {1}";
        operands = {operand(trial, "d_t"), operand(trial, "d_t_limit")};
        reference = text(ref::kLocalBuckling);
        break;
    case Criterion::Reinforcement:
        pattern = "= {0} / 6.0";
        operands = {number(trial.rhoS * 100.0, 1)};
        reference = text(ref::kBucklingCurve);
        break;
    default:
        pattern = "= {0} / {1}";
        operands = {axialForce(trial), operand(trial, "Ncr_eff")};
        reference = text(ref::kAmplification);
        break;
    }
    const bool strict = c.criterion == Criterion::Critical;
    const auto divide = [&c](const V& v) {
        if (c.criterion == rules::Criterion::Contribution && !c.upper)
            return 0.2L / v[0];
        if (c.criterion == rules::Criterion::Contribution)
            return v[0] / 0.9L;
        if (c.criterion == rules::Criterion::Slenderness)
            return v[0] / 2.0L;
        if (c.criterion == rules::Criterion::Reinforcement)
            return v[0] / 6.0L;
        return v[0] / v[1];
    };
    const std::string result = report::reportNumber(c.ratio, 4);
    return {ratioSymbol(c),
            criterionLabel(c.criterion),
            ratioSymbol(c) + (strict ? " < 1.0" : " ≤ 1.0"),
            report::substituted(pattern, operands, divide, result, 4),
            "= " + result +
                (c.holds ? (strict ? " < 1.0: satisfied" : " ≤ 1.0: satisfied")
                         : (strict ? " ≥ 1.0: not satisfied" : " > 1.0: not satisfied")),
            reference};
}

std::vector<CalculationStep> checkSteps(const rules::Trial& trial, rules::Criterion governing)
{
    std::vector<CalculationStep> steps = {compressionCheck(trial), combinedCheck(trial)};
    if (governing != rules::Criterion::Compression && governing != rules::Criterion::Combined)
        for (const rules::CriterionRatio& c : rules::criteriaOf(trial))
            if (c.criterion == governing)
                steps.push_back(criterionStep(trial, c));
    return steps;
}

}  // namespace valdrin::codes::en1994
