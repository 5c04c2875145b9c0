#include "report_figures.h"

#include <algorithm>
#include <cmath>

#include "codes/en1994/figures.h"
#include "report/figure_text.h"
#include "step_text.h"

namespace valdrin::codes::en1994 {

namespace {

// The governing resistance over the demand: 0 where the trial has no resistance.
double reserve(const rules::Trial& trial)
{
    return std::isfinite(trial.utilisation) && trial.utilisation > 0 ? 1.0 / trial.utilisation : 0.0;
}

// The trials of the curve: the search's, and beyond a thickness found as far again
// (at least to 10 mm) while the tube has room and fy is tabulated; a trial that fails
// in arithmetic ends the curve.
// A wall checked alone: every whole-mm wall from 1 mm to twice it (at least to 10 mm),
// alike, and the wall checked in its place among them when it is not whole (6.3 mm).
std::vector<rules::Trial> curveTrials(const DesignRun& run)
{
    std::vector<rules::Trial> trials = run.search.trials;
    if (!run.search.found && !run.checked)
        return trials;
    const double shown = run.shown()->section.t;
    const int first = run.checked ? 1 : static_cast<int>(shown) + 1;
    for (int t = first; t <= std::max(2 * shown, 10.0); ++t) {
        try {
            std::optional<rules::Trial> trial = rules::evaluateTrial(run.inputs, t);
            if (!trial)
                break;
            trials.push_back(*trial);
        } catch (const Failure&) {
            break;
        }
    }
    if (run.checked && !isWholeWall(shown)) {
        const auto thicker = std::find_if(trials.begin(), trials.end(),
                                          [shown](const rules::Trial& trial) { return trial.section.t > shown; });
        trials.insert(thicker, *run.checked);
    }
    return trials;
}

}  // namespace

report::PlotFigure polygonFigure(const rules::Trial& trial, const std::string& caption)
{
    const rules::Polygon& p = trial.polygon;
    report::PlotFigure f;
    f.title = "N–M interaction polygon";
    f.caption = caption;
    f.xTitle = "M (kN·m)";
    f.yTitle = "N (kN)";
    f.curve = {{0.0, p.NplRd, "A"}, {p.MplRd, p.NpmRd, "C"}, {p.MmaxRd, p.NpmHalf, "D"}, {p.MplRd, 0.0, "B"}};
    // One label for both rings: the design point's moment against the resistance at NEd.
    const bool amplified = std::isfinite(trial.MEdSecond);
    const std::string resistance = hasValue(trial, "M_Rd") ? "αM·μd·Mpl,Rd = " + printed(trial, "M_Rd")
                                                           : "no moment resistance (NEd ≥ Npl,Rd,conf)";
    f.highlighted = {
        {amplified ? trial.MEdSecond : trial.MEdFirst, trial.NEd,
         amplified ? "MEd,max = " + printed(trial, "MEd_max") + (trial.combinedHolds ? " ≤ " : " > ") + resistance
                   : "no MEd,max (NEd ≥ Ncr,eff; ringed: |MEd| + NEd·e0); " + resistance},
        {trial.MRd, trial.NEd, ""},
    };
    f.level = report::PlotLevel {trial.NEd, "NEd = " + report::oneDecimal(trial.NEd) + " kN"};
    return f;
}

report::PlotFigure capacityFigure(const DesignRun& run, const std::string& caption)
{
    report::PlotFigure f;
    f.title = "Resistance against the wall thickness";
    f.caption = caption;
    f.xTitle = "t (mm)";
    f.yTitle = "resistance / demand";
    f.wholeNumberX = true;
    f.level = report::PlotLevel {1.0, "resistance = demand"};
    const std::vector<rules::Trial> trials = curveTrials(run);
    double fy = 0.0;
    double previous = 0.0;  // the wall of the point before
    for (const rules::Trial& trial : trials) {
        if (trial.fy != fy) {
            // Halfway between the two walls: t - 0.5 between whole walls.
            if (fy != 0.0)
                f.dividers.push_back((previous + trial.section.t) / 2);
            f.zoneLabels.push_back("fy = " + report::reportNumber(trial.fy, 0));
            fy = trial.fy;
        }
        f.curve.push_back({trial.section.t, reserve(trial), ""});
        previous = trial.section.t;
    }
    if (f.dividers.empty())
        f.zoneLabels.clear();
    if (const rules::Trial* shown = run.shown())
        f.highlighted.push_back(
            {shown->section.t, reserve(*shown),
             "t = " + wallNumber(shown->section.t) + " mm: " +
                 (reserve(*shown) > 0 ? report::reportNumber(reserve(*shown), 4) : "no resistance")});
    return f;
}

}  // namespace valdrin::codes::en1994
