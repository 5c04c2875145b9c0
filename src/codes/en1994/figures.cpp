#include "figures.h"

#include <cmath>

#include "failure/failure.h"
#include "kernel/extended.h"

namespace valdrin::codes::en1994 {

namespace {

using rules::Trial;

// (EI) in N·mm² as kN·m².
long double kNm2(double EI) { return (Ext(EI) / Ext(1.0e9L)).value(); }

constexpr Quantity kQuantities[] = {
    {"fy", "fy", "N/mm²", 1, [](const Trial& trial) -> long double { return trial.fy; }},
    {"fyd", "fyd", "N/mm²", 1, [](const Trial& trial) -> long double { return trial.fyd; }},
    {"fck", "fck", "N/mm²", 1, [](const Trial& trial) -> long double { return trial.fck; }},
    {"fcd", "fcd", "N/mm²", 1, [](const Trial& trial) -> long double { return trial.fcd; }},
    {"Ecm", "Ecm", "N/mm²", 1, [](const Trial& trial) -> long double { return trial.Ecm; }},
    {"di", "di", "mm", 1, [](const Trial& trial) -> long double { return trial.section.di; }},
    {"Aa", "Aa", "mm²", 1, [](const Trial& trial) -> long double { return trial.section.Aa; }},
    {"Ac", "Ac", "mm²", 1, [](const Trial& trial) -> long double { return trial.section.Ac; }},
    {"Ia", "Ia", "mm⁴", 1, [](const Trial& trial) -> long double { return trial.section.Ia; }},
    {"Ic", "Ic", "mm⁴", 1, [](const Trial& trial) -> long double { return trial.section.Ic; }},
    {"Wpa", "Wpa", "mm³", 1, [](const Trial& trial) -> long double { return trial.section.Wpa; }},
    {"Wpc", "Wpc", "mm³", 1, [](const Trial& trial) -> long double { return trial.section.Wpc; }},
    {"d_t", "d/t", "", 2, [](const Trial& trial) -> long double { return trial.dOverT; }},
    {"d_t_limit", "90 × 235/fy", "", 2, [](const Trial& trial) -> long double { return trial.localBucklingLimit; }},
    {"Npl_Rk", "Npl,Rk", "kN", 1, [](const Trial& trial) -> long double { return trial.NplRk; }},
    {"Npl_Rd", "Npl,Rd", "kN", 1, [](const Trial& trial) -> long double { return trial.NplRd0; }},
    {"delta", "δ", "", 4, [](const Trial& trial) -> long double { return trial.delta; }},
    {"NG_Ed", "NG,Ed", "kN", 1, [](const Trial& trial) -> long double { return trial.NGEd; }},
    {"Ec_eff", "Ec,eff", "N/mm²", 1, [](const Trial& trial) -> long double { return trial.EcEff; }},
    {"EI_eff", "(EI)eff", "kN·m²", 1, [](const Trial& trial) { return kNm2(trial.EIeff); }},
    {"Ncr", "Ncr", "kN", 1, [](const Trial& trial) -> long double { return trial.Ncr; }},
    {"lambda_bar", "λ̄", "", 4, [](const Trial& trial) -> long double { return trial.lambdaBar; }},
    {"e", "e", "mm", 1, [](const Trial& trial) -> long double { return trial.e; }},
    {"e_d", "e/d", "", 4, [](const Trial& trial) -> long double { return trial.eOverD; }},
    {"eta_a0", "ηa0", "", 4, [](const Trial& trial) -> long double { return trial.etaA0; }},
    {"eta_c0", "ηc0", "", 4, [](const Trial& trial) -> long double { return trial.etaC0; }},
    {"eta_a", "ηa", "", 4, [](const Trial& trial) -> long double { return trial.etaA; }},
    {"eta_c", "ηc", "", 4, [](const Trial& trial) -> long double { return trial.etaC; }},
    {"Npl_Rd_conf", "Npl,Rd,conf", "kN", 1, [](const Trial& trial) -> long double { return trial.NplRd; }},
    {"alpha", "α", "", 2, [](const Trial& trial) -> long double { return trial.curve.alpha; }},
    {"Phi", "Φ", "", 4, [](const Trial& trial) -> long double { return trial.Phi; }},
    {"chi", "χ", "", 4, [](const Trial& trial) -> long double { return trial.chi; }},
    {"chi_Npl_Rd", "χ·Npl,Rd", "kN", 1, [](const Trial& trial) -> long double { return trial.chiNplRd; }},
    {"u_compression", "NEd/(χ·Npl,Rd)", "", 4, [](const Trial& trial) -> long double { return trial.compressionUtilisation; }},
    {"e0", "e0", "mm", 1, [](const Trial& trial) -> long double { return trial.e0; }},
    {"EI_eff_II", "(EI)eff,II", "kN·m²", 1, [](const Trial& trial) { return kNm2(trial.EIeffII); }},
    {"Ncr_eff", "Ncr,eff", "kN", 1, [](const Trial& trial) -> long double { return trial.NcrEff; }},
    {"r", "r", "", 4, [](const Trial& trial) -> long double { return trial.r; }},
    {"beta", "β", "", 4, [](const Trial& trial) -> long double { return trial.betaEnd; }},
    {"k1", "k1", "", 4, [](const Trial& trial) -> long double { return trial.kEnd; }},
    {"k2", "k2", "", 4, [](const Trial& trial) -> long double { return trial.kImperfection; }},
    {"MEd_max", "MEd,max", "kN·m", 2, [](const Trial& trial) -> long double { return trial.MEdSecond; }},
    {"Npm_Rd", "Npm,Rd", "kN", 1, [](const Trial& trial) -> long double { return trial.polygon.NpmRd; }},
    {"Mmax_Rd", "Mmax,Rd", "kN·m", 2, [](const Trial& trial) -> long double { return trial.polygon.MmaxRd; }},
    {"hn", "hn", "mm", 1, [](const Trial& trial) -> long double { return trial.polygon.hn; }},
    {"Wpan", "Wpan", "mm³", 1, [](const Trial& trial) -> long double { return trial.polygon.Wpan; }},
    {"Wpcn", "Wpcn", "mm³", 1, [](const Trial& trial) -> long double { return trial.polygon.Wpcn; }},
    {"Mn_Rd", "Mn,Rd", "kN·m", 2, [](const Trial& trial) -> long double { return trial.polygon.MnRd; }},
    {"Mpl_Rd", "Mpl,Rd", "kN·m", 2, [](const Trial& trial) -> long double { return trial.polygon.MplRd; }},
    {"mu_d", "μd", "", 4, [](const Trial& trial) -> long double { return trial.muDUsed; }},
    {"alpha_M", "αM", "", 1, [](const Trial& trial) -> long double { return trial.alphaM; }},
    {"M_Rd", "αM·μd·Mpl,Rd", "kN·m", 2, [](const Trial& trial) -> long double { return trial.MRd; }},
    {"u_combined", "MEd,max/(αM·μd·Mpl,Rd)", "", 4,
     [](const Trial& trial) -> long double { return trial.combinedUtilisation; }},
};

}  // namespace

std::span<const Quantity> quantities() { return kQuantities; }

const Quantity& quantity(std::string_view key)
{
    for (const Quantity& q : kQuantities)
        if (q.key == key)
            return q;
    throw Failure(FailureKind::InternalError, "no EN 1994-1-1 figure " + std::string(key));
}

std::vector<NamedFigure> figuresOf(const rules::Trial& trial)
{
    std::vector<NamedFigure> figures;
    for (const Quantity& q : kQuantities) {
        const long double v = q.of(trial);
        if (std::isfinite(v))
            figures.push_back({std::string(q.key), std::string(q.symbol), v, q.decimals, std::string(q.unit)});
    }
    return figures;
}

std::string checkName(rules::Check check)
{
    return check == rules::Check::Compression ? "NEd ≤ χ·Npl,Rd" : "MEd,max ≤ αM·μd·Mpl,Rd";
}

std::string checkLabel(rules::Check check)
{
    return check == rules::Check::Compression ? "axial compression" : "compression and bending";
}

}  // namespace valdrin::codes::en1994
