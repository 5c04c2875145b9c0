/*
 * Turns a finished run into what the front ends show: one trial is picked out, the criterion that
 * decided it is named, and its values are listed with keys, labels and decimals. The picking
 * functions hand back pointers into the run, so describe first moves the run into a shared record
 * and then reads only from that record. A wall checked alone takes precedence over the search.
 */
#include "design_run.h"

#include <cmath>
#include <memory>

#include "kernel/extended.h"
#include "kernel/number_text.h"

namespace valdrin::aisc360 {

using codes::NamedFigure;

const Trial* Run::shown() const
{
    if (checked)
        return &*checked;
    if (search.found)
        return &*search.found;
    // Reached when no wall passed. The strict < keeps the earlier of two equal trials, and an
    // empty list leaves null, so callers must rule that out first.
    const Trial* best = nullptr;
    for (const Trial& t : search.trials)
        if (!best || largestRatio(t).ratio < largestRatio(*best).ratio)
            best = &t;
    return best;
}

const Trial* Run::below() const
{
    if (checked || !search.found || search.trials.size() < 2)
        return nullptr;
    // Relies on the search ending at the wall it found: the last trial is that wall and the one
    // before it is a step thinner.
    return &search.trials[search.trials.size() - 2];
}

CriterionRatio governingOf(const Run& run)
{
    // Precondition: the run has a trial to show; describe returns early when it has none.
    const Trial& shown = *run.shown();
    if (const Trial* below = run.below()) {
        std::optional<CriterionRatio> best;
        // Example: D/t at 0.96 and interaction at 0.95 on the found wall, 0.99 and 1.03 one step
        // thinner. Only interaction failed there, so it governs although 0.96 is the larger ratio.
        for (const CriterionRatio& r : shown.ratios)
            for (const CriterionRatio& b : below->ratios)
                if (b.criterion == r.criterion && b.ratio > 1 && (!best || r.ratio > best->ratio))
                    best = r;
        if (best)
            return *best;
    }
    return largestRatio(shown);
}

std::string criterionName(Criterion c)
{
    switch (c) {
    case Criterion::Compression: return "Pr ≤ Pc";
    case Criterion::Interaction: return "H1-1 interaction ≤ 1.0";
    case Criterion::MaxSlenderness: return "D/t ≤ 0.31E/Fy";
    case Criterion::SteelRatio: return "As ≥ 0.01Ag";
    }
    return "";
}

std::string classText(Slenderness s)
{
    switch (s) {
    case Slenderness::Compact: return "compact composite";
    case Slenderness::Noncompact: return "noncompact composite";
    case Slenderness::Slender: return "slender-element composite";
    }
    return "";
}

std::string wallName(const Trial& t, Units units)
{
    // A wall of whole sixteenths keeps its name in inches in an SI run too.
    if (t.sixteenths > 0)
        return sixteenthsText(t.sixteenths);
    return units == Units::Us ? shortestText(t.tNom) + " in" : shortestText(t.tNom) + " mm";
}

double wallMillimetres(const Trial& t, Units units)
{
    if (units == Units::Si && t.sixteenths == 0)
        return t.tNom;
    double mm = 0;
    // Five sixteenths give 5 / 16 × 25.4 = 7.9375 mm, whatever the units, and a US wall of 0.313
    // in gives 7.9502 mm.
    store(mm, Ext(t.sixteenths > 0 ? Ext(t.sixteenths) / Ext(16) : Ext(t.tNom)) * Ext(25.4L));
    return mm;
}

namespace {
// The classes as numbers in JSON and CSV: 1 compact, 2 noncompact, 3 slender-element.
long double classNumber(Slenderness s) { return static_cast<long double>(static_cast<int>(s) + 1); }
}  // namespace

std::vector<NamedFigure> figuresOf(const Trial& t, const UnitSystem& u)
{
    const std::string len(u.length), force(u.force), moment(u.moment), stress(u.stress), area(u.area), stiffness(u.stiffness);
    const int lenDecimals = 4;  // a sixteenth of an inch is 1.5875 mm
    std::vector<NamedFigure> f = {
        {"t_nom", "t,nom", t.tNom, lenDecimals, len},
        {"t", "t", t.t, lenDecimals, len},
        {"D_t", "D/t", t.lambda, 2, ""},
        {"lambda_p", "λp", t.lpC, 2, ""},
        {"lambda_r", "λr", t.lrC, 2, ""},
        {"lambda_max", "λmax", t.lmaxC, 2, ""},
        {"class_compression", "class (1 compact, 2 noncompact, 3 slender)", classNumber(t.compression), 0, ""},
        {"lambda_p_flexure", "λp,f", t.lpF, 2, ""},
        {"lambda_r_flexure", "λr,f", t.lrF, 2, ""},
        {"class_flexure", "class for flexure (1 compact, 2 noncompact, 3 slender)", classNumber(t.flexure), 0, ""},
        {"As", "As", t.As, u.units == Units::Us ? 3 : 0, area},
        {"Ac", "Ac", t.Ac, u.units == Units::Us ? 2 : 0, area},
        {"Ec", "Ec", t.Ec, 0, stress},
        {"C3", "C3", t.C3, 4, ""},
        {"EIeff", "EIeff", t.EIeff, 0, stiffness},
        {"Pno", "Pno", t.Pno, 1, force},
        {"Pe", "Pe", t.Pe, 1, force},
        {"Pn", "Pn", t.Pn, 1, force},
        {"Pc", "Pc", t.Pc, 1, force},
        {"Mp", "Mp", t.Mp, 1, moment},
    };
    // My enters Mn only past the compact limit, so the list varies in length and a figure is found
    // by its key, not its position.
    if (t.flexure != Slenderness::Compact)
        f.push_back({"My", "My", t.My, 1, moment});
    f.push_back({"Mn", "Mn", t.Mn, 1, moment});
    f.push_back({"Mc", "Mc", t.Mc, 1, moment});
    f.push_back({"Pr_Pc", "Pr/Pc", t.PrPc, 4, ""});
    // The key stays the same for both equations; only the label tells which one applied.
    f.push_back({"H1_1", t.h11a ? "H1-1a" : "H1-1b", t.interaction, 4, ""});
    return f;
}

UncheckedLimits uncheckedLimits()
{
    return {
        {"second-order effects and the stiffness of the analysis (Pr and Mr are taken as given, already including them)",
         "AISC 360-22 Chapter C, I1.5"},
        {"shear strength of the filled member", "AISC 360-22 I4.2"},
        {"load transfer between the steel and the concrete", "AISC 360-22 I6"},
        {"longitudinal and transverse reinforcement (the program models none)", "AISC 360-22 I2.2a(c)–(d), I2.2e"},
        {"strength during construction, before the concrete hardens", "AISC 360-22 I3.1b"},
    };
}

void describe(codes::CodeDesign& out, Run run, const codes::InputTexts& texts)
{
    // The run is moved from here on, so everything below reads it through the record, which also
    // keeps the trial pointed to alive.
    auto record = std::make_shared<const RunRecord>(std::move(run), texts);
    out.record = record;
    // With no trial the design still carries its record, but no figures, conditions or governing
    // check.
    const Trial* t = record->run.shown();
    if (!t)
        return;
    out.figures = figuresOf(*t, unitSystem(record->run.inputs.units));
    out.conditions = t->conditions;
    out.unchecked = uncheckedLimits();
    const CriterionRatio g = governingOf(record->run);
    out.governing = criterionName(g.criterion);
    // An infinite ratio leaves the utilisation as it was.
    if (std::isfinite(static_cast<double>(g.ratio)))
        out.utilisation = g.ratio;
}

}  // namespace valdrin::aisc360
