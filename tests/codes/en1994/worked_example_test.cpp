// The published worked example "Circular Composite Concrete Column" (a calculation sheet
// to EN 1994-1-1, simplified method; Scribd document 487361819,
// https://www.scribd.com/document/487361819/Circular-Composite-Concrete-Column):
// CHS 244.5 × 5, S275, fck 25 N/mm² (C25/30), Ecm 28328.40 N/mm² (the sheet's value, reduced
// 10 % for limestone aggregate), φ(∞,t0) = 1.63, NEd = NG,Ed = 705 kN, MEd = 47 kN·m,
// simply supported, system length 4.9 m. The sheet takes Aa, Ia and Wpa of the steel from
// a section table (3760 mm², 27.0 × 10⁶ mm⁴, 287 × 10³ mm³); the test hands the rules
// those table values and checks every figure the sheet prints to its printed precision.

#include <gtest/gtest.h>

#include <cmath>

#include "codes/en1994/rules/trial.h"

using namespace valdrin::en1994;

namespace {

// |value - printed| within half a unit of the printed last place.
void expectPrinted(double value, double printed, int decimals, const char* what)
{
    const double half = 0.5 * std::pow(10.0, -decimals);
    EXPECT_LE(std::fabs(value - printed), half * (1 + 1e-9)) << what << " = " << value << ", printed " << printed;
}

Inputs exampleInputs()
{
    Inputs in;
    in.d = 244.5;
    in.L = 4.9;
    in.NEd = 705.0;
    in.NGEd = 705.0;
    in.MEd = 47.0;
    in.M1 = 47.0;
    in.steel = SteelGrade::S275;
    in.concrete = ConcreteGrade::C25_30;
    in.Ecm = 28328.40;
    in.phiT = 1.63;
    return in;
}

Trial exampleTrial()
{
    Section s = circularSection(244.5, 5.0);
    s.Aa = 3760.0;  // the sheet's section table
    s.Ia = 27000000.0;
    s.Wpa = 287000.0;
    return evaluateSection(exampleInputs(), s, *yieldStrength(SteelGrade::S275, 5));
}

TEST(En1994WorkedExample, CircularCompositeConcreteColumnSheet)
{
    const Trial x = exampleTrial();
    struct Printed {
        const char* what;  // the sheet's label
        double value, printed;
        int decimals;
    };
    // The sheet prints (EI)eff = 6629309697906.39 and (EI)eff,II = 5822482273429.79 N·mm²
    // to 15-16 significant digits, beyond its own double arithmetic: evaluated exactly
    // (40 digits) the formulas with its inputs give 6629309697906.3951 and
    // 5822482273429.7963, which the rules reproduce (.40 and .80 at two decimals). These
    // two are held to the exact values; every other figure to the sheet's print.
    // The sheet amplifies its whole moment with β = 1.0 (the factor of the imperfection
    // moment): k = 1.42, and Med modified = k (47 + 705 × 4900/300 / 1000) = 82.95 kN·m.
    const Printed rows[] = {
        {"Ac", x.section.Ac, 43189.24, 2},
        {"Ic", x.section.Ic, 148436698.71, 2},
        {"Wpl concrete", x.section.Wpc, 2149202.27, 2},
        {"Steel Grade", x.fy, 275.00, 2},
        {"Grade fck", x.fck, 25.00, 2},
        {"Ec,eff", x.EcEff, 10771.25, 2},
        {"δ", x.delta, 0.590, 3},
        {"d/t", x.dOverT, 48.90, 2},
        {"90ε²", x.localBucklingLimit, 76.91, 2},
        {"Npl,Rd", x.NplRd, 1753.82, 2},
        {"λ", x.lambdaBar, 0.881, 3},
        {"Npl,R", x.NplRk, 2113.73, 2},
        {"Ncr", x.Ncr, 2725.06, 2},
        {"(EI)eff", x.EIeff, 6629309697906.3951, 2},
        {"α", x.curve.alpha, 0.21, 2},
        {"Φ", x.Phi, 0.959, 3},
        {"χ", x.chi, 0.747, 3},
        {"NRd", x.chiNplRd, 1309.23, 2},
        {"Utility Factor", x.compressionUtilisation, 0.54, 2},
        {"factor k", x.kImperfection, 1.42, 2},
        {"(EI)eff,II", x.EIeffII, 5822482273429.7963, 2},
        {"Ncr,eff", x.NcrEff, 2393.40, 2},
        {"Med Modified", x.kImperfection * (47.0 + 705.0 * x.e0 / 1000.0), 82.95, 2},
        {"Point A Na", x.polygon.NplRd, 1753.82, 2},
        {"Point C Nc", x.polygon.NpmRd, 719.82, 2},
        {"Point D ND", x.polygon.NpmHalf, 359.91, 2},
        {"Point D MD", x.polygon.MmaxRd, 96.84, 2},
    };
    for (const Printed& r : rows)
        expectPrinted(r.value, r.printed, r.decimals, r.what);
    EXPECT_TRUE(x.conditions[2].holds) << "Not Slender";
    EXPECT_EQ(x.confinement, Confinement::SlendernessAbove) << "Ignore Confining Effect";
}

// The sheet prints Mpl,Rd (points B and C) as 89.95 kN·m. That figure comes from the
// rectangular-strip neutral axis hn = Npm,Rd / (2 d fcd + 4 t (2 fyd - fcd)) with
// Wpcn = (d - 2t) hn², Wpan = d hn² - Wpcn (the rectangular-section formulas applied with
// b = d): hn = 38.2544 mm, Mn,Rd = 6.8841, Mpl,Rd = 89.9509. The rules solve the circular
// section's own band (see interaction.h): hn = 38.1429 mm, Mn,Rd = 6.8744, Mpl,Rd = 89.9606
// kN·m (40-digit evaluation). The difference is the sheet's approximation, 0.01 %.
TEST(En1994WorkedExample, PointBIsTheExactCircularBandNotTheSheetsRectangularStrip)
{
    const Trial x = exampleTrial();
    EXPECT_NEAR(x.polygon.hn, 38.1429437792, 1e-9);
    EXPECT_NEAR(x.polygon.MplRd, 89.9605718262, 1e-9);

    const double d = 244.5, t = 5.0, fy = 275.0, fcd = 25.0 / 1.5;
    const double hnStrip = x.polygon.NpmRd * 1000.0 / (2 * d * fcd + 4 * t * (2 * fy - fcd));
    const double Wpcn = (d - 2 * t) * hnStrip * hnStrip, Wpan = d * hnStrip * hnStrip - Wpcn;
    const double MplStrip = x.polygon.MmaxRd - (Wpan * fy + 0.5 * Wpcn * fcd) / 1e6;
    expectPrinted(MplStrip, 89.95, 2, "the sheet's Mb");
}

}  // namespace
