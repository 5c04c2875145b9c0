/*
 * Writes a finished run out as a calculation report: verdict, basis, inputs, worked steps,
 * interaction chart, checks, the trials of a search and a command that repeats the run. The
 * strengths come ready from the trial; here they are only formatted, and the formulas beside them
 * are text that has to agree with the rules that made the numbers. buildReport chooses the shown
 * trial and gives it to the helpers for steps, conditions and chart, so all of them speak of the
 * same wall. It needs a run that has a trial to show. Sections are numbered at the very end,
 * because one of them appears only for a search.
 */
#include "report.h"

#include <cmath>

#include "codes/aisc360/inputs.h"
#include "kernel/extended.h"
#include "kernel/fixed_point.h"
#include "kernel/number_text.h"

namespace valdrin::aisc360 {

namespace {

using report::CalculationStep;

std::string fx(double v, int d) { return formatFixed(v, d); }
std::string u8(std::string_view s) { return std::string(s); }

std::string methodText(Method m) { return m == Method::Lrfd ? "LRFD" : "ASD"; }

// The decimals a quantity of each kind is printed with in a system of units.
struct Decimals {
    int length, area, inertia, force, stress;
};
// The values follow the order of the fields. Ac and Ag do not use the area decimals: they are
// printed with 2 in US units and 0 in SI. D and the given lengths and forces have their own
// settings where they are printed.
Decimals decimalsOf(Units units) { return units == Units::Us ? Decimals {4, 3, 2, 1, 2} : Decimals {4, 0, 0, 1, 1}; }

// Each step is given as symbol, title, formula, formula with numbers, result and reference or
// remark. The numbers put into a formula are rounded for print while the result comes from the
// unrounded trial, so working a line by hand can differ in the last digit.
std::vector<CalculationStep> stepsOf(const Inputs& in, const Trial& t)
{
    const UnitSystem& u = unitSystem(in.units);
    const Decimals d = decimalsOf(in.units);
    const bool us = in.units == Units::Us;
    const bool lrfd = in.method == Method::Lrfd;
    const bool erw = in.tube == Tube::Erw;
    const std::string len = u8(u.length), force = u8(u.force), stress = u8(u.stress), area = u8(u.area), moment = u8(u.moment);
    // Text only: the trial was calculated with the rules' own modulus, so this has to be the same
    // value. It is written out again in the inputs table and the units note.
    const std::string Es = us ? "29 000" : "200 000";
    // A stress × an area in the force unit: kips as they are, N / 1000 in kN.
    const std::string toForce = us ? "" : " / 1000";
    std::vector<CalculationStep> s;
    // An ERW wall of 0.25 in nominal gives t = 0.93 × 0.25 = 0.2325 in. Every later step uses this
    // design wall, not the nominal one.
    s.push_back({"t", "design wall thickness", erw ? "t = 0.93 × t,nom (ERW)" : "t = t,nom (seamless)",
                 erw ? "= 0.93 × " + fx(t.tNom, d.length) : "= " + fx(t.tNom, d.length), "= " + fx(t.t, d.length) + " " + len,
                 u8(ref::kDesignWall)});
    // With D = 10 in and t = 0.2325 in, λ = 43.01.
    s.push_back({"D/t", "width-to-thickness ratio λ", "λ = D/t", "= " + fx(in.D, d.length - 1) + " / " + fx(t.t, d.length),
                 "= " + fx(t.lambda, 2), "B4.1b"});
    // For the same tube Di = 10 − 2 × 0.2325 = 9.535 in and As = 7.134 in².
    s.push_back({"As", "area of the steel", "As = π(D² − Di²)/4, Di = D − 2t = " + fx(t.Di, d.length) + " " + len,
                 "= π × (" + fx(in.D, d.length - 1) + "² − " + fx(t.Di, d.length) + "²) / 4", "= " + fx(t.As, d.area) + " " + area, ""});
    s.push_back({"Ac", "area of the concrete", "Ac = πDi²/4", "= π × " + fx(t.Di, d.length) + "² / 4",
                 "= " + fx(t.Ac, us ? 2 : 0) + " " + area, ""});
    s.push_back({"As/Ag", "steel ratio", "As/Ag ≥ 0.01", "= " + fx(t.As, d.area) + " / " + fx(t.Ag, us ? 2 : 0),
                 "= " + fx(t.steelRatio, 4), u8(ref::kFilledLimits)});
    s.push_back({"Ec", "modulus of the concrete", us ? "Ec = wc^1.5 √f′c" : "Ec = 0.043wc^1.5 √f′c",
                 (us ? "= " : "= 0.043 × ") + fx(in.wc, 1) + "^1.5 × √" + fx(in.fc, 2), "= " + fx(t.Ec, 0) + " " + stress,
                 u8(ref::kModulus)});
    // For Fy = 50 ksi, E/Fy = 580 and the limits are 87.00, 110.20 and 179.80. The class printed
    // is the one stored in the trial; it is not decided again here.
    s.push_back({"λp, λr", "limits for compression", "λp = 0.15E/Fy, λr = 0.19E/Fy, max 0.31E/Fy",
                 "E = Es = " + Es + " " + stress + ", Fy = " + fx(in.Fy, d.stress) + " " + stress,
                 "λ = " + fx(t.lambda, 2) + "; limits " + fx(t.lpC, 2) + ", " + fx(t.lrC, 2) + ", " + fx(t.lmaxC, 2) + ": " +
                     classText(t.compression),
                 u8(ref::kClassification)});
    // Printed for every class, though a slender-element section does not use it: its Pno is built
    // from Fn instead.
    s.push_back({"Pp", "plastic axial strength", "Pp = Fy·As + C2·f′c·Ac, C2 = 0.95 (I2-9b)",
                 "= (" + fx(in.Fy, d.stress) + " × " + fx(t.As, d.area) + " + 0.95 × " + fx(in.fc, 2) + " × " + fx(t.Ac, us ? 2 : 0) +
                     ")" + toForce,
                 "= " + fx(t.Pp, d.force) + " " + force, u8(ref::kFilledCompression) + "(a)"});
    // The class in compression picks the steps to Pno. It is separate from the class in flexure,
    // which has lower and higher limits of its own, so one wall can be compact here and noncompact
    // there.
    if (t.compression == Slenderness::Noncompact) {
        s.push_back({"Py", "", "Py = Fy·As + 0.7f′c·Ac (I2-9d)",
                     "= (" + fx(in.Fy, d.stress) + " × " + fx(t.As, d.area) + " + 0.7 × " + fx(in.fc, 2) + " × " + fx(t.Ac, us ? 2 : 0) +
                         ")" + toForce,
                     "= " + fx(t.Py, d.force) + " " + force, u8(ref::kFilledCompression) + "(b)"});
        // The reduction is quadratic, from Pp at λp to Py at λr. With limits 87 and 110.2 and λ =
        // 100, (13 / 23.2)² = 0.314, so 31.4 % of the difference between Pp and Py is taken off.
        s.push_back({"Pno", "nominal strength without length effects", "Pno = Pp − (Pp − Py)/(λr − λp)² × (λ − λp)² (I2-9c)",
                     "= " + fx(t.Pp, 1) + " − (" + fx(t.Pp, 1) + " − " + fx(t.Py, 1) + ")/(" + fx(t.lrC, 2) + " − " + fx(t.lpC, 2) +
                         ")² × (" + fx(t.lambda, 2) + " − " + fx(t.lpC, 2) + ")²",
                     "= " + fx(t.Pno, 1) + " " + force, u8(ref::kFilledCompression) + "(b)"});
    } else if (t.compression == Slenderness::Slender) {
        // The bracket has no unit, so Fn comes out in the unit of Fy. With Fy = 50 ksi and λ =
        // 120: 0.72 × 50 / 0.2069^0.2 = 49.33 ksi.
        s.push_back({"Fn", "critical buckling stress of the round steel section", "Fn = 0.72Fy / ((D/t)·Fy/Es)^0.2 (I2-11)",
                     "= 0.72 × " + fx(in.Fy, d.stress) + " / (" + fx(t.lambda, 2) + " × " + fx(in.Fy, d.stress) + " / " + Es + ")^0.2",
                     "= " + fx(t.Fn, 2) + " " + stress, u8(ref::kFilledCompression) + "(c)"});
        s.push_back({"Pno", "nominal strength without length effects", "Pno = Fn·As + 0.7f′c·Ac (I2-9e)",
                     "= (" + fx(t.Fn, 2) + " × " + fx(t.As, d.area) + " + 0.7 × " + fx(in.fc, 2) + " × " + fx(t.Ac, us ? 2 : 0) + ")" +
                         toForce,
                     "= " + fx(t.Pno, 1) + " " + force, u8(ref::kFilledCompression) + "(c)"});
    } else {
        // Nothing is substituted, since the result repeats the Pp of the step before.
        s.push_back({"Pno", "nominal strength without length effects", "Pno = Pp (I2-9a)", "", "= " + fx(t.Pno, 1) + " " + force,
                     u8(ref::kFilledCompression) + "(a)"});
    }
    // The cap is reached when As/Ag goes above 0.15. A steel ratio of 0.20 gives 1.05, which is
    // printed with "> 0.9" before the capped value so that the reader sees why 0.9 was used.
    s.push_back({"C3", "coefficient of effective rigidity", "C3 = 0.45 + 3(As/Ag) ≤ 0.9 (I2-13)",
                 t.C3raw > 0.9 ? "= 0.45 + 3 × " + fx(t.steelRatio, 4) + " = " + fx(t.C3raw, 4) + " > 0.9"
                               : "= 0.45 + 3 × " + fx(t.steelRatio, 4),
                 "= " + fx(t.C3, 4), t.C3raw > 0.9 ? "the cap 0.9 applies" : ""});
    s.push_back({"EIeff", "effective stiffness", "EIeff = Es·Is + C3·Ec·Ic (I2-12)",
                 "= " + Es + " × " + fx(t.Is, d.inertia) + " + " + fx(t.C3, 4) + " × " + fx(t.Ec, 0) + " × " + fx(t.Ic, d.inertia),
                 "= " + fx(t.EIeff, 0) + " " + u8(u.stiffness), u8(ref::kFilledCompression)});
    // Lc is given in ft or m while EIeff is in inches or millimetres, hence the factor: 15 ft
    // enters as 180 in. In SI the result in N is then divided by 1000.
    s.push_back({"Pe", "elastic critical buckling load", "Pe = π²·EIeff/Lc² (I2-4)",
                 "= π² × " + fx(t.EIeff, 0) + " / (" + fx(in.Lc, 2) + (us ? " × 12)²" : " × 1000)²") + toForce,
                 "= " + fx(t.Pe, 1) + " " + force, u8(ref::kFlexuralBuckling)});
    // The branch is taken again here just to print the right formula, so the limit 2.25 has to
    // stay the one by which Pn was calculated. The two curves nearly meet there: 0.658^2.25 and
    // 0.877 / 2.25 are both about 0.390.
    s.push_back({"Pn", "nominal compressive strength",
                 t.PnoPe <= 2.25 ? "Pno/Pe ≤ 2.25: Pn = Pno·0.658^(Pno/Pe) (I2-2)" : "Pno/Pe > 2.25: Pn = 0.877Pe (I2-3)",
                 t.PnoPe <= 2.25 ? "= " + fx(t.Pno, 1) + " × 0.658^" + fx(t.PnoPe, 4) : "= 0.877 × " + fx(t.Pe, 1),
                 "= " + fx(t.Pn, 1) + " " + force, "Pno/Pe = " + fx(t.PnoPe, 4) + "; " + u8(ref::kFlexuralBuckling)});
    // A Pn of 800 kips gives 600 under LRFD and 400 under ASD.
    s.push_back({"Pc", "available compressive strength", lrfd ? "Pc = φc·Pn, φc = 0.75" : "Pc = Pn/Ωc, Ωc = 2.00",
                 lrfd ? "= 0.75 × " + fx(t.Pn, 1) : "= " + fx(t.Pn, 1) + " / 2.00", "= " + fx(t.Pc, 1) + " " + force,
                 u8(ref::kFlexuralBuckling)});
    s.push_back({"λp,f", "limits for flexure", "λp = 0.09E/Fy, λr = 0.31E/Fy", "",
                 "λ = " + fx(t.lambda, 2) + "; limits " + fx(t.lpF, 2) + ", " + fx(t.lrF, 2) + ": " + classText(t.flexure),
                 u8(ref::kFlexureClass)});
    // No numbers are substituted here or for Mp, because the axis is the root of an equation found
    // by halving and has no closed expression to fill in.
    s.push_back({"y0", "plastic neutral axis above the centre",
                 "Fy·(2As,c − As) + 0.95f′c·Ac,c = 0 (steel at Fy in tension and compression, concrete at 0.95f′c in compression)", "",
                 "= " + fx(t.y0, d.length) + " " + len, u8(ref::kPlastic)});
    s.push_back({"Mp", "plastic moment", "Mp = 2Fy·Qs,c + 0.95f′c·Qc,c, Q = (2/3)ρ³sin³α of each segment", "",
                 "= " + fx(t.Mp, 1) + " " + moment, u8(ref::kFilledFlexure) + "(a)"});
    // A compact section reaches Mp, so the elastic axis and the first-yield moment matter only
    // past λp,f. Both are then needed for Mn.
    if (t.flexure != Slenderness::Compact) {
        const bool slender = t.flexure == Slenderness::Slender;
        // By the printed limits λr for flexure equals the maximum D/t, 0.31E/Fy. A section slender
        // in flexure is therefore also beyond that maximum.
        if (slender)
            s.push_back({"Fn", "stress limit of the compressed steel", "Fn = 0.72Fy / ((D/t)·Fy/Es)^0.2 (I2-11)", "",
                         "= " + fx(t.FnFlexure, 2) + " " + stress, u8(ref::kFilledFlexure) + "(c)"});
        s.push_back({"yn", "elastic neutral axis above the centre (concrete cracked in tension)",
                     "Es·(−yn·As) + Ec·(Qc,c − yn·Ac,c) = 0", "", "= " + fx(t.yElastic, d.length) + " " + len,
                     u8(ref::kFilledFlexure) + (slender ? "(c)" : "(b)")});
        // In a slender-element section the compressed steel is limited to Fn instead of Fy, and
        // the label follows that choice.
        s.push_back({"My", "first-yield moment",
                     std::string("linear elastic stresses, the first of: steel in tension at Fy, steel in compression at ") +
                         (slender ? "Fn" : "Fy") + ", concrete at 0.7f′c",
                     "", "= " + fx(t.My, 1) + " " + moment, u8(ref::kFilledFlexure) + (slender ? "(c)" : "(b)")});
    }
    // For a noncompact section the fall from Mp to My is linear, unlike the squared term in Pno.
    // With λp = 52.2, λr = 179.8 and λ = 100 it takes off 47.8 / 127.6 = 37.5 % of the difference.
    // In the other classes Mn repeats a moment already shown, so the substitution stays empty.
    const std::string mnFormula = t.flexure == Slenderness::Compact   ? "Mn = Mp (I3-5a)"
        : t.flexure == Slenderness::Noncompact ? "Mn = Mp − (Mp − My)(λ − λp)/(λr − λp) (I3-5b)"
                                                : "Mn = My";
    const std::string mnSubstituted = t.flexure == Slenderness::Noncompact
        ? "= " + fx(t.Mp, 1) + " − (" + fx(t.Mp, 1) + " − " + fx(t.My, 1) + ") × (" + fx(t.lambda, 2) + " − " + fx(t.lpF, 2) + ")/(" +
            fx(t.lrF, 2) + " − " + fx(t.lpF, 2) + ")"
        : "";
    s.push_back({"Mn", "nominal flexural strength", mnFormula, mnSubstituted, "= " + fx(t.Mn, 1) + " " + moment,
                 u8(ref::kFilledFlexure)});
    s.push_back({"Mc", "available flexural strength", lrfd ? "Mc = φb·Mn, φb = 0.90" : "Mc = Mn/Ωb, Ωb = 1.67",
                 lrfd ? "= 0.90 × " + fx(t.Mn, 1) : "= " + fx(t.Mn, 1) + " / 1.67", "= " + fx(t.Mc, 1) + " " + moment,
                 u8(ref::kFilledFlexure)});
    s.push_back({"Pr/Pc", "axial ratio", "Pr/Pc", "= " + fx(in.Pr, 1) + " / " + fx(t.Pc, 1), "= " + fx(t.PrPc, 4), ""});
    // h11a decides symbol, formula and numbers together. Pr/Pc = 0.3 with Mr/Mc = 0.45 gives 0.3 +
    // 8/9 × 0.45 = 0.7 by H1-1a. The moment ratio has no step of its own; it is first seen here.
    s.push_back({t.h11a ? "H1-1a" : "H1-1b", "combined compression and flexure",
                 t.h11a ? "Pr/Pc ≥ 0.2: Pr/Pc + 8/9·Mr/Mc ≤ 1.0" : "Pr/Pc < 0.2: Pr/(2Pc) + Mr/Mc ≤ 1.0",
                 t.h11a ? "= " + fx(t.PrPc, 4) + " + 8/9 × " + fx(t.MrMc, 4) : "= " + fx(t.PrPc, 4) + " / 2 + " + fx(t.MrMc, 4),
                 "= " + fx(t.interaction, 4), u8(ref::kCombined)});
    return s;
}

report::Table conditionsTable(const Trial& t)
{
    report::Table table {{"Quantity", "Value", "Limit", "Holds", "Reference"}, {}};
    // Each condition brings its own number of decimals and a verdict already reached. The two
    // strength rows after the loop are judged here.
    for (const Condition& c : t.conditions)
        table.rows.push_back({c.quantity, formatFixed(c.value, c.decimals), c.limit, c.holds ? "yes" : "no", c.reference});
    // The unrounded ratio is compared, so 1.00004 prints as 1.0000 and still says "no".
    table.rows.push_back({"Pr/Pc", fx(t.PrPc, 4), "≤ 1.0", t.PrPc <= 1 ? "yes" : "no", u8(ref::kFlexuralBuckling)});
    table.rows.push_back({t.h11a ? "H1-1a" : "H1-1b", fx(t.interaction, 4), "≤ 1.0", t.interaction <= 1 ? "yes" : "no",
                          u8(ref::kCombined)});
    return table;
}

std::string failuresOf(const Trial& t)
{
    std::string why;
    // Exactly 1 counts as holding, the same test by which governingOf decides what failed one step
    // thinner.
    for (const CriterionRatio& r : t.ratios)
        if (r.ratio > 1)
            why += (why.empty() ? "" : "; ") + criterionName(r.criterion) + " (ratio " + formatFixed(r.ratio, 4) + ")";
    return why.empty() ? "none" : why;
}

std::string commandOf(const Run& run, const codes::InputTexts& texts, const std::string& checkedWall)
{
    const Inputs& in = run.inputs;
    std::string c = "valdrin-cli --code aisc360-22";
    if (in.units == Units::Si)
        c += " --units si";
    // Numbers are written from the values as read, not from the user's texts, so defaults and
    // conversions are already in them.
    c += " --d " + shortestText(in.D) + " --l " + shortestText(in.Lc) + " --n " + shortestText(in.Pr) + " --m " +
        shortestText(in.Mr) + " --fpc " + shortestText(in.fc);
    // A steel name is present only when Fy was taken from that steel; otherwise the yield stress
    // itself has to be repeated.
    if (!in.steel.empty())
        c += " --steel " + in.steel;
    else
        c += " --fy " + shortestText(in.Fy);
    // wc is written even when it was the default. In an SI run that is the converted value, and
    // being given explicitly it is not converted a second time when the command is run.
    c += " --wc " + shortestText(in.wc) + " --tube " + inputText(texts, "tube") + " --method " + inputText(texts, "method");
    if (run.checked)
        c += " --check-t " + checkedWall;
    return c;
}


// The wall as --check-t names it again: the sixteenth as a fraction, another wall as
// its number in the run's unit.
std::string checkText(const Trial& t, Units units)
{
    if (t.sixteenths > 0 && units == Units::Us) {
        // The name ends in " in", and the three characters are cut off: "5/16 in" becomes "5/16".
        // The quotes keep a wall such as 1 1/8, which holds a space, together as one argument. An
        // SI run gets the number in mm instead.
        const std::string name = sixteenthsText(t.sixteenths);
        return "\"" + name.substr(0, name.size() - 3) + "\"";
    }
    return shortestText(t.tNom);
}

std::string unitsNote(Units units)
{
    if (units == Units::Us)
        return "US customary units: in, ft, kips, kip·ft, ksi, lb/ft³; Es = 29 000 ksi, Ec = wc^1.5·√f′c (I2.1b).";
    // The two conversion factors are printed from functions instead of being typed in; the one for
    // wc is the very function readInputs multiplies by, so note and calculation cannot drift
    // apart.
    return "SI units as the standard gives them beside the US customary ones: mm, m, kN, kN·m, MPa, kg/m³; Es = 200 000 MPa, "
           "Ec = 0.043wc^1.5·√f′c (I2.1b); N·mm are divided by 1000 for kN and by 10⁶ for kN·m. Conversion factors used: 1 in = "
           "25.4 mm (the walls are sixteenths of an inch), 1 ksi = " +
        formatFixed(megapascalsPerKsi(), 6) + " MPa (the yield stress of a listed steel), 1 lb/ft³ = " +
        formatFixed(kilogramsPerCubicMetrePerPcf(), 6) + " kg/m³ (the default wc).";
}

}  // namespace

report::PlotFigure interactionFigure(const Run& run)
{
    const Trial& t = *run.shown();
    const Inputs& in = run.inputs;
    const UnitSystem& u = unitSystem(in.units);
    report::PlotFigure f;
    f.title = "N–M interaction, AISC 360-22 H1.1";
    f.caption = "H1-1a from (0, Pc) to (0.9Mc, 0.2Pc), H1-1b on to (Mc, 0), at t,nom = " + wallName(t, in.units) +
        "; the ring is the design point (|Mr|, Pr), interaction " + fx(t.interaction, 4) + ".";
    f.xTitle = "M (" + u8(u.moment) + ")";
    f.yTitle = "P (" + u8(u.force) + ")";
    double at02 = 0, m09 = 0;
    // The corner where the two equations meet: at Pr/Pc = 0.2 and Mr/Mc = 0.9 both 0.2 + 8/9 × 0.9
    // and 0.2 / 2 + 0.9 are 1. With Pc = 600 and Mc = 100 it lies at (90, 120).
    store(at02, Ext(0.2L) * Ext(t.Pc));
    store(m09, Ext(0.9L) * Ext(t.Mc));
    f.curve = {{0.0, t.Pc, "Pc"}, {m09, at02, ""}, {t.Mc, 0.0, "Mc"}};
    // The curve is drawn for positive moments only, and the sign of Mr is only its direction, so
    // the absolute value is plotted.
    f.highlighted = {{std::fabs(in.Mr), in.Pr, "(" + fx(std::fabs(in.Mr), 1) + ", " + fx(in.Pr, 1) + ")"}};
    f.level = report::PlotLevel {in.Pr, "Pr = " + fx(in.Pr, 1) + " " + u8(u.force)};
    return f;
}

report::Report buildReport(const Run& run, const codes::InputTexts& texts, const report::ReportHeader& header)
{
    const Inputs& in = run.inputs;
    const UnitSystem& u = unitSystem(in.units);
    const Decimals d = decimalsOf(in.units);
    // Precondition: shown() is not null, so a run without trials must not come here.
    const Trial& t = *run.shown();
    const std::string len = u8(u.length);
    report::Report r;
    r.title = "Concrete-filled round HSS column: wall thickness to ANSI/AISC 360-22";
    report::fillHeader(r, header);
    r.found = t.passes;
    // The header thickness is in whole millimetres: 5/16 in is 7.9375 mm and becomes 8. It is 0
    // when the shown wall fails, while the verdict below names the exact wall.
    r.thickness = t.passes ? static_cast<std::int32_t>(std::lround(wallMillimetres(t, in.units))) : 0;
    r.checkCommand = commandOf(run, texts, checkText(t, in.units));
    r.furniture = report::englishFurniture();
    const CriterionRatio governing = governingOf(run);
    const std::string wall = wallName(t, in.units);

    report::Section conclusion {"Conclusion", {}};
    std::string verdict;
    // The cases follow the order in which shown() chooses its trial, so the sentence fits the wall
    // being described. In the last one the wall shown fails.
    if (run.checked)
        verdict = "The nominal wall " + wall + (t.passes ? " satisfies" : " does not satisfy") + " the checks made by the program.";
    else if (run.search.found)
        verdict = "Nominal wall thickness t,nom = " + wall + " (" + fx(t.tNom, d.length) + " " + len + "; design wall t = " +
            fx(t.t, d.length) + " " + len + "): the thinnest wall in steps of 1/16 in that satisfies the checks made by the program.";
    else
        verdict = "No nominal wall below D/2 satisfies the checks made by the program; the strongest trial, " + wall + ", is shown.";
    conclusion.blocks.push_back(report::Paragraph {verdict, true});
    // "Section 6" is fixed text: it holds while the list of unchecked limits stays sixth in
    // r.sections.
    conclusion.blocks.push_back(report::Paragraph {"Governing check: " + criterionName(governing.criterion) + ", ratio " +
                                                   formatFixed(governing.ratio, 4) +
                                                   ". The limits the program does not check are listed in section 6."});

    report::Section basis {"Design basis", {}};
    basis.blocks.push_back(report::Paragraph {
        "ANSI/AISC 360-22, Specification for Structural Steel Buildings, Chapter I: filled composite member, round HSS or pipe filled "
        "with normal-weight concrete, no reinforcing bars; " +
        methodText(in.method) + (in.method == Method::Lrfd ? " (φc = 0.75, φb = 0.90)." : " (Ωc = 2.00, Ωb = 1.67).")});
    // These notes describe in words what the search and the rules do, such as the first wall, the
    // step and the 0.93. A change there has to be repeated here by hand.
    basis.blocks.push_back(report::Paragraph {
        "Notes. (1) Pr and Mr are required strengths that already include second-order effects (I5 refers to Chapter C); the program "
        "does no analysis. (2) " +
        unitsNote(in.units) +
        " (3) The walls tried are nominal thicknesses from 1/8 in in steps of 1/16 in; the strengths use the design wall of B4.2 "
        "(0.93 × nominal for ERW HSS). (4) Material limits of I1.3 and the range of wc of I2.1b are checked on input. (5) The "
        "plastic and the elastic neutral axes are found by halving in extended precision. (6) The permission of I2.2b to take no "
        "less than the bare steel strength of Chapter E is not used (conservative). (7) First yield (I3.4b(b), (c)) is taken at "
        "the first of: the extreme tensile steel at Fy, the extreme compressed steel at Fy (Fn for a slender-element section) "
        "and the extreme concrete fibre at 0.7f′c, with plane sections and the concrete cracked in tension. (8) Interaction by "
        "H1.1 (H1-1a, H1-1b), which I5 permits for every filled section."});

    report::Section inputs {"Inputs", {}};
    report::ItemTable items;
    items.rows = {{"outside diameter D", fx(in.D, d.length - 1) + " " + len},
                  {"effective length Lc", fx(in.Lc, 2) + " " + u8(u.lc)},
                  {"required axial strength Pr", fx(in.Pr, 1) + " " + u8(u.force)},
                  {"required flexural strength Mr", fx(in.Mr, 1) + " " + u8(u.moment)},
                  {"concrete f′c", fx(in.fc, 2) + " " + u8(u.stress)},
                  {"steel", (in.steel.empty() ? std::string("Fy given") : in.steel) + ", Fy = " + fx(in.Fy, d.stress) + " " + u8(u.stress)},
                  {"concrete weight wc", fx(in.wc, 1) + " " + u8(u.weight)},
                  {"tube", in.tube == Tube::Erw ? "ERW (design wall 0.93 × nominal)" : "seamless (design wall = nominal)"},
                  {"design method", methodText(in.method)},
                  {"Es", in.units == Units::Us ? "29 000 ksi" : "200 000 MPa"}};
    inputs.blocks.push_back(items);

    report::Section calc {"Calculation at t,nom = " + wall, {}};
    calc.blocks.push_back(report::StepList {stepsOf(in, t)});
    calc.blocks.push_back(interactionFigure(run));

    report::Section conditions {"Conditions and checks", {}};
    conditions.blocks.push_back(conditionsTable(t));

    report::Section unchecked {"Limits not checked by the program", {}};
    report::Table list {{"Limit", "Reference"}, {}};
    for (const UncheckedLimit& l : uncheckedLimits())
        list.rows.push_back({l.subject, l.reference});
    unchecked.blocks.push_back(list);

    // The sections are copied at this point, so anything added to these local ones later would not
    // reach the report.
    r.sections = {conclusion, basis, inputs, calc, conditions, unchecked};
    // A wall checked alone has no neighbours to compare, so this section belongs to searches only.
    // When no wall was found it holds just the table of trials.
    if (!run.checked) {
        report::Section minimality {"Minimality", {}};
        // The proof that the wall is the thinnest: the step below it fails, with the criteria and
        // ratios named. Without a thinner trial the found wall was the first one tried.
        if (const Trial* below = run.below())
            minimality.blocks.push_back(report::Paragraph {"The wall one step thinner, " + wallName(*below, in.units) +
                                                           ", fails: " + failuresOf(*below) + "."});
        else if (run.search.found)
            minimality.blocks.push_back(report::Paragraph {"The first wall tried, 1/8 in, passes."});
        report::Table trials {{"t,nom", "D/t", "Pc (" + u8(u.force) + ")", "H1-1", "fails"}, {}};
        for (const Trial& x : run.search.trials)
            trials.rows.push_back({wallName(x, in.units), fx(x.lambda, 2), fx(x.Pc, 1), fx(x.interaction, 4), failuresOf(x)});
        minimality.blocks.push_back(trials);
        r.sections.push_back(minimality);
    }
    // Added after the optional section, so it becomes number 7 for a checked wall and 8 for a
    // search.
    report::Section signOff {"Reproduction", {}};
    signOff.blocks.push_back(report::Paragraph {"Designed: ____________    Checked: ____________"});
    signOff.blocks.push_back(report::Paragraph {r.checkCommand});
    r.sections.push_back(signOff);
    // Numbering has to wait until the list is complete; the position in the list is the only
    // source of the numbers.
    for (std::size_t i = 0; i < r.sections.size(); ++i)
        r.sections[i].heading = std::to_string(i + 1) + " " + r.sections[i].heading;
    return r;
}

}  // namespace valdrin::aisc360
