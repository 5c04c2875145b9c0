#include "report_sections.h"

#include <cmath>

#include "codes/en1994/figures.h"
#include "codes/en1994/rules/references.h"
#include "report/figure_text.h"
#include "report_figures.h"
#include "step_text.h"
#include "trial_steps.h"

namespace valdrin::codes::en1994 {

namespace {

using report::Item;
using report::ItemTable;
using report::Paragraph;
using report::Section;
using report::StepList;
using report::Table;
namespace ref = rules::ref;

std::string text(std::string_view s) { return std::string(s); }
std::string mm(double t) { return wallNumber(t) + " mm"; }

// A figure, or "—" where it has no value.
std::string cell(const rules::Trial& trial, std::string_view key)
{
    return hasValue(trial, key) ? printedNumber(trial, key) : "—";
}

std::string tube(const DesignRun& run, const rules::Trial& trial)
{
    return "CHS " + inputNumber(run.inputs.d) + " × " + mm(trial.section.t) + ", " +
        rules::steelName(run.inputs.steel) + ", filled with " + rules::concreteName(run.inputs.concrete);
}

// The check with its figures: "compression and bending: MEd,max = 123.45 kN·m ≤
// αM·μd·Mpl,Rd = 150.23 kN·m".
std::string checkText(const rules::Trial& trial, rules::Check check)
{
    const std::string label = checkLabel(check) + ": ";
    if (check == rules::Check::Compression)
        return label + "NEd = " + report::oneDecimal(trial.NEd) + " kN " + (trial.compressionHolds ? "≤" : ">") +
            " χ·Npl,Rd = " + printed(trial, "chi_Npl_Rd");
    if (!std::isfinite(trial.MEdSecond))
        return label + "MEd,max has no finite value (NEd ≥ Ncr,eff)";
    if (!hasValue(trial, "M_Rd"))
        return label + "no moment resistance at NEd (NEd ≥ Npl,Rd,conf)";
    return label + "MEd,max = " + printed(trial, "MEd_max") + " " + (trial.combinedHolds ? "≤" : ">") +
        " αM·μd·Mpl,Rd = " + printed(trial, "M_Rd");
}

std::string utilisationText(double u) { return std::isfinite(u) ? report::reportNumber(u, 4) : "—"; }

// What fails in a trial: its checks and conditions, or empty.
std::string failures(const rules::Trial& trial)
{
    std::string list;
    auto add = [&list](const std::string& what) { list += (list.empty() ? "" : ", ") + what; };
    if (!trial.compressionHolds)
        add(checkLabel(rules::Check::Compression));
    if (!trial.combinedHolds)
        add(checkLabel(rules::Check::Combined));
    for (const Condition& c : trial.conditions)
        if (!c.holds)
            add(c.quantity);
    return list;
}

// The criterion with its ratio: "local buckling d/t: (d/t)/(90 × 235/fy) = 0.9745 ≤ 1.0".
std::string criterionText(const rules::CriterionRatio& c)
{
    const bool strict = c.criterion == rules::Criterion::Critical;
    if (!std::isfinite(c.ratio))
        return criterionLabel(c.criterion) + ": " + ratioSymbol(c) + " has no value (no resistance), not satisfied";
    return criterionLabel(c.criterion) + ": " + ratioSymbol(c) + " = " + utilisationText(c.ratio) + " " +
        (c.holds ? (strict ? "< 1.0" : "≤ 1.0") : (strict ? "≥ 1.0" : "> 1.0"));
}

// The same criterion weighed at another trial.
rules::CriterionRatio criterionAt(const rules::Trial& trial, rules::Criterion criterion)
{
    for (const rules::CriterionRatio& c : rules::criteriaOf(trial))
        if (c.criterion == criterion)
            return c;
    return {};
}

std::string failingConditions(const rules::Trial& trial)
{
    std::string list;
    for (const Condition& c : trial.conditions)
        if (!c.holds)
            list += (list.empty() ? "" : ", ") + c.quantity;
    return list;
}

// Why the search ended without a wall.
std::string searchEnd(const DesignRun& run)
{
    const rules::SearchResult& s = run.search;
    const int next =
        s.outcome == rules::SearchOutcome::BeyondStrengths ? s.nextThickness : static_cast<int>(s.trials.size()) + 1;
    return noTrialReason(run.inputs, next);
}

std::string gradeBands(rules::SteelGrade grade)
{
    std::string bands;
    double fy = 0.0;
    for (int t = 1; rules::yieldStrength(grade, t); ++t) {
        if (*rules::yieldStrength(grade, t) == fy)
            continue;
        fy = *rules::yieldStrength(grade, t);
        bands += (bands.empty() ? "" : ", ") + report::reportNumber(fy, 0) + " N/mm² (" +
            rules::thicknessBand(grade, t) + ")";
    }
    return bands;
}

}  // namespace

std::string minimalityLine(const DesignRun& run)
{
    const rules::Trial& found = *run.search.found;
    const int t = static_cast<int>(found.section.t);
    if (t == 1)
        return "t = 1 mm, the thinnest wall tried, passes";
    return "t = 1–" + mm(t - 1) + ": none passes (section 7 lists what fails in each), so t = " + mm(t) +
        " is the thinnest whole-mm wall that passes";
}

std::string polygonCaption(const rules::Trial& trial)
{
    return "Figure 1  N–M interaction polygon of the section with t = " + mm(trial.section.t) +
        ": A (Npl,Rd,conf; 0), C (Npm,Rd; Mpl,Rd), D (Npm,Rd/2; Mmax,Rd), B (0; Mpl,Rd); ringed: the design "
        "point (MEd,max; NEd) and the resistance αM·μd·Mpl,Rd at NEd.";
}

Section conclusionSection(const DesignRun& run)
{
    Section s {"Conclusion", {}};
    const rules::Trial* trial = run.shown();
    const std::string qualified =
        "satisfied (the checks made by the program; section 6 lists the limits it does not check)";
    if (trial && (run.search.found || run.checked)) {
        const rules::CriterionRatio governing = *run.governing();
        const bool passes = trial->passes;
        const std::string verdict = passes ? qualified : "not satisfied: " + failures(*trial) + " fails";
        s.blocks.push_back(Paragraph {
            (run.checked ? "Checked wall thickness t = " : "Required wall thickness t = ") + mm(trial->section.t) + ": " +
                verdict,
            true});
        ItemTable table;
        table.rows.push_back({"Section", tube(run, *trial)});
        if (run.checked)
            table.rows.push_back(
                {"Governing check", criterionText(governing) + " (the largest ratio of demand over limit)"});
        else if (run.search.previous)
            table.rows.push_back({"Governing check",
                                  criterionText(governing) + " (the check that set the thickness: it fails at t = " +
                                      mm(run.search.previous->section.t) + ")"});
        else
            table.rows.push_back({"Governing check", criterionText(governing) +
                                                         " (the thinnest wall passes; the largest ratio of demand over "
                                                         "limit)"});
        table.rows.push_back({"Utilisation", utilisationText(governing.ratio) + " = " + ratioSymbol(governing) +
                                                 ", the governing check's demand over its limit"});
        for (const rules::Check check : {rules::Check::Compression, rules::Check::Combined}) {
            const double u = check == rules::Check::Compression ? trial->compressionUtilisation : trial->combinedUtilisation;
            table.rows.push_back({"Check: " + checkLabel(check), checkText(*trial, check) + ", utilisation " +
                                                                      utilisationText(u)});
        }
        const std::string failing = failingConditions(*trial);
        table.rows.push_back({"Conditions of use", failing.empty() ? "all hold (section 5)"
                                                                   : "not satisfied: " + failing + " (section 5)"});
        table.rows.push_back({"Limits not checked", "section 6: not checked by the program"});
        if (run.search.found) {
            table.rows.push_back({"Minimality", minimalityLine(run)});
            if (const auto& below = run.search.previous)
                table.rows.push_back({"Wall 1 mm thinner", "t = " + mm(below->section.t) + ": " +
                                                               criterionText(criterionAt(*below, governing.criterion)) +
                                                               "; fails: " + failures(*below)});
        }
        s.blocks.push_back(table);
        return s;
    }
    s.blocks.push_back(Paragraph {"No wall thickness passes: the section is insufficient", true});
    ItemTable table;
    if (run.search.trials.empty()) {
        table.rows.push_back({"Trials", "none: " + searchEnd(run)});
    } else {
        table.rows.push_back(
            {"Trials", "t = 1–" + mm(static_cast<double>(run.search.trials.size())) + ": none passes"});
        table.rows.push_back({"Strongest trial",
                              "t = " + mm(trial->section.t) + " (the trial that comes closest to passing, Note 11): " +
                                  criterionText(*run.governing()) + "; fails: " + failures(*trial)});
        table.rows.push_back({"End of the search", searchEnd(run)});
    }
    s.blocks.push_back(table);
    return s;
}

Section basisSection(const DesignRun& run)
{
    const rules::Inputs& in = run.inputs;
    const rules::ConcreteGrade c = in.concrete;
    std::string concrete = text(ref::kConcreteTable) + ": " + rules::concreteName(c) +
        ", fck = " + report::reportNumber(rules::characteristicStrength(c), 0) +
        " N/mm², Ecm = " + report::reportNumber(rules::tabulatedEcm(c), 0) + " N/mm²";
    if (in.Ecm)
        concrete += "; Ecm given as " + inputNumber(*in.Ecm) + " N/mm² (" + text(ref::kEcmOverride) + ")";
    concrete += "; γc = 1.5 (" + text(ref::kConcreteFactor) + ")";
    ItemTable sources;
    sources.rows = {
        {"Rules",
         text(ref::kMethod) +
             " of EN 1994-1-1:2004, for a concrete-filled circular hollow section without reinforcing bars in axial "
             "compression and uniaxial bending"},
        {"Buckling",
         text(ref::kBucklingCurves) + ": reduction factor χ, curve a (α = 0.21) of " + text(ref::kBucklingCurve) +
             " for ρs = 0"},
        {"Concrete", concrete},
        {"Structural steel",
         rules::yieldStrengthSource(in.steel) + ": " + rules::steelName(in.steel) + ", fy = " + gradeBands(in.steel) +
             "; Ea = 210000 N/mm² (" + text(ref::kSteelModulus) + "); γM0 = γM1 = 1.0 (" + text(ref::kSteelFactor) +
             ")"},
    };
    Section s {"Design basis", {sources}};
    const char* const notes[] = {
        "Note 1: The wall is tried in whole millimetres from t = 1 mm, each trial with fy of its thickness band; the "
        "first trial for which both checks (axial compression; compression and bending) and every condition of use "
        "hold is the answer. The search ends without an answer where d/2 − t ≤ 0 or where no fy is tabulated for "
        "the next wall. A wall given to be checked is checked alone, with fy of its band, and has no minimality.",
        "Note 2: Units: d, t and the section in mm, L in m, forces in kN, moments in kN·m, strengths and moduli in "
        "N/mm², flexural stiffness in kN·m² (N·mm² / 10⁹).",
        "Note 3: The arithmetic runs in extended precision (64 significant bits), each stored value rounded to a "
        "double. Forces, lengths, areas, strengths, moduli and stiffnesses are printed with one decimal, moments "
        "with two, ratios and factors with four; an operand in a substituted formula carries more digits where "
        "needed, so that the printed operation gives the printed result.",
        "Note 4: Defaults: NG,Ed = NEd (all of the axial force permanent: the largest creep reduction of Ec,eff, "
        "the safe side); Ecm from EN 1992-1-1 Table 3.1; M1 = 0; steel S355; concrete C30/37. The creep "
        "coefficient φt has no default: it depends on the humidity, the member size, the age at loading and the "
        "cement (EN 1992-1-1 3.1.4) and must be given.",
        "Note 5: The sign of a moment gives only its direction: e and MEd,max use |MEd|, and r = M1/MEd with M1 "
        "signed alike (−1 ≤ r ≤ 1).",
        "Note 6: L is the buckling length; it is also taken as the column length of Ncr,eff and of the member "
        "imperfection e0 (a pin-ended column; section 6).",
        "Note 7: γM0 = γM1 = 1.0 and γc = 1.5 are the recommended values; a National Annex may set others.",
        "Note 8: Only the checks shown are made: no reinforcing bars, no biaxial bending, no shear, no load "
        "introduction or longitudinal shear, no fire. Section 6 lists the limits of the simplified method that the "
        "program does not check.",
        "Note 9: The neutral axis hn of point B is the root of the equilibrium of the circular band |y| ≤ hn "
        "(the steel at ±fyd, the concrete at fcd in compression), found by bisection in extended precision; "
        "the band's areas need the arcsine and are not printed.",
        "Note 10: A reference gives a paragraph, equation or table number only where the number has been read in the "
        "published text or in a source that cites it; any other rule is named by its subject within the section of "
        "EN 1994-1-1 that holds it.",
        "Note 11: Every check and condition is weighed as a ratio of demand over limit: NEd/(χ·Npl,Rd), "
        "MEd,max/(αM·μd·Mpl,Rd), 0.2/δ or δ/0.9 (the larger), λ̄/2.0, (d/t)/(90 × 235/fy), ρs/6 % and "
        "NEd/Ncr,eff. The governing check of a thickness found is the one that set it: of those that fail 1 mm "
        "thinner, the one with the largest ratio at the thickness found; of the thinnest wall and of a wall checked, "
        "the one with the largest ratio. The utilisation printed is that ratio. When no wall passes, the strongest "
        "trial is shown: the one whose largest ratio is the smallest.",
    };
    for (const char* note : notes)
        s.blocks.push_back(Paragraph {note});
    return s;
}

Section inputsSection(const DesignRun& run, const InputTexts& texts)
{
    const rules::Inputs& in = run.inputs;
    auto source = [&texts](std::string_view key) { return takesDefault(texts, key) ? " (default)" : " (given)"; };
    ItemTable table;
    table.rows = {
        {"Outer diameter d", inputNumber(in.d) + " mm" + source("d")},
        {"Buckling length L", inputNumber(in.L) + " m" + source("l")},
        {"Design axial force NEd", inputNumber(in.NEd) + " kN" + source("n")},
        {"Permanent part NG,Ed",
         in.NGEd ? inputNumber(*in.NGEd) + " kN (given)" : inputNumber(in.NEd) + " kN (NEd, Note 4)"},
        {"Larger end moment MEd", inputNumber(in.MEd) + " kN·m" + source("m")},
        {"Other end moment M1", inputNumber(in.M1) + " kN·m" + source("m1")},
        {"Structural steel", rules::steelName(in.steel) + source("steel")},
        {"Concrete", rules::concreteName(in.concrete) + source("concrete")},
        {"Secant modulus Ecm",
         in.Ecm ? inputNumber(*in.Ecm) + " N/mm² (given, " + text(ref::kEcmOverride) + ")"
                : inputNumber(rules::tabulatedEcm(in.concrete)) + " N/mm² (" + text(ref::kConcreteTable) + ")"},
        {"Creep coefficient φt", inputNumber(*in.phiT) + " (given)"},
    };
    return {"Inputs", {table}};
}

Section calculationSection(const DesignRun& run)
{
    Section s {"Calculation", {}};
    const rules::Trial* trial = run.shown();
    if (!trial) {
        s.blocks.push_back(Paragraph {"No trial: " + searchEnd(run) + "."});
        return s;
    }
    const std::string which = run.checked        ? "The wall checked, t = "
        : run.search.found                       ? "The trial t = "
                                                 : "The strongest trial (Note 11), t = ";
    // Each block is made whole before it goes in: GCC 12 and clang 14 both take that form.
    s.blocks.emplace_back(std::in_place_type<Paragraph>,
                          Paragraph{which + mm(trial->section.t) + ", in the order of the rules (Notes 2 and 3)."});
    for (const StepGroup& group : trialSteps(run.inputs, *trial)) {
        s.blocks.emplace_back(std::in_place_type<Paragraph>, Paragraph{group.heading});
        s.blocks.emplace_back(std::in_place_type<StepList>, StepList{group.steps});
    }
    return s;
}

Section conditionsSection(const DesignRun& run)
{
    Section s {"Conditions of use", {}};
    const rules::Trial* trial = run.shown();
    if (!trial) {
        s.blocks.push_back(Paragraph {"No trial, no conditions to check."});
        return s;
    }
    Table table {{"Quantity", "Value", "Limit", "Holds", "Reference"}, {}};
    for (const Condition& c : trial->conditions)
        table.rows.push_back({c.quantity, std::isfinite(c.value) ? report::reportNumber(c.value, c.decimals) : "—",
                              c.limit, c.holds ? "✔" : "✘", c.reference});
    s.blocks.push_back(table);
    const std::string failing = failingConditions(*trial);
    s.blocks.push_back(Paragraph {failing.empty() ? "Every condition holds." : "Not satisfied: " + failing + "."});
    return s;
}

Section uncheckedSection()
{
    Section s {"Limits not checked by the program", {}};
    s.blocks.push_back(Paragraph {
        "These limits of the simplified method of EN 1994-1-1 for a concrete-filled tube are not checked by the "
        "program: it has no input they could be checked from. The checker confirms each for the column."});
    Table table {{"Limit", "Set by", "Status"}, {}};
    for (const UncheckedLimit& limit : uncheckedLimits())
        table.rows.push_back({limit.subject, limit.reference, "not checked by the program"});
    s.blocks.push_back(table);
    return s;
}

Section minimalitySection(const DesignRun& run)
{
    Section s {"Minimality of the wall", {}};
    if (const auto& found = run.search.found) {
        const rules::CriterionRatio governing = *run.governing();
        s.blocks.push_back(Paragraph {"The checks of the wall found, t = " + mm(found->section.t) +
                                      "; the governing check is " + criterionLabel(governing.criterion) + ":"});
        s.blocks.push_back(StepList {checkSteps(*found, governing.criterion)});
        if (const auto& below = run.search.previous) {
            s.blocks.push_back(Paragraph {"The checks of the wall 1 mm thinner, t = " + mm(below->section.t) + ":"});
            s.blocks.push_back(StepList {checkSteps(*below, governing.criterion)});
        }
    }
    if (run.search.trials.empty()) {
        s.blocks.push_back(Paragraph {"No trial."});
        return s;
    }
    s.blocks.push_back(Paragraph {"Every trial of the search:"});
    Table table {{"t (mm)", "fy (N/mm²)", "λ̄", "χ·Npl,Rd (kN)", "NEd/(χ·Npl,Rd)", "MEd,max (kN·m)",
                  "αM·μd·Mpl,Rd (kN·m)", "MEd,max/(αM·μd·Mpl,Rd)", "Fails"},
                 {}};
    for (const rules::Trial& trial : run.search.trials) {
        const std::string fails = failures(trial);
        table.rows.push_back({report::reportNumber(trial.section.t, 0), cell(trial, "fy"), cell(trial, "lambda_bar"),
                              cell(trial, "chi_Npl_Rd"), cell(trial, "u_compression"), cell(trial, "MEd_max"), cell(trial, "M_Rd"),
                              cell(trial, "u_combined"), fails.empty() ? "— (passes)" : fails});
    }
    s.blocks.push_back(table);
    if (run.search.found)
        s.blocks.push_back(Paragraph {minimalityLine(run) + "."});
    else
        s.blocks.push_back(Paragraph {"None of the walls tried passes; " + searchEnd(run) + "."});
    return s;
}

Section polygonSection(const DesignRun& run)
{
    Section s {"N–M interaction", {}};
    const rules::Trial* trial = run.shown();
    if (!trial) {
        s.blocks.push_back(Paragraph {"No trial, no polygon."});
        return s;
    }
    s.blocks.push_back(polygonFigure(*trial, polygonCaption(*trial)));
    Table points {{"Point", "N (kN)", "M (kN·m)"}, {}};
    const rules::Polygon& p = trial->polygon;
    points.rows = {
        {"A", printedNumber(*trial, "Npl_Rd_conf"), "0.00"},
        {"C", printedNumber(*trial, "Npm_Rd"), printedNumber(*trial, "Mpl_Rd")},
        {"D", report::oneDecimal(p.NpmHalf), printedNumber(*trial, "Mmax_Rd")},
        {"B", "0.0", printedNumber(*trial, "Mpl_Rd")},
        {"design point", report::oneDecimal(trial->NEd), cell(*trial, "MEd_max")},
        {"resistance at NEd", report::oneDecimal(trial->NEd),
         hasValue(*trial, "M_Rd") ? printedNumber(*trial, "M_Rd") : "— (NEd ≥ Npl,Rd,conf: none)"},
    };
    s.blocks.push_back(points);
    return s;
}

Section capacitySection(const DesignRun& run)
{
    Section s {"Resistance against the wall thickness", {}};
    if (!run.shown()) {
        s.blocks.push_back(Paragraph {"No trial, no curve."});
        return s;
    }
    std::string span = run.checked ? "every whole-mm wall from 1 mm to twice the wall checked (at least to "
                                     "10 mm) that the tube and the fy table allow"
        : run.search.found               ? "the trials of the search and, beyond the wall found, as many "
                                           "whole-mm walls again (at least to 10 mm) that the tube and the "
                                           "fy table allow"
                                         : "every trial of the search";
    if (run.checked && !isWholeWall(run.checked->section.t))
        span += ", and the wall checked, t = " + mm(run.checked->section.t);
    s.blocks.push_back(capacityFigure(
        run,
        "Figure 2  Resistance over demand of the resistance checks (1 over the larger of NEd/(χ·Npl,Rd) and "
        "MEd,max/(αM·μd·Mpl,Rd); 0 where the wall has no resistance) against the wall thickness, one point per "
        "whole-mm wall: " +
            span +
            ". The wall passes its checks where the curve reaches 1.0 and every condition of use holds; "
            "dashed lines: fy changes with the thickness band."));
    return s;
}

Section signOffSection(const std::string& command)
{
    return {"Sign-off",
            {Paragraph {"Designed: ____________    Checked: ____________    Approved: ____________"},
             Paragraph {"Reproduce: " + command}}};
}

}  // namespace valdrin::codes::en1994
